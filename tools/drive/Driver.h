// Plays the real App with no window, at sixty steps a second of a clock of its own, as fast as it can. It acts
// through touches alone. The save and the network are real; the rest of the device is made of memory.
//
// Resting, it paces the frames as a window does: where the game says that nothing is due for a while, the clock goes
// on at the same beat but the frames in between are not run, until the frame due, a wake, or anything that the player
// or the device does.
//
// The game starts when it is first needed, so the date, the screen's size and the save can be set before that.
#pragma once

#include "app/App.h"
#include "app/Options.h"
#include "platform/TemporaryFolder.h"
#include "platform/TouchTracker.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/headless/Headless.h"

#include <iosfwd>

namespace qorn {

// A command cannot be done.
class DriveError : public std::runtime_error {
public:
    template <typename... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

class Driver {
public:
    static constexpr int framesPerSecond = 60;

    // Without a data folder among the options, it plays in a temporary one.
    Driver(const Options& options, std::ostream& output);
    ~Driver();

    // Before the game starts: puts "key<TAB>value" lines in the save. A value that is wholly an integer is stored as
    // one; double quotes round a value make it a text.
    void Preload(std::string_view lines);

    // Starts the game and runs its first frame, unless that has been done.
    void Start();
    void Stop();
    void Restart();

    // The game has ended itself. No more frames run until it is restarted.
    bool HasQuit() const;

    // A game that is running lays itself out again at once, as for a window whose new size has settled, and a finger
    // that is down is let go.
    void Resize(PixelSize size);

    void Step(int frames = 1);
    void Wait(double seconds);

    // Asks before each frame. False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Positions are screen pixels from the bottom left, as the game has them; scripts count from the top left.
    // Each gesture ends with a frame in which no finger is down.
    void Tap(Vec2 position);
    void Hold(Vec2 position, double seconds);
    void Drag(Vec2 from, Vec2 to);
    void Pinch();
    void Wheel(Vec2 position, float notches);
    void Back();
    Vec2 FlipY(Vec2 position) const { return {position.x, window.size.AsVec2().y - position.y}; }

    void Screenshot(const std::filesystem::path& file);
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    ManualClock clock;
    ManualWindow window;
    TouchTracker fingers;
    SilentAudio audio{window};
    FixedDevice device;
    Settings settings; // read at each start
    bool developer;    // likewise
    bool rests;
    std::vector<std::string> errors;
    std::ostream& output;
    std::function<void()> beforeTouch; // called as a tap, hold or drag begins

private:
    struct Session;

    // What the game was last shown of the device, for a resting driver to see whether anything has changed.
    struct Seen {
        bool focused = true;
        bool paused = false;
        PixelSize size;
        LocalTime calendar; // as of the real time 0, so that a clock set anew shows
    };

    void PutFingerDown(Vec2 position);
    void StepOnce();
    void StepUntilFingersAreUp();
    bool LetsBeatPass() const;
    Seen SeeDevice() const;

    const std::optional<TemporaryFolder> temporaryFolder;
    const std::filesystem::path dataFolder;
    const LogListener listener;
    OffscreenGraphics graphics{window};
    std::unique_ptr<Session> session;
    double nextFrameDue = 0; // of the real time, for a resting driver
    Seen seen;
};

} // namespace qorn
