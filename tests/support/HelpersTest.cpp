/*
 * Checks the small helpers for texts, random choice, guards, logging, files, device ids, scene
 * objects and layout, mostly with one test for each group. Tests that provoke logged errors
 * collect them with TakeErrors, which also empties the list, so a count covers what was logged
 * since the previous call.
 */
#include "SupportTest.h"
#include "engine/MeshRenderer.h"
#include "support/DateTimeExtensions.h"
#include "support/DevLog.h"
#include "support/DeviceID.h"
#include "support/FileHelper.h"
#include "support/LayoutRect.h"
#include "support/RandomHelper.h"
#include "support/SceneExtensions.h"
#include "support/StringHelper.h"
#include "support/Try.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

using namespace Toolbox;
using testing::ElementsAre;
using testing::StartsWith;
using Helpers = SupportTest;
using Strings = std::vector<std::string>;

TEST_F(Helpers, MakeAndCutTexts)
{
    const char* const none = nullptr;
    // Some rows guard special cases. INT_MIN has no positive counterpart in an int, so its sign
    // cannot simply be turned round. A null text adds nothing. In UTF-8, £ and ¥ begin with the
    // same byte, so removing by bytes would damage the ¥ that has to stay. The numbers given to
    // Substrings are cutting positions: 2 and 4 split "abcdef" into three parts.
    const std::pair<std::string, std::string> cases[] = {
        {NumberHelper::Format(0), "0"},
        {NumberHelper::Format(-123), "-123"},
        {NumberHelper::Format(1234567), "1,234,567"},
        {NumberHelper::Format(INT_MIN), "-2,147,483,648"},
        {StringHelper::Concat("a", none, std::string("b"), 3), "ab3"},
        {StringHelper::Concat(std::span<const int>(std::vector{4, 5})), "45"},
        {StringHelper::RemoveCharacters("a-b £¥c", "- £"), "ab¥c"},
        {ListExtensions::MakeString(std::vector<int>{}), "[]"},
        {ListExtensions::MakeString(ListExtensions::FindIndices(std::vector{5, 7, 5}, [](int n) { return n == 5; })),
         "[0,2]"},
        {SequenceExtensions::MakeString(StringExtensions::Substrings("abcdef", {2, 4}), "x"), "x[ab,cd,ef]"},
        {DateTimeExtensions::ToLongDateStringEnglishGB({2026, 12, 5}), "05 December 2026"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
    EXPECT_THROW(StringExtensions::Substrings("abc", {}), std::invalid_argument);
    EXPECT_THAT([] { StringHelper::Concat(std::span<const int>()); },
                testing::ThrowsMessage<std::invalid_argument>(testing::Eq("Arguments expected")));
    // The cutting positions must not run backwards.
    EXPECT_THROW(StringExtensions::Substrings("abc", {2, 1}), std::out_of_range);

    constexpr StringExtensions::EnumName<Stage> names[] = {{"Game", Stage::Game}, {"Never", Stage::Never}};
    // The last argument makes the comparison ignore case; without it "never" is not found.
    EXPECT_EQ(StringExtensions::ParseEnum<Stage>("never", names, true), Stage::Never);
    EXPECT_THROW(StringExtensions::ParseEnum<Stage>("never", names), std::invalid_argument);
}

TEST_F(Helpers, RandomPicksStayInTheirRange)
{
    const std::vector list{1, 2, 3, 4};
    std::set<int> picked;
    // Indexes 1 and 2 hold the values 2 and 3. With an even draw, the chance that fifty picks miss
    // one of them is negligible.
    for (int i = 0; i < 50; ++i)
        picked.insert(RandomHelper::RandomElement(list, 1, 2).value());
    EXPECT_EQ(picked, (std::set{2, 3}));
    // An empty list or range gives an empty optional, not an exception.
    EXPECT_FALSE(RandomHelper::RandomValue(std::vector<int>{}));
    EXPECT_FALSE(RandomHelper::RandomElement(list, 0));
    EXPECT_FALSE(RandomHelper::RandomElement(list, 3, 2));
}

TEST_F(Helpers, GuardsLogAndThrowOnlyWhenAsked)
{
    const int array[10] = {};
    const int* const missing = nullptr;
    // Index 9 is the last valid one of ten, so nothing is logged even though throwing is asked
    // for.
    Try::CatchIndexOutOfRangeException("q", array, 9, true);
    EXPECT_TRUE(TakeErrors().empty());

    try {
        // The last argument decides whether the guard throws after logging; the two calls further
        // down pass false and only log.
        Try::CatchIndexOutOfRangeException("q", array, 10, true);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), StartsWith("[q] Length=10 Index=10 "));
    }
    Try::CatchArgumentOutOfRangeException("list", Strings{}, -1, false);
    Try::CatchNullReferenceException([] { return "late"; }, missing, false);

    // A bad index logs the failed read, not the label; a null pointer logs the labelled message.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Index 10 is out of range of 10 elements", "Index -1 is out of range of 0 elements",
                            "[late] obj is null (Device-Android)"));
}

