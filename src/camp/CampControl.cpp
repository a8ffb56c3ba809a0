/*
 * Runs the older camp screen and the older world screen's build timer, both on the static timers
 * of BuildingsState. Each loads the saved timers at start, credits the time away, advances running
 * buildings every frame, and writes timers and quit date back when it closes, pauses or quits. The
 * button handlers switch tabs, move tutorial counters kept in PlayerPrefs and start scene changes.
 * ComaCounter::IsComa cuts across them: while it is set, eating and drinking do nothing and the
 * map and back buttons open the coma window instead of leaving.
 */
#include "camp/CampControl.h"

#include <cmath>
#include <cstdio>

#include "camp/BuildingsState.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FirebaseSendAnalytics.h"
#include "survivor/ComaCounter.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/TutorialGate.h"
#include "survivor/comaWindow.h"

using platform::PlayerPrefs;
using Id = BuildingsState::BuildingsTimeParameters;
using Kind = PersonResources::AvailibleResources;

namespace {
// Holds a step number. The handlers move it on only from the exact step they expect, so a press at
// another step leaves it alone.
constexpr const char* TutorialCampKey = "tutorialCamp";
// Flags are stored as text: only the exact word "true" counts, and a missing key reads as false.
bool TextTrue(const std::string& key) { return PlayerPrefs::GetString(key, "false") == "true"; }
void Show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

CampControl::CampControl() {
    Expose("ButtonBuildPanel", &CampControl::ButtonBuildPanel);
    Expose("ButtonStockPanel", &CampControl::ButtonStockPanel);
    Expose("Eat", &CampControl::Eat);
    Expose("Drink", &CampControl::Drink);
    Expose("Map", &CampControl::Map);
    Expose("Back", &CampControl::Back);
    Expose("ShowScreenAccordingTaskStates", &CampControl::ShowScreenAccordingTaskStates);
}

void CampControl::Deserialize(const platform::Fields& f) {
    f.Get("canvas", canvas);
    f.Get("BuildPanel", BuildPanel);
    f.Get("ResPanel", ResPanel);
    f.Get("comaPan", comaPan);
    f.Get("tutorialFinger", tutorialFinger);
    f.Get("btn1build", btn1build);
    f.Get("btn1stock", btn1stock);
    f.Get("op1", op1);
    f.Get("cl1", cl1);
    f.Get("op2", op2);
    f.Get("cl2", cl2);
    f.Get("campParts", campParts);
    f.Get("buildPanels", buildPanels);
    f.Get("buildPanelsTimes", buildPanelsTimes);
    f.Get("btns", btns);
    // The scene's field name is also the name of the class, so the member carries a suffix.
    f.Get("comaWindow", comaWindowRef);
    f.Get("foodBar", foodBar);
    f.Get("waterBar", waterBar);
    f.Get("healthBar", healthBar);
    f.Get("waterText", waterText);
    f.Get("eat", eat);
    f.Get("drink", drink);
    f.Get("btnBack", btnBack);
    // The rows in ShowScreenAccordingTaskStates reach up to index 6, hence seven parts. A shorter
    // list is reported here, and the lookups there still check their bounds.
    if (campParts.size() < 7) f.Error("campParts", "needs at least seven parts of the camp's look");
}

void CampControl::Start() {
    BuildingsState::LoadAllBuildingsParameters();
    // Must follow the load: the time away is credited to buildings in progress, and which those
    // are is known only from the saved state.
    BuildingsState::DeltaAsume();
    PersonResources::LoadResourcesValues();
    PersonState::LoadHungryState();
    PersonState::LoadDryState();
    ShowScreenAccordingTaskStates();
}

// Walks the four tasks and applies each finished one on top of the others, so parts of earlier
// tasks stay visible. With only task1completed set, part 3 appears, part 2 goes, button 0 goes,
// and build panel 1 opens if CampControl.CanShowBuildPanel2 is 1.
void CampControl::ShowScreenAccordingTaskStates() {
    struct Row {
        const char* task;
        const char* panelKey;
        int part, panel, button;
    } rows[] = {{"task1completed", "CampControl.CanShowBuildPanel2", 3, 1, 0},
                {"task2completed", "CampControl.CanShowBuildPanel3", 4, 2, 1},
                {"task3completed", "CampControl.CanShowBuildPanel4", 5, 3, 2},
                {"task4completed", "", 6, -1, 3}};
    for (auto& r : rows) {
        if (!TextTrue(r.task)) continue;
        if (size_t(r.part) < campParts.size()) Show(campParts[size_t(r.part)], true);
        if (campParts.size() > 2) Show(campParts[2], false);
        // The last row has no further panel: its -1 fails the first test, so its empty key is
        // never looked up.
        if (r.panel >= 0 && size_t(r.panel) < buildPanels.size() && PlayerPrefs::GetInt(r.panelKey, 0) == 1)
            Show(buildPanels[size_t(r.panel)], true);
        if (size_t(r.button) < btns.size() && btns[size_t(r.button)]) btns[size_t(r.button)]->gameObject().SetActive(false);
    }
}

// Part seconds are cut off and an overrun stops at zero: built 530.5 of 600 leaves 69.5, shown as
// "01:09". There is no hour field, so 3600 seconds would read "60:00".
std::string CampControl::TimerText(float built, float total) {
    int left = static_cast<int>(std::max(0.0f, total - built));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
    return buf;
}

void CampControl::Update() {
    // Advancing is kept apart from the drawing below, so a building whose panel is unset still
    // makes progress.
    for (int i = 0; i < BuildingCount; ++i) {
        auto id = static_cast<Id>(i);
        if (BuildingsState::GetBuilidngState(id) && !BuildingsState::GetBuilidngFinishState(id)) BuildingsState::AddSecond(id);
    }
    for (size_t p = 0; p < buildPanelsTimes.size() && p < size_t(BuildingCount); ++p) {
        auto* panel = buildPanelsTimes[p].get();
        if (!panel) continue;
        auto id = static_cast<Id>(p);
        bool running = BuildingsState::GetBuilidngState(id) && !BuildingsState::GetBuilidngFinishState(id);
        panel->SetActive(running);
        // Locks the build button while its building is running, so it can't be pressed a second
        // time.
        if (running && p < btns.size() && btns[p]) btns[p]->SetInteractable(false);
        // The loop bound of BuildingCount, 4, equals the length of BuildTimes. Raising it alone
        // would read past the end of that array.
        float total = BuildingsState::BuildTimes[p], built = BuildingsState::GetBuilidngCurrentTime(id);
        // The fill is the share already built: 15 of Fire's 60 seconds gives 0.25. A total of zero
        // shows a full bar and avoids the division.
        if (auto* bar = panel->Find("Bar"))
            if (auto* img = bar->GetComponent<platform::Image>()) img->SetFillAmount(total > 0 ? built / total : 1);
        if (auto* time = panel->Find("Time"))
            if (auto* t = time->GetComponent<platform::Text>()) t->SetText(TimerText(built, total));
    }
    // Follows the flag every frame, so code that changes the flag need not touch the panel.
    Show(comaPan, ComaCounter::IsComa);
}

void CampControl::LateUpdate() {
    if (!platform::Input::GetBackKeyDown() || platform::SceneManager::ActiveSceneName() != "Camp") return;
    Back();
    // In a coma Back() only opens the coma window, so the device key starts the change itself.
    // Outside a coma Back() has already started one, and a second must not follow.
    if (ComaCounter::IsComa) {
        FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "BackDevice");
        LoadScene("Startscreen");
    }
}

