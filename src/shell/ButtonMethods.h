// ButtonMethods: the shared button handlers that many scenes bind to their buttons: scene changes
// under the loading overlay, rewarded-video requests, the test push button and the store links.
// Handlers report nothing to the player; one whose object is missing skips that part. Links open
// only when they are web links.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "shell/LoadALevel.h"

class AndroidProjectConfig;

class ButtonMethods : public platform::Component {
public:
    static constexpr double TestPushSeconds = 180;
    static constexpr const char* TestPushText = "ManagerNotify.PushText.Build.Bonfire";

    std::shared_ptr<const AndroidProjectConfig> Android;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;

    void ChangeSceneButton(const std::string& scene);
    void ShowAdButton(int placement);
    void ButtonPush();
    void UrlTransit(const std::string& address);
    void MoreGames();

    const LoadALevel& Loader() const { return loader_; }

private:
    LoadALevel loader_;
};
