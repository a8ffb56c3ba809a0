// PushSdk: our own stand-in for the push-notification network on the device. It gives this device
// a stable subscription id kept in the data directory and posts each notification request, as
// JSON, to the push service's address from the build settings, answering on the frame thread.
// It shows nothing on the desktop, and it never sends the service's REST key: the device does not
// have one.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class PushSdk {
public:
    enum class InFocusDisplay { None, InAppAlert, Notification };
    using OpenedHandler = std::function<void(const nlohmann::json& notification)>;
    using AnswerHandler = std::function<void(const nlohmann::json& answer)>;

    static constexpr const char* SubscriptionFile = "push_subscription";
    static constexpr const char* BaseUrlSetting = "push.baseUrl";
    static constexpr const char* PostPath = "api/v1/notifications";

    static void StartInit(std::string appId, OpenedHandler opened, InFocusDisplay display);
    static bool Initialized();
    static const std::string& AppId();
    static InFocusDisplay Display();

    static void PromptLocation();
    static bool LocationPrompted();

    // A version-4 UUID text, the same for this data directory across runs; kept in memory when
    // the engine keeps its data in memory. A damaged file is replaced by a new id, with one line.
    static std::string SubscriptionId();

    // Posts `request` (with this app's id added as "app_id") to the service. The service's answer
    // object goes to onSuccess when it is a 2xx object without "errors", otherwise to onFailure
    // (a transport failure or an unreadable body as {"error": text}).
    static void PostNotification(const nlohmann::ordered_json& request, AnswerHandler onSuccess,
                                 AnswerHandler onFailure);

    // What a tap on a delivered notification does: the opened handler runs.
    static void OpenNotification(const nlohmann::json& notification);

    static void Reset();  // not initialised, no id in memory (the file stays)
};

}  // namespace platform
