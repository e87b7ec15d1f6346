// The families of pages. Each has a file in this folder, and one function that installs its kinds.
#pragma once

namespace qorn {

class Popup;

void InstallMenuPages(Popup& popup);
void InstallSettingsPages(Popup& popup);
void InstallProfilePages(Popup& popup);
void InstallQuestPages(Popup& popup);
void InstallTrophyPages(Popup& popup);
void InstallAchievementPages(Popup& popup);

inline void InstallPages(Popup& popup)
{
    InstallMenuPages(popup);
    InstallSettingsPages(popup);
    InstallProfilePages(popup);
    InstallQuestPages(popup);
    InstallTrophyPages(popup);
    InstallAchievementPages(popup);
}

} // namespace qorn
