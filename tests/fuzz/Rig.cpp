/*
 * Runs the game on one fuzz input at a time. libFuzzer calls the entry point at the end, which
 * passes the bytes to Fuzz; that builds a Rig, moves it on with Step and Tap, and reports broken
 * promises through Require.
 */
#include "fuzz/Rig.h"

#include "support/Support.h"

namespace qorn {

void Require(bool holds, std::string_view promise)
{
    if (holds)
        return;
    fmt::print(stderr, "Finding: {}\n", promise);
    // An exception could be caught by the engine and merely logged; an abort ends the process,
    // which libFuzzer records as a crash.
    std::abort();
}

Rig::Rig(std::vector<std::string_view> refusals, PreferenceMap save)
    : listener([refusals = std::move(refusals)](LogLevel level, std::string_view message) {
          const auto explains = [message](std::string_view refusal) { return message.find(refusal) != message.npos; };
          Require(level != LogLevel::Error || std::ranges::any_of(refusals, explains), message);
      })
{
    // The save is filled in before the engine is built on this storage, so it is there from the
    // start.
    storage.stored = std::move(save);
    engine.emplace(Platform{clock, window, graphics, audio, http, device, storage, dataFolder.path, QORN_RESOURCE_DIR});
    InstallSupport();
    Data::comp().downloaded = this;
}

void Rig::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        clock.Advance(0.1);
        engine->Step();
    }
}

void Rig::Tap(Vec2 pixel)
{
    // Press and release each get a frame, so the game sees both.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        window.next.touches = {{.phase = phase, .position = pixel}};
        Step();
    }
}

void Answer(HttpRequest& request, std::string_view body)
{
    request.result = HttpResult::Success;
    request.responseCode = 200;
    request.body = body;
}

} // namespace qorn

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    qorn::Fuzz({data, size});
    return 0;
}
