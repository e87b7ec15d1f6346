#include "support/Job.h"

#include "platform/Log.h"
#include "support/Coroutines.h"

#include <algorithm>

namespace qorn {
namespace {

// In the order of Job::Evt.
constexpr struct {
    Signal<Job&> JobManager::*forAllJobs;
    Signal<> Job::*own;
} signalsOfEvent[] = {
    {&JobManager::onJobCreated, &Job::onCreated}, {&JobManager::onJobStarted, &Job::onStarted},
    {&JobManager::onJobPaused, &Job::onPaused},   {&JobManager::onJobResumed, &Job::onResumed},
    {&JobManager::onJobKilled, &Job::onKilled},   {&JobManager::onJobCompleted, &Job::onCompleted},
};

Task KillAfter(std::shared_ptr<Job> job, float realSeconds)
{
    co_await RealSeconds(realSeconds);
    job->Kill();
}

} // namespace

std::shared_ptr<Job> Job::Create(Task task, std::any context, std::string id)
{
    auto job = std::make_shared<Job>(std::move(task), std::move(context), std::move(id));
    job->Enter(State::Idle, Evt::Created);
    return job;
}

void Job::Run()
{
    Begin();
}

Task Job::RunAsCoroutine()
{
    return [](std::shared_ptr<Job> job) -> Task { co_await UntilDone(job->Begin()); }(shared_from_this());
}

void Job::RunOrResume()
{
    if (isRunning())
        Resume();
    else
        Run();
}

void Job::Pause()
{
    if (state == State::Running)
        Enter(State::Paused, Evt::Paused);
}

void Job::Resume()
{
    if (state == State::Paused)
        Enter(State::Running, Evt::Resumed);
}

// A running job is stopped and announced first, and only then marked dead.
void Job::Kill()
{
    if (isRunning())
        Enter(State::Idle, Evt::Killed);
    state = State::Dead;
}

void Job::Kill(float realSeconds)
{
    Toolbox::Coroutines::surrogate().StartTask(KillAfter(shared_from_this(), realSeconds));
}

TaskHandle Job::Begin()
{
    if (isDead())
        return {};
    if (!JobManager::instance()) {
        LogError("The job {} cannot run: the scene has no JobManager", id);
        return {};
    }
    auto self = shared_from_this();
    Enter(State::Running, Evt::Started);
    return JobManager::comp().StartTask(StepUntilEnded(std::move(self)));
}

Task Job::StepUntilEnded(std::shared_ptr<Job> job)
{
    co_await NextFrame();
    while (job->isRunning()) {
        if (job->isPaused()) {
            co_await NextFrame();
            continue;
        }
        job->StepTask();
        if (job->wrapped.IsDone())
            break;
        co_await job->wrapped.WaitingFor();
    }
}

void Job::StepTask()
{
    try {
        wrapped.Step();
    } catch (const std::exception& error) {
        LogError("The job {} failed: {}", id, error.what());
        state = State::Dead;
    }
    if (wrapped.IsDone() && !isDead())
        Enter(State::Idle, Evt::Completed);
}

void Job::Enter(State next, Evt event)
{
    const auto keptThroughHandlers = shared_from_this();
    const auto& signals = signalsOfEvent[static_cast<int>(event)];
    state = next;
    onEvent(event);
    if (JobManager* manager = JobManager::instance())
        (manager->*signals.forAllJobs)(*this);
    (this->*signals.own)();
}

void JobGroup::Remove(const std::shared_ptr<Job>& job)
{
    if (const auto found = std::ranges::find(jobs, job); found != jobs.end())
        jobs.erase(found);
}

void JobGroup::ForEach(void (Job::*operation)())
{
    // A copy, since handlers may change the group.
    for (const auto& job : std::vector(jobs))
        std::invoke(operation, job);
}

} // namespace qorn
