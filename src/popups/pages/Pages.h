// The families of pages. Each has a file in this folder, and one function that installs its kinds.
#pragma once

namespace qorn {

// Gathers the installers of the popup's page families and runs them all, in turn, on one popup.
// Popup is only forward-declared, since a reference to it is all that these functions pass along.
class Popup;

void InstallMenuPages(Popup& popup);
void InstallSettingsPages(Popup& popup);
void InstallProfilePages(Popup& popup);
void InstallQuestPages(Popup& popup);
void InstallTrophyPages(Popup& popup);
void InstallAchievementPages(Popup& popup);
void InstallFindPages(Popup& popup);
void InstallQuestBeatenPage(Popup& popup);
void InstallPowerUpPages(Popup& popup);
void InstallChestPages(Popup& popup);
void InstallDailyRewardPages(Popup& popup);
void InstallTimePages(Popup& popup);
void InstallStorePages(Popup& popup);
void InstallPurchasePages(Popup& popup);
void InstallOfferPages(Popup& popup);
void InstallAdvertPages(Popup& popup);

// A new family needs a call here as well as its declaration above. With the declaration alone the
// program still builds, but this function leaves the new pages out.
inline void InstallPages(Popup& popup)
{
    InstallMenuPages(popup);
    InstallSettingsPages(popup);
    InstallProfilePages(popup);
    InstallQuestPages(popup);
    InstallTrophyPages(popup);
    InstallAchievementPages(popup);
    InstallFindPages(popup);
    InstallQuestBeatenPage(popup);
    InstallPowerUpPages(popup);
    InstallChestPages(popup);
    InstallDailyRewardPages(popup);
    InstallTimePages(popup);
    InstallStorePages(popup);
    InstallPurchasePages(popup);
    InstallOfferPages(popup);
    InstallAdvertPages(popup);
}

} // namespace qorn
