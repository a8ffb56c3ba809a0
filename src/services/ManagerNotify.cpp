/*
 * Replaces a delayed push notification by a newer one, through a single controller that is kept
 * across scene changes. Start claims the static instance and starts the push layer if consent is
 * already given; otherwise ConsentAccepted does so later. BuildPostNotifiaction launches the
 * deletion of the stored id as a coroutine and posts the new request, whose success callback
 * stores the id that the next call will delete.
 */
#include "services/ManagerNotify.h"

#include <array>
#include <cctype>

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/sdk/PushSdk.h"
#include "services/Consent.h"
#include "services/HttpWait.h"

using platform::Log;
using platform::PlayerPrefs;
using platform::Settings;

platform::Ref<ManagerNotify> ManagerNotify::instance;
std::string ManagerNotify::key;
std::string ManagerNotify::LastResponse;

namespace {

struct Language {
    const char* code;
    Localizator::Language lang;
};
// The service shows the first language that matches the device, so the order is part of the request.
constexpr std::array<Language, 7> ContentLanguages{{
    {"en", Localizator::Language::English},
    {"ru", Localizator::Language::Russian},
    {"fr", Localizator::Language::French},
    {"de", Localizator::Language::German},
    {"pl", Localizator::Language::Polish},
    {"pt", Localizator::Language::Portuguese},
    {"es", Localizator::Language::Spanish},
}};

constexpr const char* PostedLine =
    "Notification posted successful! Delayed by about 30 secounds to give you time to press the home button to "
    "see a notification vs an in-app alert.\n";
constexpr const char* FailedLine = "Notification failed to post:\n";

// The service's answer goes to the log; a few KiB tell what happened, a huge answer would fill
// the disk (three pushes once wrote 12 MB).
constexpr size_t MaxLoggedAnswerBytes = 2048;

// Writes the answer on one line. Invalid UTF-8 is replaced, because the default error handler
// would throw on it.
std::string Dump(const nlohmann::json& answer) {
    std::string text = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MaxLoggedAnswerBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a
        // character's first byte. If a three-byte character begins at 2047, the cut goes from 2048
        // to 2047 and the character is left out whole.
        size_t cut = MaxLoggedAnswerBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        // The right side is evaluated before the assignment, so text.size() is still the full
        // length: 3000 bytes cut at 2048 report 952 more.
        text = text.substr(0, cut) + "... (" + std::to_string(text.size() - cut) + " more bytes)";
    }
    return text;
}

// Ends in a slash so that DeletePath can be appended directly. An empty setting stays empty, which
// the callers take to mean that no address is configured.
std::string BaseUrl() {
    std::string base = Settings::Get(ManagerNotify::BaseUrlSetting);
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// A stored id comes back from the save, which a user can edit: the same check as on arrival.
std::string StoredPushId() {
    std::string id = PlayerPrefs::GetString(ManagerNotify::PushIdKey, "");
    if (id.empty() || ManagerNotify::IsValidPushId(id)) return id;
    Log::Warning("ManagerNotify: the stored push_id is malformed; it is treated as empty");
    return "";
}

}  // namespace

void ManagerNotify::BuildPostNotifiaction(double seconds, const std::string& LocalizatorTag) {
    if (!instance || !Consent::Accepted()) return;
    // No address configured: nothing is asked of the network, not even a name lookup.
    if (BaseUrl().empty()) return;
    // The stored id is read before the post because the success callback overwrites it. The
    // deletion runs as a coroutine, and the post does not wait for its answer.
    CancelNotify(StoredPushId());
    nlohmann::ordered_json request =
        BuildRequest(seconds, LocalizatorTag, platform::PushSdk::SubscriptionId(), platform::Clock::UtcNow());
    platform::PushSdk::PostNotification(
        request,
        [](const nlohmann::json& answer) {
            // Both callbacks capture nothing and touch only static state, so they do not depend on
            // the controller still existing when the answer arrives.
            LastResponse = PostedLine + Dump(answer);
            Log::Info(LastResponse);
            std::string id = platform::JsonString(answer, "id");
            // An empty id fails this check too; on a refusal the previously stored id stays as it
            // was.
            if (!IsValidPushId(id)) {
                Log::Warning("ManagerNotify: the service's notification id is malformed; it is not stored");
                return;
            }
            PlayerPrefs::SetString(PushIdKey, id);
        },
        [](const nlohmann::json& answer) {
            LastResponse = FailedLine + Dump(answer);
            Log::Info(LastResponse);
        });
}

