/*
 * Runs a chest from tap to collected reward and mirrors its state in PlayerPrefs. Start loads the
 * saved state, Tap opens the chest or brings up MoreWindow, and Collect grants the reward and
 * frees the chests for another opening. IsSomeOpen and Collected are static, shared by the chests,
 * while the open flag and the pending reward are stored per IndexCase. Start must run before Tap,
 * since it restores the waiting reward that AnyWaiting looks for.
 */
#include "world/TouchCase.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "world/EventLocationSheduler.h"
#include "world/EventScript.h"

using platform::PlayerPrefs;

bool TouchCase::IsSomeOpen = false;
int TouchCase::Collected = 0;

void TouchCase::Reset() {
    IsSomeOpen = false;
    Collected = 0;
}

TouchCase::TouchCase() { Expose("Tap", &TouchCase::Tap); }

void TouchCase::Deserialize(const platform::Fields& f) {
    f.Get("IndexCase", IndexCase);
    f.Get("EventController", EventController);
    f.Get("Shine", Shine);
    f.Get("Reward", Reward);
    f.Get("FictiveObject", FictiveObject);
    f.Get("Opened", Opened);
    f.Get("Locked", Locked);
}

// The scene's controller may stand after the chests, so it is also looked up by type.
EventScript* TouchCase::Controller() const {
    if (EventController) return EventController->GetComponent<EventScript>();
    return platform::FindObjectOfType<EventScript>();
}

void TouchCase::Picture(const std::string& sprite) {
    if (auto* img = GetComponent<platform::Image>()) img->SetSprite(sprite);
}

void TouchCase::Start() {
    // The wipe comes before the reads below, so they load the cleared values; the pending keys are
    // not touched.
    if (EventLocationSheduler::EventAvailible) {
        IsSomeOpen = false;
        Collected = 0;
        IsOpenThis = false;
        PlayerPrefs::SetInt(SomeOpenKey, 0);
        PlayerPrefs::SetInt(CollectedKey, 0);
        PlayerPrefs::SetInt(Key(OpenKey), 0);
    }
    IsSomeOpen = PlayerPrefs::GetInt(SomeOpenKey, 0) == 1;
    Collected = std::max(0, PlayerPrefs::GetInt(CollectedKey, 0));
    Picture(Locked);
    IsOpenThis = PlayerPrefs::GetInt(Key(OpenKey), 0) == 1;
    // A missing key or a saved -1 means nothing waits, and a kind outside 0..RewardCount-1 is
    // ignored. A stored count of 0 becomes 1.
    int pending = PlayerPrefs::GetInt(Key(PendingKey), -1);
    if (pending >= 0 && pending < EventScript::RewardCount) {
        // Opened before and never collected: the same reward waits, whatever the cycle.
        Waiting = true;
        IsOpenThis = true;
        type = pending;
        count = std::max(1, PlayerPrefs::GetInt(Key(PendingCountKey), 1));
    }
    if (IsOpenThis) Picture(Opened);
}

// Key appends IndexCase, so chest 2 writes TouchCase.isOpen2; two chests with the same index would
// overwrite each other's entries.
void TouchCase::Save() const {
    PlayerPrefs::SetInt(SomeOpenKey, IsSomeOpen ? 1 : 0);
    PlayerPrefs::SetInt(CollectedKey, Collected);
    PlayerPrefs::SetInt(Key(OpenKey), IsOpenThis ? 1 : 0);
    PlayerPrefs::SetInt(Key(PendingKey), Waiting ? type : -1);
    PlayerPrefs::SetInt(Key(PendingCountKey), Waiting ? count : 0);
}

void TouchCase::OnDestroy() { Save(); }

void TouchCase::ShowReward() {
    if (!Reward) return;
    if (auto* img = Reward->GetComponent<platform::Image>()) {
        auto* script = Controller();
        if (script && type >= 0 && type < static_cast<int>(script->RewardSprites.size()))
            img->SetSprite(script->RewardSprites[static_cast<size_t>(type)]);
    }
}

void TouchCase::Tap() {
    auto* script = Controller();
    // AnyWaiting also counts this chest, so tapping it again before Collect does nothing.
    if (Collected >= MaxOpenings || AnyWaiting()) return;
    if (!IsSomeOpen) {
        if (!IsOpenThis) {
            // The very first reward is fixed, and the stored flag keeps later openings out of this
            // branch.
            if (PlayerPrefs::GetInt(EventScript::FirstRewardKey, 0) == 0) {
                type = static_cast<int>(EventScript::AvailibleRewards::Crystals);
                count = EventScript::CrystalReward;
                PlayerPrefs::SetInt(EventScript::FirstRewardKey, 1);
            }
            if (EventLocationSheduler::EventAvailible) EventLocationSheduler::RelaunchTimer();
            ++Collected;
            EventScript::OpenedIndex = IndexCase;
            Waiting = true;
            Picture(Opened);
            ShowReward();
            if (script) script->Opened(*this);
        }
        IsOpenThis = true;
        IsSomeOpen = true;
        Save();
        return;
    }
    // Reached once the free opening is used up: an unopened chest records its index and offers
    // MoreWindow, an opened one ignores the tap.
    if (!IsOpenThis) {
        EventScript::OpenedIndex = IndexCase;
        if (script && script->MoreWindow) script->MoreWindow->SetActive(true);
    }
}

// No chest opens while another one's reward waits to be collected.
bool TouchCase::AnyWaiting() {
    for (TouchCase* c : platform::FindObjectsOfType<TouchCase>())
        if (c->Waiting) return true;
    return false;
}

void TouchCase::Collect() {
    // Without this guard a second call would grant the same reward twice.
    if (!Waiting) return;
    EventScript::Grant(static_cast<EventScript::AvailibleRewards>(type), count);
    // Cleared before Save, which then writes -1 as the pending kind, so a restart does not bring
    // the reward back.
    Waiting = false;
    if (Reward) Reward->SetActive(false);
    if (Shine) Shine->SetActive(false);
    Save();
}