// Timers and quit date have to be written together: the next DeltaAsume adds the time since that
// date to the saved progress, so a stale one of the two would credit time twice or lose it.
void CampControl::SaveAll() {
    BuildingsState::SaveAllBuildingsParameters();
    BuildingsState::SaveOutDate();
    PersonResources::SaveAllResourcesValues();
}

void CampControl::OnDestroy() { SaveAll(); }
void CampControl::OnApplicationQuit() { SaveAll(); }
void CampControl::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll();
        return;
    }
    // On resume the state saved at the pause is read back before the time in the background is
    // credited, in the same order as in Start.
    BuildingsState::LoadAllBuildingsParameters();
    BuildingsState::DeltaAsume();
    PersonResources::LoadResourcesValues();
}

// The tutorial object is found by its tag and may be absent, or present without a handler; both
// are fine. The message text must match the receiver's method name, spelling included.
void CampControl::ReportTutorialStep(int step) {
    if (auto* tutorial = platform::GameObject::FindWithTag("Tutorial"))
        tutorial->SendMessage("ActionComplited", step, platform::SendMessageOptions::DontRequireReceiver);
}

// The change runs as a coroutine, so this returns before the new scene is there and the caller's
// remaining lines still run.
void CampControl::LoadScene(const std::string& name) { StartCoroutine(loader_.Run(name, canvas.get())); }

void CampControl::ButtonBuildPanel() {
    ReportTutorialStep(5);
    // op1 with cl2 goes with the build tab, cl1 with op2 with the stock tab. Each of the two
    // handlers sets both sprites and both panels, so the result doesn't depend on which tab was
    // open.
    if (btn1build) btn1build->SetSprite(op1);
    if (btn1stock) btn1stock->SetSprite(cl2);
    Show(ResPanel, false);
    Show(BuildPanel, true);
    if (PlayerPrefs::GetInt(TutorialCampKey, 0) == 1) PlayerPrefs::SetInt("tutorialCampAdd", 1);
    FirebaseSendAnalytics::SendButtonEvent("Home", "Build");
}

void CampControl::ButtonStockPanel() {
    if (btn1build) btn1build->SetSprite(cl1);
    if (btn1stock) btn1stock->SetSprite(op2);
    Show(ResPanel, true);
    Show(BuildPanel, false);
    // Drink makes the same move from 12 to 13. Whichever comes first takes it, and the other then
    // finds 13 and leaves it.
    if (PlayerPrefs::GetInt(TutorialCampKey, 0) == 12) PlayerPrefs::SetInt(TutorialCampKey, 13);
    FirebaseSendAnalytics::SendButtonEvent("Home", "Storage");
}

