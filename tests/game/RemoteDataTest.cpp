/*
 * Checks how the tables downloaded at boot take the place of the built-in ones, with a loopback
 * server standing in for the live bucket. A test publishes a version file and a bundle, boots the
 * game and reads the caption of the main button, which tells whose table is in use. The cache in
 * the data folder outlasts a restart, so each boot starts from what the one before it left.
 */
#include "engine/SceneObject.h"
#include "game/GameTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/Files.h"
#include "shell/Example.h"
#include "shell/boot/Downloader.h"
#include "shell/boot/Splash.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/TextHandler.h"
#include "support/TextWad.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

class RemoteData : public GameTest {
protected:
    // Runs before the game is first started. The address has a space on either side, so the
    // downloads work only if those are ignored.
    RemoteData() { UseSettings(fmt::format(R"({{"remoteData": {{"liveBucketUrl": " {} "}}}})", server.Url(""))); }

    // A message table that holds nothing but the main button's caption.
    static std::string Bundle(std::string_view version, std::string_view caption)
    {
        const std::string table = fmt::format("langageheadingsMess\tENGLISH\t1\nplayMess\t{}", caption);
        // The checksum covers the table's text alone, so changing one letter of a finished bundle
        // is enough to make that entry invalid.
        const std::string checksum = std::to_string(Toolbox::TextWad::DefaultChecksumFunc(table));
        // Every piece is followed by the separator, the last one included.
        std::string wad;
        for (std::string_view piece :
             std::initializer_list<std::string_view>{version, "1", "QORN_Text", table, checksum})
            wad.append(piece).append(Toolbox::TextWad::DefaultSeparator);
        return wad;
    }

    void Publish(LoopbackReply version, LoopbackReply bundle)
    {
        server.Serve("/data/android/QornData/live/dv.txt", std::move(version));
        server.Serve("/data/android/QornData/live/QornData.txt", std::move(bundle));
    }

    // The splash has to be gone before the caption is read, since the tables are fetched while it
    // is up. The limit is generous because some replies here fail.
    std::string CaptionAfterBoot()
    {
        driver.Restart();
        EXPECT_TRUE(driver.WaitUntil([] { return Example::instance() && !Splash::instance(); }, 75));
        return Message("playMess");
    }

    LoopbackServer server;
};

TEST_F(RemoteData, ANewerBundleOverridesItsTablesAndIsFetchedOnce)
{
    // The line break after the version belongs to the test; the number must be read in spite of
    // it.
    Publish({"2701040900\n"}, {Bundle("2701040900", "First")});
    EXPECT_EQ(CaptionAfterBoot(), "First");
    EXPECT_EQ(Data::GetVersion(), "2701040900");
    EXPECT_GT(ConfigInt("InitialCoins"), 0) << "a table that the bundle lacks is the built-in one";

    EXPECT_EQ(CaptionAfterBoot(), "First");
    // The first boot asks for the version and the bundle, the second only for the version, which
    // makes three.
    EXPECT_EQ(server.Requests().size(), 3u);

    Publish({"2701040901"}, {Bundle("2701040901", "Second")});
    EXPECT_EQ(CaptionAfterBoot(), "Second");
}

TEST_F(RemoteData, WhateverGoesWrongTheLastGoodBundleStaysInUse)
{
    using enum LoopbackReply::Delivery;
    Publish({"41"}, {Bundle("41", "Good")});
    ASSERT_EQ(CaptionAfterBoot(), "Good");
    // The bytes of the file are compared as well as the caption, because a bad download that
    // reached the cache would only do its harm at the next start.
    const auto cache = ReadFile(driver.DataFolder() / "QornData");

    const std::string newer = Bundle("42", "Newer");
    std::string damaged = newer;
    // Newer becomes Fewer while the checksum stays as it was.
    damaged[damaged.find("Newer")] = 'F';
    const struct {
        const char* fault;
        LoopbackReply version;
        LoopbackReply bundle;
    } cases[] = {
        {"damaged entry", {"42"}, {damaged}},
        {"cut short", {"42"}, {.body = newer, .delivery = Cut}},
        {"empty", {"42"}, {""}},
        {"no version file", {"42", 404}, {newer}},
        {"version that is no number", {"<html>"}, {newer}},
    };
    for (const auto& [fault, version, bundle] : cases) {
        Publish(version, bundle);
        EXPECT_EQ(CaptionAfterBoot(), "Good") << fault;
        EXPECT_EQ(ReadFile(driver.DataFolder() / "QornData"), cache) << fault;
    }
    // Of the five faults, only the version that is not a number is logged as an error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("<html>")));
}

TEST_F(RemoteData, ADamagedCacheIsIgnoredAndReplaced)
{
    std::string damaged = Bundle("99", "Cached");
    damaged[damaged.find("Cached")] = 'L';
    WriteFile(driver.DataFolder() / "QornData", damaged);
    // Nothing is published yet, so with the cache refused the built-in caption is all that
    // remains.
    EXPECT_EQ(CaptionAfterBoot(), "The Big Puzzle");

    // Version 41 is lower than the 99 in the damaged cache and is still taken, so the version of a
    // refused cache must not count.
    Publish({"41"}, {Bundle("41", "Fresh")});
    EXPECT_EQ(CaptionAfterBoot(), "Fresh");
}

TEST_F(RemoteData, TheDownloaderTakesOneRequestAtATime)
{
    CaptionAfterBoot();
    auto& downloader = Spawn<Downloader>("downloader");
    std::vector<std::pair<bool, std::string>> heard;
    downloader.Listen(downloader.onDownloadFinished,
                      [&](bool ok, const std::string& text) { heard.emplace_back(ok, text); });

    // The second request comes while the first is under way and is turned down. Waiting for the
    // end before the next address shows that the downloader can be used again, even after a
    // failure.
    for (const std::string& url : {server.Serve("/note", {"hello"}), server.Url("/missing")}) {
        EXPECT_TRUE(downloader.Download(url));
        EXPECT_FALSE(downloader.Download(url));
        driver.WaitUntil([&] { return !downloader.isDownloading(); }, 5);
    }
    using testing::Pair;
    // Two entries for four calls: a request that is turned down is not reported to the listener,
    // and a failed one passes on text that names the status.
    EXPECT_THAT(heard, testing::ElementsAre(Pair(true, "hello"), Pair(false, testing::HasSubstr("404"))));
}

} // namespace
} // namespace qorn