TEST_F(Helpers, LogLinesAreStamped)
{
    // One frame of 0.05 seconds accounts for the frame number 1 and the .050 in the stamps.
    Step(1, 0.05);
    // Without arguments the text is logged as it stands, braces included.
    Log::Info("x {0}");
    Log::Warning("{1} has {0}", 3, SceneObject::Create("box", &SceneObject::Create("root")));
    Dev::Log("{0}", 4);
    // Leaves no line, unlike AssertAlways(false), whose message also keeps its braces.
    Dev::Assert(false);
    Dev::AssertAlways(true, "fine");
    Dev::AssertAlways(false, "{odd}");
    EXPECT_EQ(logLines, (Strings{"[1--09:00:00.050] x {0}", "[1--09:00:00.050] box has 3 (/root/box)", "[1] 4",
                                 "[1] Dev.Assert: {odd}"}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Helpers, FileFailuresAreLoggedButAMissingFileIsNone)
{
    const auto file = dataFolder.path / "note";
    EXPECT_FALSE(FileHelper::LoadText(file));
    EXPECT_FALSE(FileHelper::Exists(file));
    // The three bytes are a UTF-8 byte order mark. LoadText drops it and returns an empty text,
    // while LoadBytes returns the file as it is.
    EXPECT_TRUE(FileHelper::SaveText(file, "\xEF\xBB\xBF"));
    EXPECT_EQ(FileHelper::LoadText(file), "");
    EXPECT_EQ(FileHelper::LoadBytes(file), "\xEF\xBB\xBF");
    EXPECT_TRUE(TakeErrors().empty());

    // The folder does not exist, and the next call tries to read a folder as a file. Unlike the
    // missing file above, both count as failures and are logged.
    EXPECT_FALSE(FileHelper::SaveText(dataFolder.path / "no/folder", "x"));
    EXPECT_FALSE(FileHelper::LoadBytes(dataFolder.path));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Helpers, NetworkAddressesAreHashed)
{
    EXPECT_EQ(DeviceID::GetActiveMACAddresses(), "");
    // Of the three addresses, the empty one and the one of a single byte are passed over, so one
    // hash of 40 hexadecimal digits comes out.
    device.physicalAddresses = {{}, {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, {1}};
    EXPECT_EQ(DeviceID::GetActiveMACAddresses(), "688F497683F318BFF7777B60943193F3F2E66E32");
    EXPECT_EQ(DeviceID::GetNextMacAddress().size(), 40u);
    // GetNextMacAddress walks along the addresses and returns an empty text once they are used up.
    EXPECT_EQ(DeviceID::GetNextMacAddress(), "");
}

TEST_F(Helpers, ACloneKeepsItsLookEvenUnderItsOwnOriginal)
{
    auto& mesh = Spawn<MeshRenderer>("root");
    SceneObject& child = SceneObjectExtensions::CreateChildAndAddComponent<Runner>(mesh.Object()).Object();
    child.localScale = {2, 2};
    child.localRotation = 90;

    // The offset is in the child's space: {1, 0} doubled and turned by 90 degrees is {0, 2}. The
    // clone's own scale and rotation make up for the child's, so its x axis in the world is still
    // {1, 0}.
    const MeshRenderer* copy = ComponentExtensions::Clone(mesh, &child, {1, 0});
    ASSERT_TRUE(copy);
    const SceneObject& object = copy->Object();
    EXPECT_EQ(SceneObjectExtensions::GetPath(object), "/root/[Runner]/root");
    // The one child is the copied Runner. The clone hangs below the object it was made from and
    // must not be copied into itself.
    EXPECT_EQ(object.Children().size(), 1u);
    EXPECT_LT(Length(object.Position() - Vec2{0, 2}), 1e-5f);
    EXPECT_LT(Length(object.WorldTransform().xAxis - Vec2{1, 0}), 1e-5f);
    EXPECT_EQ(ComponentExtensions::GetComponentAbove<MeshRenderer>(*copy), &mesh);

    // An inactive object is passed over when the layer is set, so this one keeps 0.
    object.Children()[0]->SetActive(false);
    SceneObjectExtensions::SetLayerRecursively(mesh.Object(), 4);
    EXPECT_EQ(object.layer, 4);
    EXPECT_EQ(object.Children()[0]->layer, 0);
}

TEST(LayoutRect, TakesItsSizeWhateverItsAnchors)
{
    const Rect parent{10, 20, 200, 100};
    LayoutRect topBar{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    topBar.SetSize(160, 30, parent.Size());
    topBar.OffsetAnchoredPositionY(-5);
    // The pivot sits at the middle of the parent's top edge, x = 10 + 200 / 2 = 110 and y = 20 +
    // 100 = 120, less the offset of 5. Half of 160 to the left gives 30, and 30 down from 115
    // gives 85.
    EXPECT_EQ(topBar.Within(parent), (Rect{30, 85, 160, 30}));
}

} // namespace
} // namespace qorn
