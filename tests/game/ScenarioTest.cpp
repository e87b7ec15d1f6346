// Runs every script in tests/scenarios/. The README there says how to write one.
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

} // namespace
} // namespace qorn
