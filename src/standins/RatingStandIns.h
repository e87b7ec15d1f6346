// Stand-ins for the store's review sheet and the system's dialogs. They show nothing: each request is logged, and
// answered in the next frame.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/NativeDialogs.h"
#include "platform/ReviewService.h"

namespace qorn {

class StandInReviewService : public Component, public Single<StandInReviewService>, public ReviewService {
public:
    StandInReviewService() : Component(Stage::Never) {}

    bool available = true; // otherwise every request fails

    void RequestReviewFlow(Answer answer) override { StartTask(AnswerLater(std::move(answer))); }
    void LaunchReviewFlow(const Ticket& ticket) override;

private:
    Task AnswerLater(Answer answer);

    int ticketsIssued = 0;
};

class StandInDialogs : public Component, public Single<StandInDialogs>, public NativeDialogs {
public:
    StandInDialogs() : Component(Stage::Never) {}

    bool agreesToRate = false;

    void AddListener(Listener& listener) override { listeners.push_back(&listener); }
    void RemoveListener(Listener& listener) override { std::erase(listeners, &listener); }
    void AskForReviewNow(const std::string& title, const std::string& message) override;
    void AskForReview(ReviewSchedule schedule, const std::string& title, const std::string& message) override;

private:
    Task AnswerLater();

    std::vector<Listener*> listeners;
};

} // namespace qorn
