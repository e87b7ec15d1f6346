// Signals carry news from a lower layer to a higher one. They are synchronous: handlers run inside the call
// that raises the signal, in the order in which they were connected. A handler may connect and disconnect
// others, or itself; one connected meanwhile first hears the next raising.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qorn {

struct SignalSlot {
    bool connected = true;
};

// Keeps a handler connected for as long as it lives. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<SignalSlot> slot) : slot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept
    {
        Disconnect();
        slot = std::move(other.slot);
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        if (const auto live = std::exchange(slot, {}).lock())
            live->connected = false;
    }

    // Leaves the handler connected for the rest of the signal's life.
    void Detach() { slot.reset(); }

private:
    std::weak_ptr<SignalSlot> slot;
};

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Handler handler)
    {
        if (raisings == 0)
            std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
        slots.push_back(std::make_shared<Slot>(std::move(handler)));
        return Connection(slots.back());
    }

    // The signal must outlive the call.
    void operator()(Args... args)
    {
        const Raising raising(raisings);
        for (std::size_t i = 0, count = slots.size(); i < count; ++i)
            if (slots[i]->connected)
                slots[i]->handler(args...);
    }

private:
    struct Slot : SignalSlot {
        explicit Slot(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
    };

    struct Raising {
        explicit Raising(int& count) : count(++count) {}
        ~Raising() { --count; }
        int& count;
    };

    std::vector<std::shared_ptr<Slot>> slots;
    int raisings = 0;
};

} // namespace qorn
