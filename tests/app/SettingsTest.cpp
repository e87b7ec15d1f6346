/*
 * Checks the two points at which settings are refused: a file that cannot be used makes Load
 * throw, while a number that does not fit is turned down only when it is read. Both tests write
 * their files into a temporary folder. The second collects log lines as it reads, so the order of
 * its Get calls is part of what it checks.
 */
#include "app/Settings.h"
#include "harness/Folders.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qorn {
namespace {

namespace fs = std::filesystem;
using testing::ThrowsMessage;

TEST(SettingsFile, IsRefusedWithASentenceThatSaysWhy)
{
    const TemporaryFolder folder;
    const struct {
        std::string file;
        std::optional<std::string> text;
        std::string why;
    } cases[] = {{"absent.json", std::nullopt, "does not exist"},
                 {"", std::nullopt, "is a folder, not a file"},
                 {"list.json", "[1, 2]", "must hold a JSON object"},
                 {"cut.json", "{\n  \"a\": {\n", "is not valid JSON at line 3"},
                 {"deep.json", std::string(100, '['), "is nested too deeply"}};
    for (const auto& [name, text, why] : cases) {
        // An empty name gives the folder itself. That case has no text, so nothing is written to
        // it.
        const fs::path file = name.empty() ? folder.path : folder.path / name;
        if (text)
            WriteFile(file, *text);
        EXPECT_THAT([&] { Settings::Load(file); },
                    ThrowsMessage<std::runtime_error>(fmt::format("The settings file {} {}.", file.string(), why)));
    }
}

// A number that the setting's type cannot hold is of the wrong type: it is logged, and the default is read.
TEST(SettingsFile, RefusesANumberOutOfItsTypesRange)
{
    const TemporaryFolder folder;
    // "wide" is 2^32 and "low" is one below the smallest 32-bit int, while "top" is the largest
    // and must pass. 7.9 drops its fraction and reads as 7. 1e39 is beyond a float's largest
    // value, about 3.4e38.
    WriteFile(folder.path / "s.json", R"({"big": 1e300, "wide": 4294967296, "low": -2147483649, "top": 2147483647,
                                          "whole": 7.9, "huge": 1e39, "small": 2.5})");
    // Must be declared before the listener that writes to it, so that it is destroyed after it.
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    const Settings settings = Settings::Load(folder.path / "s.json");

    const struct {
        std::string key;
        int expected;
    } integers[] = {{"big", -1}, {"wide", -1}, {"low", -1}, {"top", 2147483647}, {"whole", 7}};
    for (const auto& [key, expected] : integers)
        EXPECT_EQ(settings.GetInt(key, -1), expected) << key;
    EXPECT_EQ(settings.GetFloat("big", -1), -1);
    EXPECT_EQ(settings.GetFloat("huge", -1), -1);
    EXPECT_EQ(settings.GetFloat("small", -1), 2.5f);
    // One line for each refused read, in the order of the calls: "big" comes twice, from GetInt
    // and then from GetFloat.
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::HasSubstr("big"), testing::HasSubstr("wide"), testing::HasSubstr("low"),
                                     testing::HasSubstr("big"), testing::HasSubstr("huge")));
}

} // namespace
} // namespace qorn
