// A job wraps a task so that it can be paused, resumed and killed from outside, and announces each such change:
// first through its onEvent, then through the JobManager's signal for all jobs, then through its own.
// Jobs are stepped by the scene's JobManager, and a call that does not apply to the present state does nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <any>
#include <string>

namespace qorn {

class Job;

class JobManager : public Component, public Single<JobManager> {
public:
    JobManager() : Component(Stage::Never) {}

    Signal<Job&> onJobCreated, onJobStarted, onJobPaused, onJobResumed, onJobKilled, onJobCompleted;
};

// Always held by a shared pointer, so that a running job keeps itself alive.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Evt { Created, Started, Paused, Resumed, Killed, Completed };

    // Unlike the constructor, announces Created.
    static std::shared_ptr<Job> Create(Task task, std::any context = {}, std::string id = "Task");

    explicit Job(Task task, std::any context = {}, std::string id = "Task")
        : context(std::move(context)), id(std::move(id)), wrapped(std::move(task))
    {
    }

    const std::any context;
    const std::string id; // names the job in the log

    Signal<> onCreated, onStarted, onPaused, onResumed, onKilled, onCompleted;
    Signal<Evt> onEvent;

    bool isRunning() const { return state == State::Running || state == State::Paused; }
    bool isPaused() const { return state == State::Paused; }
    bool isDead() const { return state == State::Dead; }
    const Task& task() const { return wrapped; }

    // The task takes its first step in the next frame. One that throws is logged, and its job is dead.
    void Run();
    Task RunAsCoroutine();
    void RunOrResume();
    void Pause();
    void Resume();

    // A dead job never runs again. Killed is announced only if it was running.
    void Kill();
    void Kill(float realSeconds);

private:
    enum class State { Idle, Running, Paused, Dead };

    static Task StepUntilEnded(std::shared_ptr<Job> job);

    TaskHandle Begin();
    void StepTask();
    void Enter(State next, Evt event);

    Task wrapped;
    State state = State::Idle;
};

// Does the same to each of its jobs, in the order in which they were added.
class JobGroup {
public:
    explicit JobGroup(std::vector<std::shared_ptr<Job>> jobs = {}) : jobs(std::move(jobs)) {}

    void Add(std::shared_ptr<Job> job) { jobs.push_back(std::move(job)); }
    void Remove(const std::shared_ptr<Job>& job);

    void Run() { ForEach(&Job::Run); }
    void RunOrResume() { ForEach(&Job::RunOrResume); }
    void Pause() { ForEach(&Job::Pause); }
    void Resume() { ForEach(&Job::Resume); }
    void Kill() { ForEach(&Job::Kill); }

private:
    void ForEach(void (Job::*operation)());

    std::vector<std::shared_ptr<Job>> jobs;
};

} // namespace qorn
