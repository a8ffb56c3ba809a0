// Touch: the opening comics' controller. After a one-second intro the first frame appears; each
// tap reveals the next frame, and after the last one (or on the skip button) the game goes to the
// camp under the loading overlay. The back button and the back key return to the start screen.
#pragma once
#include <vector>

#include "camp/SceneChange.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Touch : public platform::Component {
public:
    static constexpr float IntroSeconds = 1.0f;
    static constexpr const char* AppearState = "appear";
    static constexpr const char* HomeScene = "Home";
    static constexpr const char* StartScene = "Start";
    static constexpr const char* ComicsScene = "Comics";

    int currentFrame = 0;
    bool interactible = false;
    platform::Ref<platform::GameObject> Canvas;
    std::vector<platform::Ref<platform::GameObject>> Shadows;

    void Down();
    void SkipComics();
    void Back();
    void Skip1();

    void Deserialize(const platform::Fields& f) override;
    Touch();
    void Start() override;
    void LateUpdate() override;

    const SceneChange& Loader() const { return loader_; }

private:
    SceneChange loader_;
    platform::Routine Intro();
    void Reveal(int index);
};
