/*
 * Runs the App frame by frame on a clock that moves only when told to. Gestures and waits come
 * down to StepOnce, which moves the clock on by a sixtieth of a second, hands over the fingers'
 * touches and steps the app. A Session holds the app with its storage and network, from Start to
 * Stop; the clock, window, settings and data folder belong to the Driver and outlast it. The
 * stepping methods and gestures call Start themselves, so Preload has to come before them.
 */
#include "drive/Driver.h"

#include "drive/Arguments.h"
#include "platform/Files.h"
#include "platform/Pacing.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Locations.h"
#include "platform/desktop/SqliteStorage.h"
#include "support/ParseNumber.h"

#include <sstream>

namespace qorn {
namespace {

constexpr double frameSeconds = 1.0 / Driver::framesPerSecond;
constexpr float dragPixelsPerFrame = 20;
constexpr int leastDragFrames = 4;
constexpr auto noSyncing = SqliteStorage::Syncing::Never;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s none. Cutting off
// instead could lose a frame when the product falls a hair short of a whole number.
int FramesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds * Driver::framesPerSecond));
}

PreferenceValue ParseStoredValue(std::string_view text)
{
    // The number is tried first, but a quoted \"12\" begins with a quote and so stays the text 12.
    // The size check below keeps a lone quote from counting as both ends.
    if (const std::optional<int> number = ParseNumber<int>(text))
        return *number;
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

} // namespace

// What lasts from one start of the game to its stop.
struct Driver::Session {
    explicit Session(Driver& driver)
        : storage(driver.dataFolder, driver.window, noSyncing),
          app({driver.clock, driver.window, driver.graphics, driver.audio, http, driver.device, storage,
               driver.dataFolder, FindResourceFolder()},
              driver.settings, driver.developer)
    {
    }

    // Declared before the app, which is given both, so that storage and http are built before it
    // and destroyed after it.
    SqliteStorage storage;
    CurlHttp http;
    App app;
};

Driver::Driver(const Options& options, std::ostream& output)
    : settings(options.settingsFile ? Settings::Load(*options.settingsFile) : Settings()), developer(options.developer),
      rests(options.rest), output(output),
      temporaryFolder(options.dataFolder ? std::nullopt : std::make_optional<TemporaryFolder>()),
      dataFolder(options.dataFolder ? *options.dataFolder : temporaryFolder->path),
      listener([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error)
              errors.emplace_back(message);
          WriteToStandardError(level, message);
      })
{
    window.size = options.size.value_or(window.size);
}

// Defined here because the unique_ptr can only delete a Session whose full type is known.
Driver::~Driver() = default;

void Driver::Preload(std::string_view lines)
{
    PreferenceMap values;
    std::istringstream stream{std::string(lines)};
    for (std::string line; std::getline(stream, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first tab divides the line, so a value may hold tabs itself. When a key comes
        // twice, the later line wins.
        const std::size_t tab = line.find('\t');
        if (tab == line.npos)
            throw DriveError("no tab follows the key in \"{}\"", line);
        values.insert_or_assign(line.substr(0, tab), ParseStoredValue(line.substr(tab + 1)));
    }

    // The changes point at the values in the map, which must stay as it is until Write has
    // returned.
    std::vector<PreferenceChange> changes;
    for (const auto& [key, value] : values)
        changes.push_back({key, &value});
    if (const auto error = SqliteStorage(dataFolder, window, noSyncing).Write(changes, false))
        throw DriveError("the save cannot be written: {}", *error);
}

void Driver::Start()
{
    if (session)
        return;
    session = std::make_unique<Session>(*this);
    // A due time left over from the last session could make a resting driver skip the opening
    // frame; with 0 the frame is run.
    nextFrameDue = 0;
    StepOnce();
}

void Driver::Stop()
{
    session.reset();
    // Music, fingers and pending input belong to the Driver, so they are cleared by hand or the
    // next game would begin with them. That includes a quit request in window.next.
    audio.StopMusic();
    fingers = {};
    window.next = {};
}

void Driver::Restart()
{
    Stop();
    Start();
}

bool Driver::HasQuit() const
{
    return session && session->app.IsQuitting();
}

void Driver::Resize(PixelSize size)
{
    window.size = size;
    if (!session || HasQuit())
        return;
    fingers.CancelAll(); // their points were in the old size's pixels
    StepOnce();
}

// Step(0) still starts the game. A quit ends the loop early, without an error.
void Driver::Step(int frames)
{
    Start();
    for (int i = 0; i < frames && !HasQuit(); ++i)
        StepOnce();
}

void Driver::Wait(double seconds)
{
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    Start();
    // The condition is asked once more after the last frame: 0.1 s gives 6 frames and up to 7
    // questions. It comes before the check for quitting, so a condition met in the game's last
    // frame still counts.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || HasQuit())
            return false;
        StepOnce();
    }
    return true;
}

