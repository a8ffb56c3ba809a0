/*
 * Keeps the marker and the task window in step with static flags that other code sets. One endless
 * coroutine copies WasActivated onto the marker and opens the window when the mission's goals are
 * met. Awake loads WasActivated, and quit or destroy stores it, so a lit marker survives a
 * restart.
 */
#include "world/Attention.h"

#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

bool Attention::WasActivated = false;
bool Attention::WasShown = false;
std::function<void()> Attention::SelfOpened;
std::function<bool()> Attention::KeepWindowClosed;
std::function<bool()> Attention::CurrentMissionComplete;

Attention::Attention() { Expose("Pressed", &Attention::Pressed); }

void Attention::Reset() {
    WasActivated = false;
    WasShown = false;
}

void Attention::Deserialize(const platform::Fields& f) {
    f.Get("Tutorial", Tutorial);
    f.Get("AttentionObject", AttentionObject);
    f.Get("UITasks", UITasks);
}

void Attention::Awake() { WasActivated = PlayerPrefs::GetInt(WasActivatedKey, 0) != 0; }

void Attention::Start() { StartCoroutine(Check()); }

void Attention::Pressed() { WasActivated = false; }

platform::Routine Attention::Check() {
    for (;;) {
        co_await platform::WaitForSeconds(CheckSeconds);
        if (AttentionObject && AttentionObject->activeSelf() != WasActivated) AttentionObject->SetActive(WasActivated);
        bool tutorialFree = !Tutorial || (!Tutorial->activeSelf() && (!UITasks || !UITasks->activeSelf()));
        if (CurrentMissionComplete && CurrentMissionComplete() && tutorialFree && !WasShown) {
            // Stays set until ClearApearFlag or Reset, so a window the player closes does not open
            // again at the next check.
            WasShown = true;
            if (UITasks) UITasks->SetActive(true);
            if (SelfOpened) SelfOpened();
        }
        // Comes after the opening above, so a running tutorial can close the window within the
        // same check.
        if (UITasks && KeepWindowClosed && KeepWindowClosed()) UITasks->SetActive(false);
    }
}

void Attention::Save() const { PlayerPrefs::SetInt(WasActivatedKey, WasActivated ? 1 : 0); }

void Attention::OnApplicationQuit() { Save(); }

void Attention::OnDestroy() { Save(); }
