/*
 * Stands between the game and the support desk's SDK, in both directions. Awake adds the
 * assistant, Start installs the service and then raises IsInitialised, and calls from the game
 * check that flag before they reach the SDK. A screen is opened either bare, through ShowPlain, or
 * through Show, which builds the options and has the assistant complete the metadata. What the SDK
 * reports comes back through the delegate methods, which update the session and conversation flags
 * or fire signals.
 */
#include "services/desk/HS.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "services/desk/HSAssistant.h"
#include "support/FileHelper.h"
#include "support/TextUtils.h"

namespace qorn::Common {
namespace {

// A file's name is chosen by its sender, so it is kept clear of the save's own keys.
constexpr std::string_view attachmentKeyPrefix = "HSAttachment.";

std::string YesOrNo(bool value)
{
    return value ? "yes" : "no";
}

std::string OptionText(HS::ContactUs when)
{
    // The order must follow that of ContactUs, for the value is the index:
    // AfterMarkingAnswerUnhelpful is 3 and gives the last text. A value added to the enum needs
    // its text at the same place here.
    constexpr const char* texts[] = {"always", "never", "after_viewing_faqs", "after_marking_answer_unhelpful"};
    return texts[static_cast<int>(when)];
}

} // namespace

HS::HS(SupportDeskSdk& sdk, AdvertisingIdSource& advertising, Settings settings)
    : Component(Stage::Never), settings(std::move(settings)), sdk(sdk), advertising(advertising)
{
}

void HS::Awake()
{
    Object().KeepAcrossScenes();
    // Show uses the assistant without a check. That holds because it is added here, before Start
    // lets the first call through.
    assistant = &Object().Add<HSAssistant>(advertising);
}

void HS::Start()
{
    // With any of the three missing, the install and the first enquiry are skipped, but the
    // delegate is still registered and IsInitialised still set. The flag therefore says that Start
    // has run, not that the service was installed.
    if (!settings.apiKey.empty() && !settings.domainName.empty() && !settings.appId.empty()) {
        sdk.Install(settings.apiKey, settings.domainName, settings.appId, InstallConfiguration());
        sdk.CheckIfConversationActive();
    }
    sdk.RegisterDelegates(*this);
    IsInitialised = true;
}

SupportDeskSdk::Options HS::InstallConfiguration() const
{
    // The object's name is read here, once, so it must have its final name by the time of the
    // install.
    return {
        {"enableAutomaticThemeSwitching", "yes"},           {"enableInAppNotification", "yes"},
        {"enableDefaultFallbackLanguage", "yes"},           {"supportedFileFormats", settings.supportedFileExtensions},
        {SupportDeskSdk::callbackObjectKey, Object().name}, {"enableLogging", YesOrNo(settings.developmentBuild)},
        {"notificationIcon", "android_notification_icon"},  {"largeNotificationIcon", "android_notification_icon"}};
}

void HS::ShowFAQs(MetaData meta, IssueFields customIssueFields)
{
    Show(Screen::FAQs, {}, "ShowFAQs", std::move(meta), std::move(customIssueFields));
}

void HS::ShowFAQSection(const std::string& id, MetaData meta, IssueFields customIssueFields)
{
    // The origin goes into the metadata, where it shows which call opened the screen. An id is
    // joined on: section "12" gives "ShowFAQSection 12".
    Show(Screen::FAQSection, id, "ShowFAQSection " + id, std::move(meta), std::move(customIssueFields));
}

void HS::ShowSingleFAQ(const std::string& id, MetaData meta, IssueFields customIssueFields)
{
    Show(Screen::SingleFAQ, id, "ShowSingleFAQ " + id, std::move(meta), std::move(customIssueFields));
}

void HS::ShowConversation(MetaData meta, IssueFields customIssueFields)
{
    Show(Screen::Conversation, {}, "ShowConversation", std::move(meta), std::move(customIssueFields));
}

void HS::ShowPlain(Screen screen, const std::string& id)
{
    if (IsInitialised)
        sdk.Show(screen, id, std::nullopt);
}

void HS::Show(Screen screen, const std::string& id, const std::string& origin, MetaData meta, IssueFields fields)
{
    if (!IsInitialised)
        return;

    SupportDeskSdk::Options options{
        {"enableContactUs", OptionText(settings.contactUs)},
        {"presentFullScreenOniPad", YesOrNo(settings.iPadFullScreen)},
        {"enableFullPrivacy", "yes"},
        {"enableDefaultFallbackLanguage", "yes"},
        {"hideNameAndEmail", "yes"},
        {"hs-custom-metadata", assistant->AddCommonMetaData(std::move(meta), origin, settings.supportedFileExtensions)},
    };
    // Left out when empty, so a caller who gave no fields sends no such key.
    if (!fields.empty())
        options.emplace_back("hs-custom-issue-field", std::move(fields));
    sdk.Show(screen, id, options);
}

void HS::UpdateMetaData(const MetaData& meta)
{
    if (IsInitialised)
        sdk.UpdateMetaData(meta);
}

void HS::LeaveBreadCrumb(const std::string& text)
{
    if (IsInitialised)
        sdk.LeaveBreadCrumb(text);
}

void HS::RequestUnreadMessagesCount(bool local)
{
    // The SDK's flag has the opposite sense, so a local count is asked for with false.
    if (IsInitialised)
        sdk.RequestUnreadMessagesCount(!local);
}

void HS::Log(Level level, const std::string& tag, const std::string& text)
{
    if (IsInitialised)
        sdk.Log(level, tag, text);
}

void HS::CloseSession()
{
    qorn::LogWarning("[HS] CloseSession not yet available on Android");
}

void HS::helpshiftSessionBegan()
{
    IsSessionActive = true;
    OnSessionBeganEvent();
}

void HS::helpshiftSessionEnded()
{
    // Cleared before the signal, so that a listener already finds the session closed. The
    // conversation is asked about again because its state may have changed while the screen was
    // open; the answer arrives in didCheckIfConversationActive.
    IsSessionActive = false;
    OnSessionEndedEvent();
    sdk.CheckIfConversationActive();
}

void HS::didCheckIfConversationActive(const std::string& answer)
{
    // Only the exact text "true" counts. Any other answer, an empty one included, means no.
    IsConversationActive = answer == "true";
}

void HS::didReceiveUnreadMessagesCount(const std::string& count)
{
    // A count that cannot be parsed is reported as 0, so the listeners are called in either case.
    OnReceivedUnreadMessageCountEvent(ParseInt(count).value_or(0));
}

void HS::didReceiveInAppNotificationCount(const std::string& count)
{
    OnReceivedInAppNotificationCountEvent(ParseInt(count).value_or(0));
}

void HS::displayAttachmentFile(const std::string& path)
{
    OnClickedAttachmentEvent(path);

    const std::string lowered = ToLower(path);
    // The signal above goes out for every file. Only .json and .data files go further, in capitals
    // or not, and only while a handler is set. The lowered copy serves this test alone, since the
    // path itself may be case-sensitive.
    if (!(lowered.ends_with(".json") || lowered.ends_with(".data")) || !OnClickedJsonAttachmentEvent)
        return;
    const std::optional<std::string> content = Toolbox::FileHelper::LoadText(path);
    if (!content)
        return;

    // Openings are counted by name, without folder or extension: "files/Gift.json" gives the name
    // "Gift" and the key "HSAttachment.Gift", which "Gift.data" would share. A stored 2 becomes 3,
    // and the handler is given the 3.
    const std::string name = std::filesystem::path(path).stem().string();
    const std::string key = std::string(attachmentKeyPrefix) + name;
    const int openings = Prefs().GetInt(key) + 1;
    Prefs().SetInt(key, openings);
    Prefs().Flush();
    // The new count is already flushed when the handler runs, so an opening counts even if the
    // handler fails.
    Guard("[HS] Attachment", [&] { OnClickedJsonAttachmentEvent(*content, name, openings); });
}

void HSHelper::AddTags(HS::MetaData& meta, std::vector<std::string> tags)
{
    // The assistant's additions leave this entry alone, as their keys all begin with "[Common]".
    meta.emplace_back("hs-tags", std::move(tags));
}

} // namespace qorn::Common
