#include "app/Settings.h"
#include "harness/Folders.h"
#include "platform/Files.h"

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
        const fs::path file = name.empty() ? folder.path : folder.path / name;
        if (text)
            WriteFile(file, *text);
        EXPECT_THAT([&] { Settings::Load(file); },
                    ThrowsMessage<std::runtime_error>(fmt::format("The settings file {} {}.", file.string(), why)));
    }
}

} // namespace
} // namespace qorn
