#include "support/panel/Tweaks.h"

#include "support/PendingVC.h"

namespace qorn::Common::Support {

std::vector<MarkedClass> MarkedSupportClasses()
{
    using enum Toolbox::PendingVC::CurrencyType;
    return {
        {"Common::Modules::SuperSave",
         {{"SaveToPreferences", Tweak::Labelled("Save to preferences")},
          {"DeleteAllKeys", Tweak::Labelled("Delete all keys")}},
         {{"registrations", Watch()}}},
        {"Toolbox::PendingVC",
         {{"AddPending", Tweak("dev", Coins, 1)},
          {"AddPending", Tweak("dev", Tokens, 1)},
          {"ClearPending", Tweak("dev", Coins)},
          {"ClearPending", Tweak("dev", Tokens)},
          {"ClearPending", Tweak("dev")},
          {"ClearAllPending", Tweak("dev")},
          {"_ClearHistory", Tweak()}},
         {{"saveData", Watch()}}},
    };
}

} // namespace qorn::Common::Support
