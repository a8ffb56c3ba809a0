/*
 * Keeps one process-wide state for the push service: the app id and opened handler from StartInit,
 * and the subscription id once it is known. SubscriptionId looks in memory, then in the file, and
 * creates and stores a new id only when neither has one. PostNotification adds the app id to a
 * copy of the request and sends it; one lambda then sorts the response into success or failure.
 * StartInit has to come before a post, as the app id is empty until then.
 */
#include "platform/sdk/PushSdk.h"

#include <fstream>
#include <random>

#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// A service answer is a small object; anything deeper is not one of its answers.
constexpr int AnswerMaxDepth = 8;
constexpr std::size_t UuidLength = 36;

struct State {
    bool initialized = false;
    bool locationPrompted = false;
    std::string appId;
    PushSdk::OpenedHandler opened;
    PushSdk::InFocusDisplay display = PushSdk::InFocusDisplay::Notification;
    std::string subscriptionId;
};

State& S() {
    static State state;
    return state;
}

// Accepts 36 characters with dashes at 8, 13, 18 and 23 and lowercase hex elsewhere, which is the
// form NewUuid writes. The version and variant digits are not checked.
bool LooksLikeUuid(const std::string& text) {
    if (text.size() != UuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewUuid() {
    std::random_device device;
    std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < UuidLength; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            id += '-';
        } else if (i == 14) {
            id += '4';  // version 4: random
        } else if (i == 19) {
            // 8 plus 0 to 3 picks 8, 9, a or b, so the top two bits of this digit are 10.
            id += digits[8 + (random() & 3)];  // the RFC 4122 variant
        } else {
            id += digits[random() & 15];
        }
    }
    return id;
}

std::string SubscriptionPath() {
    Engine* engine = Engine::TryGet();
    if (!engine || engine->Options().dataDir.empty()) return "";
    return engine->Options().dataDir + "/" + PushSdk::SubscriptionFile;
}

std::string PostUrl() {
    std::string base = Settings::Get(PushSdk::BaseUrlSetting);
    // Base and path join with a slash whether or not the setting ends in one.
    if (!base.empty() && base.back() != '/') base += '/';
    return base + PushSdk::PostPath;
}

nlohmann::json ErrorAnswer(const std::string& text) { return nlohmann::json{{"error", text}}; }

}  // namespace

void PushSdk::StartInit(std::string appId, OpenedHandler opened, InFocusDisplay display) {
    S().initialized = true;
    S().appId = std::move(appId);
    S().opened = std::move(opened);
    S().display = display;
}

bool PushSdk::Initialized() { return S().initialized; }

const std::string& PushSdk::AppId() { return S().appId; }

PushSdk::InFocusDisplay PushSdk::Display() { return S().display; }

void PushSdk::PromptLocation() { S().locationPrompted = true; }

bool PushSdk::LocationPrompted() { return S().locationPrompted; }

std::string PushSdk::SubscriptionId() {
    if (!S().subscriptionId.empty()) return S().subscriptionId;
    std::string path = SubscriptionPath();
    if (!path.empty()) {
        std::ifstream in(path);
        std::string stored;
        if (in && std::getline(in, stored)) {
            // getline has dropped the newline, so an id written below reads back at 36 characters.
            if (LooksLikeUuid(stored)) return S().subscriptionId = stored;
            Log::Warning("PushSdk: the stored subscription id is damaged; this device gets a new one");
        }
    }
    // Held in memory before the write, so a failed write still leaves the same id in use until
    // Reset.
    S().subscriptionId = NewUuid();
    if (!path.empty()) {
        std::ofstream out(path, std::ios::trunc);
        out << S().subscriptionId << '\n';
        if (!out) Log::Warning("PushSdk: cannot keep the subscription id in " + path);
    }
    return S().subscriptionId;
}

void PushSdk::PostNotification(const nlohmann::ordered_json& request, AnswerHandler onSuccess,
                               AnswerHandler onFailure) {
    // On this path onFailure runs before PostNotification returns.
    if (Settings::Get(PushSdk::BaseUrlSetting).empty()) {
        // No address configured: nothing is asked of the network.
        if (onFailure) onFailure(ErrorAnswer("no push address is configured"));
        return;
    }
    nlohmann::ordered_json body = request;
    // Replaces any app_id the caller put in; the caller's own request stays unchanged.
    body["app_id"] = S().appId;
    HttpRequest post;
    post.method = "POST";
    post.url = PostUrl();
    post.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    // Broken UTF-8 is replaced, where the default handler would throw.
    post.body = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Http::Send(std::move(post), [onSuccess = std::move(onSuccess),
                                 onFailure = std::move(onFailure)](const HttpResponse& response) {
        auto fail = [&](const nlohmann::json& answer) {
            if (onFailure) onFailure(answer);
        };
        if (!response.error.empty()) return fail(ErrorAnswer(response.error));
        auto answer = ParseJson(response.body, AnswerMaxDepth);
        if (!answer || !answer->is_object())
            return fail(ErrorAnswer(response.ErrorText().empty() ? "unreadable answer" : response.ErrorText()));
        // The service's own object goes to onFailure here, so its error details survive; a 200
        // answer that holds "errors" takes this path too.
        if (!response.ok() || answer->contains("errors")) return fail(*answer);
        if (onSuccess) onSuccess(*answer);
    });
}

void PushSdk::OpenNotification(const nlohmann::json& notification) {
    if (S().opened) S().opened(notification);
}

void PushSdk::Reset() { S() = State{}; }

}  // namespace platform
