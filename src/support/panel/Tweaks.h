// Marks that say which operations of a class are meant to be run by hand, and which of its values are worth watching.
// They change nothing: the two tools that would read them are switched off.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace qorn::Common::Support {

class Tweak {
public:
    Tweak() = default;

    // Declared with the values to call the operation with. With no tool to read them, the mark keeps none of them,
    // and no texts either.
    template <class... Values>
    requires(sizeof...(Values) > 0) explicit Tweak(const Values&...) {}

    static Tweak Labelled(std::string label)
    {
        Tweak tweak;
        tweak.Label = std::move(label);
        return tweak;
    }

    std::vector<std::string> Arguments;
    std::string Label;
    int Group = 0;
    std::string IsEnabled; // names an operation that says whether the tweak is available
    std::string OnDone;    // names one to run after it

    bool hasArguments() const { return !Arguments.empty(); }
    int numArguments() const { return static_cast<int>(Arguments.size()); }
    bool hasLabel() const { return !Label.empty(); }
    bool hasIsEnabled() const { return !IsEnabled.empty(); }
    bool hasOnDone() const { return !OnDone.empty(); }
};

class Watch {
public:
    Watch() = default;

    // Named the operation that says whether the watch applies; the mark keeps nothing of it.
    explicit Watch(std::string_view /*isEnabledMethod*/) {}

    std::string isEnabledMethod;

    bool hasIsEnabledMethod() const { return !isEnabledMethod.empty(); }
};

template <class Mark>
struct Marked {
    std::string member;
    Mark mark;
};

using AddTweaker = std::vector<Marked<Tweak>>;
using AddWatcher = std::vector<Marked<Watch>>;

struct MarkedClass {
    std::string name;
    AddTweaker tweaks;
    AddWatcher watches;
};

// The stored objects and the pending currency.
std::vector<MarkedClass> MarkedSupportClasses();

class Tweaker : public Component {
    void Awake() override { Destroy(); }
};

class Watcher : public Component {
    void Awake() override { Destroy(); }
};

} // namespace qorn::Common::Support
