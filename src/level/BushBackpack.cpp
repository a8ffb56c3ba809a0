/*
 * Enabling the component shows the tutorial and starts the pulse; disabling it puts the backpack's
 * order and scale back. The scene's key is stored on showing and not on closing, so a tutorial cut
 * short does not return. Awake has to record the backpack's sibling index first, because both
 * steps work from it.
 */
#include "level/BushBackpack.h"

#include "level/Blocks.h"
#include "platform/Fields.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

using platform::PlayerPrefs;

BushBackpack::BushBackpack() { Expose("Close", &BushBackpack::Close); }

void BushBackpack::Deserialize(const platform::Fields& f) {
    f.Get("BackpackUI", BackpackUI);
    f.Get("TutorialPanel", TutorialPanel);
    f.Get("X2", X2);
    f.Get("Ok", Ok);
}

void BushBackpack::Awake() {
    if (auto* b = BackpackUI.get()) SiblingIndexBackpackOriginal = b->GetSiblingIndex();
}

void BushBackpack::AppearAction() {
    std::string key = TutorialKeyBase + platform::SceneManager::ActiveSceneName();
    // Leaves before the pulse and the panel start; DisappearAction still runs on disable and
    // stores the drop effect's key.
    if (PlayerPrefs::GetInt(key, 0) != 0) return;
    if (auto* x = X2.get()) x->SetActive(false);
    if (auto* ok = Ok.get()) {
        auto& r = ok->rect();
        r.anchorMin = r.anchorMax = {0.5f, 0};
        r.anchoredPosition.x = 0;
    }
    scale = true;
    if (auto* b = BackpackUI.get()) {
        int panel = TutorialPanel ? TutorialPanel->GetSiblingIndex() : 0;
        // With an original index of 2 and a panel at 5 this asks for 8, which lies past the panel.
        b->SetSiblingIndex(SiblingIndexBackpackOriginal + panel + 1);
    }
    PlayerPrefs::SetInt(key, 1);
    if (auto* p = TutorialPanel.get()) p->SetActive(true);
}

void BushBackpack::Update() {
    if (platform::SceneManager::ActiveSceneName() != PulseLevel) return;
    auto* b = BackpackUI.get();
    if (!b) return;
    // PingPong swings between 0 and 0.02, so the scale runs from 1 to 1.02. Dividing the time by
    // 28 makes one rise last 0.56 s.
    float s = scale ? 1 + platform::Mathf::PingPong(platform::Time::Now() / PulseSlowdown, PulseGrowth) : 1;
    b->transform.localScale = {s, s, 0};
}

void BushBackpack::DisappearAction() {
    scale = false;
    if (auto* b = BackpackUI.get()) {
        b->SetSiblingIndex(SiblingIndexBackpackOriginal);
        b->transform.localScale = {1, 1, 1};
    }
    if (auto* p = TutorialPanel.get()) p->SetActive(false);
    PlayerPrefs::SetInt(Blocks::CanBlocksEffect_SaveKey, 1);
}
