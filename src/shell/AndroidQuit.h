// The back key: it steps back through a popup, pauses a puzzle, closes the quick column, and quits from the start
// menu.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"
#include "platform/NativeDialogs.h"

namespace qorn {

class AndroidQuit : public Component, public Single<AndroidQuit>, private NativeDialogs::Listener {
public:
    explicit AndroidQuit(NativeDialogs& dialogs) : dialogs(dialogs) {}

    bool mainMenu = true;     // the start menu is showing
    bool mapMode = true;      // the section map is showing
    bool morePressed = false; // a popup sent the player to another app, and closes when they come back

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OnAlertButtonClicked(std::string_view button) override;
    void HandleBackKey();

    NativeDialogs& dialogs;
};

} // namespace qorn