void CampControl::Eat() {
    if (PersonResources::GetResource(Kind::Food) <= 0 || ComaCounter::IsComa) return;
    // The step is read once, so one press moves the counter by one step at most.
    int t = PlayerPrefs::GetInt(TutorialCampKey, 0);
    if (t == 10) PlayerPrefs::SetInt(TutorialCampKey, 11);
    if (t == 14) PlayerPrefs::SetInt(TutorialCampKey, 15);
    PersonResources::SaveAllResourcesValues();
    if (healthBar) {
        healthBar->SetBool("isPlayingUse", true);
        healthBar->Play("BarUse");
    }
    if (foodBar) foodBar->Play("BarUse");
    if (PersonState::GetDry() != 0) {
        ComaCounter::IsComa = false;
        PlayerPrefs::SetString("coma", "false");
    }
}

void CampControl::Drink() {
    if (PersonResources::GetResource(Kind::Water) <= 0 || ComaCounter::IsComa) return;
    int t = PlayerPrefs::GetInt(TutorialCampKey, 0);
    if (t == 16) PlayerPrefs::SetInt(TutorialCampKey, 17);
    if (t == 12) {
        PlayerPrefs::SetInt(TutorialCampKey, 13);
        for (auto* b : {btnBack.get(), drink.get(), eat.get()})
            if (b) b->SetInteractable(true);
        Show(tutorialFinger, false);
    }
    if (waterBar) waterBar->Play("BarUse");
    if (healthBar) {
        healthBar->SetBool("isPlayingUse", true);
        healthBar->Play("BarUse");
    }
    PersonResources::SaveAllResourcesValues();
    if (PersonState::GetHungry() != 0) {
        ComaCounter::IsComa = false;
        PlayerPrefs::SetString("coma", "false");
    }
    if (waterText) waterText->SetText(std::to_string(PersonResources::GetResource(Kind::Water)));
}

void CampControl::Map() {
    // Reported before the coma check, so the tutorial hears of the press even when the scene
    // doesn't change.
    ReportTutorialStep(2);
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Back");
    if (ComaCounter::IsComa) {
        if (auto* w = comaWindowRef.get()) w->windowAppear();
        return;
    }
    LoadScene("WorldScreen");
}

void CampControl::Back() {
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Back");
    if (ComaCounter::IsComa) {
        if (auto* w = comaWindowRef.get()) w->windowAppear();
        return;
    }
    // Both tutorials must be finished to reach the world: main step 24 with sea step 2 still leads
    // to Startscreen, 24 with 3 to WorldScreen.
    bool early = TutorialGate::MainStep() < MainTutorialDone || TutorialGate::SeaStep() < SeaTutorialDone;
    LoadScene(early ? "Startscreen" : "WorldScreen");
}

void BuildTimerControl::Deserialize(const platform::Fields& f) {
    f.Get("Camp", Camp);
    f.Get("CampTimer", CampTimer);
    f.Get("CampTimerText", CampTimerText);
}

// Looks through all ten identifiers and keeps the last one in progress: with Hut and Raft both
// set, type becomes 3. With none, Build stays false and the timer stays hidden.
void BuildTimerControl::Start() {
    BuildingsState::LoadAllBuildingsParameters();
    for (int i = 0; i < BuildingsState::IdentifierCount; ++i)
        if (BuildingsState::GetBuilidngState(static_cast<Id>(i))) {
            type = i;
            Build = true;
        }
    // Credited after the pick, so a building whose time ran out while away is still chosen, and
    // the first Update ends it.
    BuildingsState::DeltaAsume();
}

// Hours are not wrapped and part seconds are dropped: 3725.9 gives "01:02:05".
std::string BuildTimerControl::TimerText(float left) {
    if (left < 0) return "00:00:00";
    int s = static_cast<int>(left);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
    return buf;
}

void BuildTimerControl::Update() {
    auto id = static_cast<Id>(type);
    TimePast = BuildingsState::GetBuilidngCurrentTime(id);
    // type can go up to 9 but BuildTimes has four entries; the others get a total of 0.
    TimeBuild = type < BuildingsState::TimedCount ? BuildingsState::BuildTimes[size_t(type)] : 0;
    if (BuildingsState::GetBuilidngState(id) && !BuildingsState::GetBuilidngFinishState(id)) BuildingsState::AddSecond(id);
    // Build works as a latch: it is cleared here, so the animation plays once although the times
    // still match on later frames.
    if (TimeBuild <= TimePast && Build) {
        Build = false;
        if (auto* a = Camp.get()) a->Play("CampEvent");
        if (CampTimer) CampTimer->SetActive(false);
    }
    if (CampTimer) CampTimer->SetActive(Build);
    if (CampTimerText) CampTimerText->SetText(TimerText(TimeBuild - TimePast));
}

void BuildTimerControl::OnApplicationPause(bool paused) {
    if (paused) return Save();
    BuildingsState::LoadAllBuildingsParameters();
    BuildingsState::DeltaAsume();
}

// Leaves the inventory out, since this component doesn't load it either.
void BuildTimerControl::Save() {
    BuildingsState::SaveAllBuildingsParameters();
    BuildingsState::SaveOutDate();
}
