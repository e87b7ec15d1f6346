// Runs every script in tests/scenarios/. The README there says how to write one.
#include "drive/State.h"
#include "game/GameTest.h"
#include "harness/Folders.h"
#include "platform/Files.h"

namespace qorn {
namespace {

std::vector<std::string> ScenarioNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/scenarios"))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& scenario)
{
    std::string name = scenario.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

class Scenario : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    static std::optional<std::string> Read(const char* ending)
    {
        return ReadFile(SourceFolder() / "tests/scenarios" / (GetParam() + ending));
    }
};

TEST_P(Scenario, Plays)
{
    if (const auto settings = Read(".json"))
        UseSettings(*settings);
    if (const auto save = Read(".save"))
        driver.Preload(*save);

    const std::string script = Read(".txt").value();
    Run(script);
    if (script.find("\nexpect errors ") != script.npos)
        TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, Scenario, ::testing::ValuesIn(ScenarioNames()), TestName);

// Each script again, and a monkey, played stepped and then resting as a window would rest. Both must come to the same
// state and the same last picture: a difference is a moment that fell due and was missed, or taken a frame early.
struct Play {
    std::string name;
    std::string script;
    std::optional<std::string> settings;
    std::optional<std::string> save;
};

void PrintTo(const Play& play, std::ostream* stream)
{
    *stream << play.name;
}

std::vector<Play> Plays()
{
    const auto read = [](const std::string& name, const char* ending) {
        return ReadFile(SourceFolder() / "tests/scenarios" / (name + ending));
    };
    std::vector<Play> plays;
    for (const std::string& name : ScenarioNames())
        plays.push_back({name, read(name, ".txt").value(), read(name, ".json"), read(name, ".save")});
    // Each of these seeds once ended otherwise at rest.
    for (const char* monkey : {"600 24", "400 1", "203 5", "400 8", "400 26", "400 119", "400 170", "400 2169",
                               "400 2819", "400 2710", "1500 5048", "400 2993", "400 2194", "1500 5093"})
        plays.push_back({.name = fmt::format("monkey {}", monkey), .script = fmt::format("monkey {}\n", monkey)});
    return plays;
}

struct Ending {
    StateValue state;
    std::size_t picture = 0;
};

Ending PlayThrough(const Play& play, bool rests)
{
    std::ostringstream output;
    Driver driver({.rest = rests}, output);
    if (play.settings) {
        WriteFile(driver.DataFolder() / "settings.json", *play.settings);
        driver.settings = Settings::Load(driver.DataFolder() / "settings.json");
    }
    if (play.save)
        driver.Preload(*play.save);
    RunScript(driver, play.script);
    Ending ending{ReadState(driver), PictureNow()};
    driver.Stop();
    return ending;
}

class Resting : public ::testing::TestWithParam<Play> {};

TEST_P(Resting, EndsAsSteppedPlayDoes)
{
    const Ending stepped = PlayThrough(GetParam(), false);
    const Ending resting = PlayThrough(GetParam(), true);
    for (const auto& [key, value] : stepped.state.items())
        EXPECT_EQ(resting.state[key], value) << key;
    EXPECT_EQ(resting.picture, stepped.picture);
}

INSTANTIATE_TEST_SUITE_P(, Resting, ::testing::ValuesIn(Plays()), [](const ::testing::TestParamInfo<Play>& play) {
    std::string name = play.param.name;
    std::ranges::replace(name, '-', '_');
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace qorn
