// Marks that say which operations of a class are meant to be run by hand, and which of its values are worth watching.
// They change nothing: the two tools that would read them are switched off.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace qorn::Common::Support {

struct Tweak {
    std::string member;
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

struct Watch {
    std::string member;
    std::string isEnabledMethod;

    bool hasIsEnabledMethod() const { return !isEnabledMethod.empty(); }
};

using AddTweaker = std::vector<Tweak>;
using AddWatcher = std::vector<Watch>;

struct MarkedClass {
    std::string name;
    AddTweaker tweaks;
    AddWatcher watches;
};

inline std::vector<MarkedClass> MarkedSupportClasses()
{
    return {
        {"Common::Modules::SuperSave",
         {{.member = "SaveToPreferences", .Label = "Save to preferences"},
          {.member = "DeleteAllKeys", .Label = "Delete all keys"}},
         {{"registrations"}}},
        {"Toolbox::PendingVC",
         {{"AddPending", {"dev", "Coins", "1"}},
          {"AddPending", {"dev", "Tokens", "1"}},
          {"ClearPending", {"dev", "Coins"}},
          {"ClearPending", {"dev", "Tokens"}},
          {"ClearPending", {"dev"}},
          {"ClearAllPending"},
          {"_ClearHistory"}},
         {{"saveData"}}},
    };
}

class Tweaker : public Component {
    void Awake() override { Destroy(); }
};

class Watcher : public Component {
    void Awake() override { Destroy(); }
};

} // namespace qorn::Common::Support
