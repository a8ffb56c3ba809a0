// TutorialControlFirstWindow: the camp's one-time windows. In the first episode
// it shows the welcome window until it is passed, the credits once after the
// mountain is won, and switches on the quests tutorial on the first mission; in
// the second episode it shows that episode's credits once. Each credits flag
// goes back to 0 when its credits are shown.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TutorialControlFirstWindow : public platform::Component {
public:
    static constexpr const char* FirstWindowKey = "FirstWindow.Deactivate";
    static constexpr const char* CreditsKey = "Credits.Activate";
    static constexpr const char* CreditsEpisode2Key = "Credits.Activate.Episode.2";
    static constexpr const char* FirstMission = "Tasks.Name.1";

    platform::Ref<platform::GameObject> Credits;
    platform::Ref<platform::GameObject> CreditsEpisode2;
    platform::Ref<platform::GameObject> TutorialBush;
    platform::Ref<platform::GameObject> FirstAppearWindow;
    platform::Ref<platform::GameObject> TasksTutorial;

    TutorialControlFirstWindow();
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void AppearPoint();
    // The welcome window's way forward.
    void Next();
};
