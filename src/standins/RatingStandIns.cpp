/*
 * Answers review requests and rating prompts by fixed settings instead of a player's choice. Both
 * classes start a coroutine that waits a frame and then calls back, so a caller is not answered
 * from inside its own request.
 */
#include "standins/RatingStandIns.h"

#include "platform/Log.h"

namespace qorn {

Task StandInReviewService::AnswerLater(Answer answer)
{
    co_await NextFrame();
    // Read after the wait, so a change made before the next frame still counts. Successful
    // requests get "1", "2" and so on; a failed one uses up no number.
    if (available)
        answer(Ticket{std::to_string(++ticketsIssued)}, "");
    else
        answer(std::nullopt, "the store is not available");
}

void StandInReviewService::LaunchReviewFlow(const Ticket& ticket)
{
    LogInfo("Stand-in store: the review sheet would show now, on ticket {}", ticket.id);
}

void StandInDialogs::AskForReviewNow(const std::string& title, const std::string& message)
{
    LogInfo("Stand-in dialog: \"{}\", \"{}\"", title, message);
    StartTask(AnswerLater());
}

// It counts no launches, so only a prompt that is due at the first is given.
void StandInDialogs::AskForReview(ReviewSchedule schedule, const std::string& title, const std::string& message)
{
    LogInfo("Stand-in dialog: a review is to be asked for after {} launches, and then every {} hours",
            schedule.launchesUntilPrompt, schedule.hoursBetweenPrompts);
    // A schedule of 1 launch and 0 hours prompts now; 1 launch and 24 hours is only logged.
    if (schedule.launchesUntilPrompt <= 1 && schedule.hoursUntilFirstPrompt == 0)
        AskForReviewNow(title, message);
}

Task StandInDialogs::AnswerLater()
{
    co_await NextFrame();
    // The loop walks a copy, since a listener may add or remove listeners while it is being
    // called, which would upset a walk over the list itself.
    for (Listener* listener : std::vector(listeners)) {
        if (agreesToRate)
            listener->OnWillOpenStore();
        else
            listener->OnAlertButtonClicked("Cancel");
    }
}

} // namespace qorn
