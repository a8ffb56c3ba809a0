// ManagerNotify: the long-lived push controller. Once the player has accepted the privacy policy
// it starts the push layer, and with a push address configured it keeps at most one
// building notification pending: each new one first deletes the previous one through the push
// service's REST interface, then posts the new one in all seven languages. The REST key is a build
// setting that never reaches a log line, an analytics event or the save; without it nothing is
// deleted. Server ids are checked before they are stored or put into an address.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ManagerNotify : public platform::Component {
public:
    static constexpr std::string_view PushIdKey = "push_id";
    static constexpr std::size_t MaxPushIdLength = 64;
    static constexpr const char* DeletePath = "api/v1/notifications/";
    static constexpr const char* AppIdSetting = "push.appId";
    static constexpr const char* RestKeySetting = "push.restKey";
    static constexpr const char* BaseUrlSetting = "push.baseUrl";
    static constexpr const char* Icon = "notification_icon";
    static constexpr const char* CollapseId = "build";

    static platform::Ref<ManagerNotify> instance;
    static std::string key;           // the push application id, from the build settings
    static std::string LastResponse;  // the latest success or failure log text

    // Replaces the pending notification by one due `seconds` from now with the texts of
    // `LocalizatorTag`. Does nothing while no controller runs, before the player's acceptance and
    // without a push address.
    static void BuildPostNotifiaction(double seconds, const std::string& LocalizatorTag);
    // Starts the deletion of `notificationId` on the live controller.
    static void CancelNotify(const std::string& notificationId);

    // The request map; "send_after" is `seconds` after `utcNow`.
    static nlohmann::ordered_json BuildRequest(double seconds, const std::string& LocalizatorTag,
                                               const std::string& subscriptionId, platform::DateTime utcNow);
    // One fixed UTC form the push service reads the same on every device: "2026-12-26 09:03:00 GMT+0000".
    static std::string SendAfterText(platform::DateTime utc);
    // Letters, digits and '-', 1 to 64 characters: the shape of the ids the service issues.
    static bool IsValidPushId(std::string_view id);

    platform::Routine GetClear(std::string notificationId);
    void HandleNotificationOpened(const nlohmann::json& notification);

    void Start() override;
    void OnDestroy() override;
    // The consent window's acceptance: starts the push layer on the live controller (once).
    static void ConsentAccepted();

    static void Reset();

private:
    void StartPushLayer();
};
