// The input as the cross-promotion catalogue. Its page is shown and a tile is tapped.
#include "fuzz/Rig.h"
#include "platform/Files.h"
#include "services/moregames/MoreGames.h"
#include "ui/CustomInput.h"
#include "ui/canvas/Canvas.h"

namespace qorn {

void Fuzz(std::string_view input)
{
    using Common::MoreGames;
    Rig rig({"Unreadable JSON"});
    static const std::string icon = ReadFile(Host().resourceFolder / "White.png").value();
    // Only the catalogue's address gets the input. Other requests get a real picture, so that the
    // run exercises the catalogue and not the image decoder.
    rig.http.server = [input](HttpRequest& request) {
        Answer(request, request.url.find("/moregames.json") != std::string::npos ? input : icon);
    };
    // This is the lowest 32-bit revision, so none that the input gives as such a number can be
    // older than the stored one.
    WriteFile(Host().dataFolder / "moregames.json", R"({"revision": -2147483648})");

    Spawn<CanvasOverlay>("overlay");
    Spawn<CustomInput>("input");
    Spawn<MoreGames>("games", MoreGames::Servers{"https://a.test", "", "https://b.test"});
    MoreGames::Load({.live = true, .gameId = "qorn"});
    while (MoreGames::IsLoading())
        rig.Step();
    if (!MoreGames::Show())
        return;

    rig.Step();
    Require(MoreGames::GetNotificationCount() >= 0, "the count of news is not negative");
    MoreGames::ResetNotificationCount();
    const std::vector<PressableControl> controls = PressableControls();
    // This has to come before the tap, since back() on an empty list is undefined.
    Require(!controls.empty(), "the page can be left");
    rig.Tap(controls.back().pixel);
    rig.Step(2);
}

} // namespace qorn
