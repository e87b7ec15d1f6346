// The system's own dialogs, which stand over the game. Listeners hear of the player's answer in a later frame.
#pragma once

#include <string>
#include <string_view>

namespace qorn {

class NativeDialogs {
public:
    class Listener {
    public:
        virtual void OnAlertButtonClicked(std::string_view /*button*/) {}
        virtual void OnWillOpenStore() {}

    protected:
        ~Listener() = default;
    };

    struct ReviewSchedule {
        int launchesUntilPrompt = 0;
        int hoursUntilFirstPrompt = 0;
        int hoursBetweenPrompts = 0;
    };

    virtual ~NativeDialogs() = default;

    // A listener removes itself before it goes.
    virtual void AddListener(Listener& listener) = 0;
    virtual void RemoveListener(Listener& listener) = 0;

    virtual void AskForReviewNow(const std::string& title, const std::string& message) = 0;
    virtual void AskForReview(ReviewSchedule schedule, const std::string& title, const std::string& message) = 0;
};

} // namespace qorn
