/*
 * Prepares the start screen and answers its buttons. Start sets the canvas scale and the sound
 * icon, the latter from the stored switch, and the constructor exposes the four handlers by name.
 * Sound keeps the stored switch, the icon and the mute state of the Sounds object in step.
 * Continue loads the steps of both tutorials first and only then picks the scene and starts the
 * loader.
 */
#include "shell/MenuControl.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/FirebaseSendAnalytics.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorSea.h"

using platform::PlayerPrefs;

namespace {

// These are keys into Settings, not addresses; the links are looked up when a button is pressed.
constexpr const char* StorePageSetting = "store.pageBase";
constexpr const char* AccountSetting = "store.accountUrl";

void SetMute(platform::GameObject* object, bool muted) {
    if (!object) return;
    if (auto* source = object->GetComponent<platform::AudioSource>()) source->SetMute(muted);
}

}  // namespace

void MenuControl::Deserialize(const platform::Fields& f) {
    f.Get("Canvas", Canvas);
    f.Get("SoundBtn", SoundBtn);
    f.Get("ContinueBtn", ContinueBtn);
    f.Get("BtnMore", BtnMore);
    f.Get("BtnRate", BtnRate);
    f.Get("Sounds", Sounds);
    f.Get("BtnSoundOn", BtnSoundOn);
    f.Get("BtnSoundOff", BtnSoundOff);
}

MenuControl::MenuControl() {
    Expose("Sound", &MenuControl::Sound);
    Expose("Continue", &MenuControl::Continue);
    Expose("Rate", &MenuControl::Rate);
    Expose("More", &MenuControl::More);
}

void MenuControl::Start() {
    if (platform::GameObject* daily = platform::GameObject::FindObject(DailyTasksName))
        platform::DestroyImmediate(daily);
    platform::Device::SetKeepAwake(true);
    // The flag is tested before the line below the loop sets it, so the elements are hidden on the
    // first appearance only and later ones leave them as they are.
    if (PlayerPrefs::GetInt(FirstStartKey, 0) == 0)
        for (platform::GameObject* element : platform::GameObject::FindGameObjectsWithTag(ElementsTag))
            element->SetActive(false);
    PlayerPrefs::SetInt(FirstStartKey, 1);
    // A screen 1280 pixels high gives a scale of 1, one of 1920 gives 1.5.
    if (Canvas)
        if (auto* scaler = Canvas->GetComponent<platform::CanvasScaler>())
            scaler->scaleFactor = static_cast<float>(platform::Device::ScreenHeight()) / ReferenceHeight;
    // A switch that was never stored counts as on, the same default that Sound uses.
    ShowSound(PlayerPrefs::GetInt(SoundsKey, 1) == 1);
}

void MenuControl::LateUpdate() {
    if (platform::Input::GetBackKeyDown()) platform::Device::Quit();
}

void MenuControl::ShowSound(bool on) {
    if (!SoundBtn) return;
    if (auto* image = SoundBtn->GetComponent<platform::Image>()) image->SetSprite(on ? BtnSoundOn : BtnSoundOff);
}

void MenuControl::Sound() {
    // Any stored value but 1 counts as off, so the press turns the sound on.
    bool on = PlayerPrefs::GetInt(SoundsKey, 1) != 1;
    PlayerPrefs::SetInt(SoundsKey, on ? 1 : 0);
    ShowSound(on);
    // The music keeps following its own switch, so what is stored and what is heard agree.
    SetMute(Sounds.get(), !on);
}

std::string MenuControl::ContinueScene() {
    const std::string& stored = TutorialConstructor::Screen;
    // A negative build index means that no scene has the stored name.
    return platform::SceneManager::BuildIndexOf(stored) >= 0 ? stored : std::string(FallbackScene);
}

void MenuControl::Continue() {
    // Continue goes back to where the player was, also with a guide unfinished: the guides resume
    // at their own steps there. The opening comic and a refreshed survivor belong to a new game.
    TutorialConstructor::LoadStep();
    TutorialConstructorSea::LoadStep();
    // ContinueScene reads the tutorial's Screen here, after both steps are loaded, so keep this
    // order.
    StartCoroutine(loader_.Run(ContinueScene(), Canvas.get()));
}

void MenuControl::Rate() {
    // The two parts are joined without a separator, so the setting must end exactly where the
    // identifier begins.
    platform::Device::OpenURL(platform::Settings::Get(StorePageSetting) + platform::Device::Identifier());
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Rate_RateWindow");
}

void MenuControl::More() {
    platform::Device::OpenURL(platform::Settings::Get(AccountSetting));
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "MoreGames_");
}
