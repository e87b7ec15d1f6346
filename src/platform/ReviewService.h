// The app store's review sheet. It is shown with a ticket, which must be asked for beforehand.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qorn {

class ReviewService {
public:
    struct Ticket {
        std::string id;
    };

    // Runs in a later frame, with a ticket or with the reason why there is none.
    using Answer = std::function<void(std::optional<Ticket> ticket, std::string_view error)>;

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(Answer answer) = 0;
    virtual void LaunchReviewFlow(const Ticket& ticket) = 0;
};

} // namespace qorn
