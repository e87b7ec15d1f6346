// The fixture for the whole game: a test runs script commands on the real App, and looks at its objects in between.
// The game starts at the first command, so `driver.Preload` and `UseSettings` come before that. A test fails if it
// leaves an error in the log that it has not taken.
#pragma once

#include "drive/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qorn {

// The last picture drawn, as a number that any change in it changes.
std::size_t PictureNow();

class GameTest : public ::testing::Test {
protected:
    ~GameTest() override;

    // One command a line. One that cannot be done throws, which ends the test.
    void Run(std::string_view script) { RunScript(driver, script); }

    // The text of a settings file.
    void UseSettings(std::string_view json);

    // Dismisses each popup that is showing or queued, without pressing anything.
    void ClosePopups();

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(driver.errors, {}); }

    std::ostringstream output;
    Driver driver{{}, output};
};

} // namespace qorn
