#include "services/moregames/MoreGames.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "platform/Device.h"
#include "platform/Url.h"
#include "services/moregames/MoreGamesPanel.h"
#include "support/Download.h"
#include "support/FileHelper.h"
#include "support/Json.h"
#include "support/WebAddress.h"

namespace qorn::Common {
namespace {

using namespace Toolbox;

constexpr std::string_view fileName = "moregames.json"; // of the catalogue there, and of the saved record here
constexpr const char* PlayerPrefsKey = "MoreGames.PersistentData"; // where older versions kept the record

// Null when the bytes are no picture.
std::shared_ptr<Texture> Decode(const std::optional<std::string>& bytes)
{
    std::optional<Image> image = bytes ? Host().graphics.DecodeImage(*bytes) : std::nullopt;
    return image ? Host().graphics.CreateTexture(std::move(*image), TextureFilter::Linear) : nullptr;
}

Task Fetch(std::string_view bucket, std::string_view name, std::optional<std::string>& body)
{
    return DownloadHelper::DownloadBytes(WebAddress::Uncached(WebAddress::Join(bucket, name)),
                                         [&body](std::optional<std::string> bytes) { body = std::move(bytes); });
}

} // namespace

MoreGames::MoreGames(Servers servers) : Component(Stage::Never), servers(std::move(servers)) {}

MoreGames::~MoreGames() = default;

bool MoreGames::Load(Config config)
{
    if (IsLoading() || IsLoaded())
        return false;
    MoreGames& self = comp();
    self.isLoading = true;
    self.bucket = config.live ? self.servers.liveCatalogueUrl : self.servers.testCatalogueUrl;
    self.config = std::move(config);
    self.StartTask(self.Build());
    return true;
}

bool MoreGames::IsLoading()
{
    return instance() && comp().isLoading;
}

bool MoreGames::IsLoaded()
{
    return instance() && comp().panel;
}

bool MoreGames::IsVisible()
{
    return IsLoaded() && comp().panel->canvas.IsVisible();
}

bool MoreGames::Show()
{
    if (!IsLoaded() || IsVisible())
        return false;
    comp().panel->canvas.Show();
    return true;
}

bool MoreGames::Close()
{
    if (!IsVisible())
        return false;
    comp().panel->canvas.Hide();
    comp().onClose();
    return true;
}

bool MoreGames::IsGameInstalled(std::string_view gameId)
{
    const auto matches = [gameId](const PromotedGame& game) { return game.gameId == gameId && game.isInstalled; };
    return IsLoaded() && std::ranges::any_of(comp().promotion.displayedGames, matches);
}

int MoreGames::GetNotificationCount()
{
    if (!IsLoaded())
        return 0;
    const std::int64_t unseen = std::int64_t{comp().promotion.revision} - comp().persistentData.revision;
    return static_cast<int>(std::clamp<std::int64_t>(unseen, 0, std::numeric_limits<int>::max()));
}

void MoreGames::ResetNotificationCount()
{
    if (GetNotificationCount() == 0)
        return;
    comp().persistentData.revision = comp().promotion.revision;
    comp().WriteRecord();
}

Task MoreGames::Build()
{
    co_await NextFrame();
    promotion = {};
    if (!bucket.empty()) {
        ReadRecord();
        co_await FetchCatalogue();
    }
    for (PromotedGame& game : promotion.displayedGames) {
        co_await FetchIcon(game);
        Guard("MoreGames", [&game] { game.isInstalled = Host().device.CanLaunch(game.googleBundleId); });
    }
    std::erase_if(promotion.displayedGames, [](const PromotedGame& game) { return !game.iconTexture; });

    isLoading = false;
    if (promotion.displayedGames.empty()) {
        onLoadFailed();
    } else {
        BuildPanel();
        WriteRecord();
        onLoadSucceeded();
    }
}

Task MoreGames::FetchCatalogue()
{
    std::optional<std::string> text;
    co_await Fetch(bucket, fileName, text);
    if (text)
        promotion = ReadCatalogue(WithoutByteOrderMark(*text), config.gameId, ToLower(config.language));
}

// Decodes no more than one icon in a frame, and caches only what is a picture.
Task MoreGames::FetchIcon(PromotedGame& game)
{
    const std::filesystem::path cached = Host().dataFolder / game.icon;
    if (persistentData.games[game.gameId].iconVersion == game.iconVersion) {
        game.iconTexture = Decode(FileHelper::LoadBytes(cached));
        co_await NextFrame();
    }
    if (game.iconTexture)
        co_return;

    std::optional<std::string> bytes;
    co_await Fetch(bucket, game.icon, bytes);
    game.iconTexture = Decode(bytes);
    if (game.iconTexture && FileHelper::SaveBytes(cached, *bytes))
        persistentData.games[game.gameId].iconVersion = game.iconVersion;
    co_await NextFrame();
}

void MoreGames::BuildPanel()
{
    panel = std::make_unique<MoreGamesPanel>(
        promotion, [this](std::size_t index) { OnTile(index); }, [] { Close(); });
    if (config.backgroundColor)
        panel->background.colour = *config.backgroundColor;
}

bool MoreGames::HasOldRecord()
{
    return Prefs().HasKey(PlayerPrefsKey);
}

void MoreGames::DeleteOldRecord()
{
    persistentData = {};
    Prefs().DeleteKey(PlayerPrefsKey);
}

void MoreGames::ReadRecord()
{
    const std::filesystem::path path = Host().dataFolder / fileName;
    std::optional<std::string> text;
    if (Prefs().HasKey(PlayerPrefsKey)) {
        text = Prefs().GetString(PlayerPrefsKey);
        if (FileHelper::SaveText(path, *text))
            Prefs().DeleteKey(PlayerPrefsKey);
    } else {
        text = FileHelper::LoadText(path);
    }

    const auto record = text ? JsonHelper::DeserializeJson<PersistentData>(*text) : std::nullopt;
    persistentData = record.value_or(PersistentData{});
    if (!record)
        WriteRecord();
}

void MoreGames::WriteRecord() const
{
    FileHelper::SaveText(Host().dataFolder / fileName, JsonHelper::SerializeObject(persistentData));
}

void MoreGames::OnTile(std::size_t index)
{
    const PromotedGame& game = promotion.displayedGames[index];
    StartTask(VisitStore(game));
    (index == 0 ? onMainGameClick : onSubGameClick)(game.gameId);
}

Task MoreGames::VisitStore(const PromotedGame& game)
{
    co_await NextFrame();
    if (IsWebAddress(game.googleStoreUrl))
        Host().device.OpenUrl(game.googleStoreUrl);
    if (servers.trackingUrl.empty())
        co_return;

    const std::string click =
        fmt::format("track.php?platform={0}&gamefrom={1}&gameto={2}", "google",
                    WebAddress::PercentEncode(config.gameId), WebAddress::PercentEncode(game.gameId));
    const auto request = Host().http.Get(WebAddress::Join(servers.trackingUrl, click));
    while (!request->IsDone())
        co_await NextFrame();
}

} // namespace qorn::Common
