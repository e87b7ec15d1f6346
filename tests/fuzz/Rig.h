// What the fuzzers share. Each is one Fuzz function, which hands its input to the game and then uses the outcome.
#pragma once

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/TemporaryFolder.h"
#include "platform/headless/Headless.h"
#include "support/Data.h"

namespace qorn {

void Fuzz(std::string_view input);

// Ends the run with a finding.
void Require(bool holds, std::string_view promise);

// An engine on a device made of memory, with the support library installed.
class Rig : public DownloadedTexts {
public:
    // The engine turns an exception into a logged error, so an error that holds none of `refusals` is a finding.
    explicit Rig(std::vector<std::string_view> refusals, PreferenceMap save = {});

    void Step(int frames = 1);

    void Tap(Vec2 pixel);

    std::optional<std::string> GetText(std::string_view name) const override { return download(name); }
    std::optional<std::string> GetVersion() const override { return "1"; }

    std::function<std::optional<std::string>(std::string_view table)> download = [](auto) { return std::nullopt; };
    ManualClock clock;
    ManualHttp http;

private:
    const LogListener listener;
    const TemporaryFolder dataFolder;
    ManualWindow window;
    NullGraphics graphics;
    SilentAudio audio{window};
    FixedDevice device;
    MemoryPreferenceStorage storage;
    std::optional<Engine> engine;
};

// Answers a request with this body.
void Answer(HttpRequest& request, std::string_view body);

} // namespace qorn