void Driver::Tap(Vec2 position)
{
    Hold(position, 0);
}

// With 0 seconds no frame runs between press and release, and it is left to the tracker to show
// the touch in the frames that follow.
void Driver::Hold(Vec2 position, double seconds)
{
    PutFingerDown(position);
    Wait(seconds);
    fingers.Release(TouchTracker::mouse);
    StepUntilFingersAreUp();
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    PutFingerDown(from);
    Step();
    // 300 pixels take 15 frames; 50 pixels would take 2 and are given 4.
    const int frames = std::max(static_cast<int>(Length(to - from) / dragPixelsPerFrame), leastDragFrames);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each point is worked out from the start of the drag, not from the last point, so
        // rounding does not add up and the last one falls on the end.
        fingers.Move(TouchTracker::mouse, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        Step();
    }
    fingers.Release(TouchTracker::mouse);
    StepUntilFingersAreUp();
}

void Driver::Pinch()
{
    Start();
    fingers.Pinch();
    StepUntilFingersAreUp();
}

void Driver::Wheel(Vec2 position, float notches)
{
    // Started before the input is set, or the game's opening frame would be the one to get it.
    Start();
    window.next.wheel = WheelTurn{position, notches};
    Step(2);
}

void Driver::Back()
{
    Start();
    window.next.backPressed = true;
    Step(2);
}

void Driver::Screenshot(const std::filesystem::path& file)
{
    Start();
    const std::optional<std::string> png = graphics.Screenshot(Engine::comp().compositor.List());
    if (!png)
        throw DriveError("the screen cannot be drawn");
    WriteFile(file, *png);
}

void Driver::PutFingerDown(Vec2 position)
{
    Start();
    // Called before the press, so if it throws, no finger is left down.
    if (beforeTouch)
        beforeTouch();
    fingers.Press(TouchTracker::mouse, position);
}

// While a request is open the clock runs no faster than a real one, or the game would give up before any server
// could answer.
void Driver::StepOnce()
{
    // On a beat that passes only the clock moves; the network, the fingers and the app are left
    // alone.
    if (rests && LetsBeatPass()) {
        clock.Advance(frameSeconds);
        return;
    }
    session->http.WaitForNetwork(frameSeconds);
    clock.Advance(frameSeconds);
    fingers.NextFrame(clock.RealTime(), window.next.touches);
    window.woken = false; // what woke the game before this frame has been seen by it
    session->app.Step();
    seen = SeeDevice();
    const double next = clock.RealTime() + frameSeconds;
    // If the game can rest for 30 beats, the frame due is the 31st from now: LetsBeatPass lets 30
    // go by and the next one runs.
    nextFrameDue = next + BeatsToRest(next, window.restingUntil, frameSeconds) * frameSeconds;
}

// The beats of a resting driver and of a stepping one fall together, so half a beat is room enough for the sums.
bool Driver::LetsBeatPass() const
{
    const double beat = clock.RealTime() + frameSeconds;
    const InputFrame& next = window.next;
    const bool touched = !fingers.IsIdle() || next.backPressed || next.wheel || !next.keystrokes.empty();
    const Seen now = SeeDevice();
    const bool deviceChanged = now.focused != seen.focused || now.paused != seen.paused || now.size != seen.size ||
                               now.calendar != seen.calendar || next.quitRequested;
    return beat < nextFrameDue - frameSeconds / 2 && !window.woken && !touched && !deviceChanged;
}

Driver::Seen Driver::SeeDevice() const
{
    // Time that merely passes moves both clocks alike and leaves this difference as it was; SetNow
    // moves only the calendar, so the difference jumps.
    const auto elapsed = std::chrono::milliseconds{std::llround(clock.RealTime() * 1000)};
    return {window.next.focused, window.next.paused, window.size, clock.Now() - elapsed};
}

void Driver::StepUntilFingersAreUp()
{
    // A game that has quit runs no more frames, so its fingers might never come up; the check for
    // it ends the loop.
    while (!fingers.IsIdle() && !HasQuit())
        StepOnce();
    Step();
}

} // namespace qorn
