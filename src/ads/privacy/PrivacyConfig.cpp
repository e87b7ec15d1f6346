/*
 * Decides which privacy document the game goes by and learns where the player is. Awake starts
 * from the built-in document, lets a saved one replace it and then starts up to two downloads.
 * Saved and downloaded documents both go through Adopt, which takes only a newer version of the
 * same major number. Each download sets `refresh` when it ends, whether or not it brought
 * anything.
 */
#include "ads/privacy/PrivacyConfig.h"

#include "support/AndroidUtils.h"
#include "support/Download.h"
#include "support/FileHelper.h"
#include "support/Json.h"
#include "support/WebAddress.h"

namespace qorn::Common::Modules {
namespace {

using Toolbox::JsonHelper::DeserializeJson;

constexpr std::string_view documentName = "PrivacyFlow.json";
constexpr std::string_view builtInDocument = "PrivacyFlow/PrivacyFlow";

// Two to four numbers between dots, or else empty. As lists compare, "1.2.0" comes after "1.2".
std::vector<unsigned> ParseVersion(std::string_view text)
{
    std::vector<unsigned> numbers;
    for (const std::string_view piece : Split(text, ".")) {
        const std::optional<unsigned> number = ParseUnsigned(piece);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? numbers : std::vector<unsigned>{};
}

// Leaves `body` empty when the request fails.
Task Fetch(std::string url, bool uncached, std::optional<std::string>& body)
{
    // Waits for a connection without a time limit, so a download that starts offline goes on once
    // there is one.
    while (!Host().device.IsNetworkReachable())
        co_await NextFrame();

    const auto request = Host().http.Get(uncached ? WebAddress::Uncached(url) : url);
    while (!request->IsDone())
        co_await NextFrame();

    if (VelmoraWebRequestExtensions::IsAnyError(*request))
        LogWarning("No answer from {}: {}", url, request->error);
    else
        body = std::move(request->body);
}

} // namespace

bool PrivacyConfig::IsMadeUpLocation()
{
    // Choosing between the field and nullopt makes a temporary copy, which the reference keeps
    // alive. Without a component or a known location the answer is false.
    const std::optional<CorrabelLocationObject>& location = instance() ? comp().corrabelLocationObject : std::nullopt;
    return location && ToUpper(location->country.code) == madeUpCountry;
}

void PlatformConfigOverrides::ApplyTo(PlatformConfig& caps) const
{
    // A cap without an override keeps its value, so an override may set just one of the three.
    caps.maxShowCount = maxShowCount.value_or(caps.maxShowCount);
    caps.interSessionFrequency = interSessionFrequency.value_or(caps.interSessionFrequency);
    caps.intraSessionFrequency = intraSessionFrequency.value_or(caps.intraSessionFrequency);
}

PlatformConfig* PopupConfig::Caps()
{
    // The app's own entry goes before the shared one. The result is null when neither exists.
    PlatformConfig* own = google.Find(AndroidUtils::comp().bundleid);
    return own ? own : google.Find("");
}

PlatformConfig& PopupConfig::GetPlatformConfigToModify()
{
    PlatformConfig* caps = Caps();
    // Gives an entry in every case, so callers need no check for null as they do with Caps.
    return caps ? *caps : google[""];
}

bool ConfigObject::Supersedes(const ConfigObject& other) const
{
    const std::vector<unsigned> mine = ParseVersion(version);
    const std::vector<unsigned> theirs = ParseVersion(other.version);
    // "1.3" replaces "1.2.5", but "2.0" does not replace "1.9", as the first numbers differ. Equal
    // or unreadable versions replace nothing.
    return !mine.empty() && !theirs.empty() && mine.front() == theirs.front() && mine > theirs;
}

void PrivacyConfig::Awake()
{
    // The game can ask its questions without the built-in document, from what the code holds, so a missing or
    // damaged one is only told of.
    const std::optional<std::string> text = Engine::comp().resources.LoadText(builtInDocument);
    const std::optional<ConfigObject> read = text ? DeserializeJson<ConfigObject>(*text) : std::nullopt;
    if (!read)
        LogError("The built-in privacy document {}.json is {}", builtInDocument, text ? "damaged" : "missing");
    // `builtIn` stays as shipped, while `configObject` may be replaced. GetStrings needs the
    // former to fall back on.
    configObject = builtIn = read.value_or(ConfigObject{});
    // The saved document has to beat the built-in one, so an old copy does not win over a newer
    // one that came with the game. This is done before the download starts, which must then beat
    // the better of the two.
    if (const auto cached = Toolbox::FileHelper::LoadText(Host().dataFolder / documentName))
        Adopt(*cached);

    if (!servers.documentUrl.empty())
        StartTask(GetConfigJson());
    if (!servers.locationUrl.empty())
        StartTask(GetLocationJson());
}

bool PrivacyConfig::Adopt(std::string_view document)
{
    // Parsed into a candidate first, so a damaged or older document leaves the current one
    // untouched.
    std::optional<ConfigObject> candidate = DeserializeJson<ConfigObject>(WithoutByteOrderMark(document));
    if (!candidate || !candidate->Supersedes(configObject))
        return false;
    configObject = std::move(*candidate);
    return true;
}

Task PrivacyConfig::GetConfigJson()
{
    std::optional<std::string> document;
    co_await Fetch(WebAddress::Join(servers.documentUrl, documentName), true, document);
    // Only a document that was adopted is saved, so a bad answer cannot overwrite a good file.
    if (document && Adopt(*document))
        Toolbox::FileHelper::SaveBytes(Host().dataFolder / documentName, *document);
    refresh = true;
}

Task PrivacyConfig::GetLocationJson()
{
    std::optional<std::string> answer;
    co_await Fetch(WebAddress::Join(servers.locationUrl, ""), false, answer);
    if (answer) {
        const auto location = DeserializeJson<CorrabelLocationObject>(WithoutByteOrderMark(*answer));
        // An answer without a country code is dropped and the location stays as it was.
        if (location && !location->country.code.empty())
            corrabelLocationObject = location;
    }
    refresh = true;
}

const std::vector<std::string>& PrivacyConfig::GetStrings(PopupConfig ConfigObject::*popup,
                                                          std::string_view language) const
{
    // Static because the method returns a reference, which must not point to a local. The result
    // may also point into `configObject`, so it should not be kept while Adopt can replace that.
    static const PopupConfig::Localisation none;
    const PopupConfig::Localisation* own = (builtIn.*popup).localisations.Find("english");
    const std::vector<std::string>& fallback = (own ? *own : none).strings;

    const auto& localisations = (configObject.*popup).localisations;
    const PopupConfig::Localisation* chosen = localisations.Find(ToLower(language));
    if (!chosen)
        chosen = localisations.Find("english");
    // The lookup goes from the wanted language to English and then to the built-in English text. A
    // list that is too short is passed over: if the built-in one has 6 strings and the French one
    // 5, the built-in one is returned. Callers can thus use any index that the built-in list has.
    return chosen && chosen->strings.size() >= fallback.size() ? chosen->strings : fallback;
}

} // namespace qorn::Common::Modules