void ManagerNotify::CancelNotify(const std::string& notificationId) {
    // The deletion runs on the controller, so without an active and enabled one the call does
    // nothing.
    if (!instance || !instance->isActiveAndEnabled()) return;
    instance->StartCoroutine(instance->GetClear(notificationId));
}

nlohmann::ordered_json ManagerNotify::BuildRequest(double seconds, const std::string& LocalizatorTag,
                                                   const std::string& subscriptionId, platform::DateTime utcNow) {
    // ordered_json keeps keys in insertion order, which carries the order of ContentLanguages into
    // the request. Plain json would sort them and put "de" before "en".
    nlohmann::ordered_json contents = nlohmann::ordered_json::object();
    for (const auto& language : ContentLanguages)
        contents[language.code] = Localizator::GetTextValueForLanguage(LocalizatorTag, language.lang);
    nlohmann::ordered_json request;
    request["contents"] = contents;
    request["include_player_ids"] = nlohmann::ordered_json::array({subscriptionId});
    // With utcNow at 09:00:00 and 180 seconds, the text ends in "09:03:00 GMT+0000".
    request["send_after"] = SendAfterText(utcNow.AddSeconds(seconds));
    request["large_icon"] = Icon;
    request["small_icon"] = Icon;
    request["collapse_id"] = CollapseId;
    return request;
}

std::string ManagerNotify::SendAfterText(platform::DateTime utc) { return platform::Clock::Format(utc) + " GMT+0000"; }

bool ManagerNotify::IsValidPushId(std::string_view id) {
    if (id.empty() || id.size() > MaxPushIdLength) return false;
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // become where char is signed. Refusing everything but letters, digits and '-' also keeps '/'
    // and '?' out of the request path.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

// Takes the id by value because the coroutine outlives its caller: a reference to the temporary
// from StoredPushId would dangle after the first suspension.
platform::Routine ManagerNotify::GetClear(std::string notificationId) {
    if (BaseUrl().empty()) co_return;
    std::string restKey = Settings::Get(RestKeySetting);
    if (restKey.empty()) {
        Log::Info("ManagerNotify: no push REST key in this build; the pending notification is not deleted");
        co_return;
    }
    if (!platform::Http::IsPrivateChannel(BaseUrl())) {
        Log::Warning("ManagerNotify: the push service's address is not https; the REST key is not sent");
        co_return;
    }
    platform::HttpRequest request;
    request.method = "DELETE";
    request.url = BaseUrl() + DeletePath + platform::Http::UrlEncode(notificationId) +
                  "?app_id=" + platform::Http::UrlEncode(key);
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Authorization", "Basic " + restKey}};
    HttpWait web(std::move(request));
    co_await web.Wait();
    // Response() dereferences the slot that the HTTP callback fills, so it may be called only
    // after the wait has ended.
    const platform::HttpResponse& response = web.Response();
    Log::Info(response.ok() ? std::string("Sucsess") : response.ErrorText());
}

void ManagerNotify::HandleNotificationOpened(const nlohmann::json&) {}

void ManagerNotify::Start() {
    // A second controller removes its own object and returns before it can touch the key, the
    // instance or the push layer.
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    key = Settings::Get(AppIdSetting);
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
    // Until the player has accepted the privacy policy there is no push subscription at all; the
    // consent window starts it at the acceptance.
    if (Consent::Accepted()) StartPushLayer();
}

// Repeated calls do nothing once the SDK is initialized. If no controller exists yet, the
// acceptance is picked up by Start instead.
void ManagerNotify::ConsentAccepted() {
    if (instance && Consent::Accepted() && !platform::PushSdk::Initialized()) instance->StartPushLayer();
}

void ManagerNotify::StartPushLayer() {
    // The callback can run long after this call, so it holds a Ref and looks up the live
    // controller for each notification instead of keeping a raw this.
    platform::Ref<ManagerNotify> self(this);
    platform::PushSdk::StartInit(
        key,
        [self](const nlohmann::json& notification) {
            if (ManagerNotify* live = self.get()) live->HandleNotificationOpened(notification);
        },
        platform::PushSdk::InFocusDisplay::None);
    platform::PushSdk::PromptLocation();
}

void ManagerNotify::OnDestroy() {
    // A duplicate destroyed by Start also comes through here and must not clear the reference to
    // the running controller.
    if (instance == this) instance = nullptr;
}

void ManagerNotify::Reset() {
    instance = nullptr;
    key.clear();
    LastResponse.clear();
}
