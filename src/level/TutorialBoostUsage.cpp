/*
 * Walks the player through using a boost in two steps held in Step. Start hides the object or
 * raises the boost button, and Update pulses that button in step 1 and the Wolf object in step 2.
 * StepShift moves from the first to the second and retargets Wolf to an enemy piece; Close accepts
 * only step 2 and stores the done flag that Start reads on later levels.
 */
#include "level/TutorialBoostUsage.h"

#include "level/Blocks.h"
#include "level/BoostsKeeper.h"
#include "level/GameSystem.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"
#include "services/FirebaseSendAnalytics.h"

using platform::GameObject;
using platform::PlayerPrefs;

TutorialBoostUsage::TutorialBoostUsage() {
    Expose("StepShift", &TutorialBoostUsage::StepShift);
    Expose("Close", &TutorialBoostUsage::Close);
}

void TutorialBoostUsage::Deserialize(const platform::Fields& f) {
    f.Get("Wolf", Wolf);
    f.Get("BoostButton", BoostButton);
    f.Get("Panel", Panel);
    f.Get("PanelLow", PanelLow);
    f.Get("Text", Text);
}

bool TutorialBoostUsage::CarriesLance() {
    if (!BoostsKeeper::BoostsStore) return false;
    for (const auto& b : *BoostsKeeper::BoostsStore)
        if (b.Type == PersonResources::AvailibleResources::Lance && b.Count >= 1) return true;
    return false;
}

void TutorialBoostUsage::SetText(const char* key) {
    if (auto* o = Text.get())
        if (auto* t = o->GetComponent<platform::Text>()) t->SetText(Localizator::GetTextValue(key));
}

void TutorialBoostUsage::Start() {
    int done = PlayerPrefs::GetInt(DoneKey, 0);
    if (!CarriesLance() || done == 1) {
        gameObject().SetActive(false);
        return;
    }
    if (done != 0) return;
    if (auto* p = Panel.get()) p->SetActive(true);
    if (auto* p = PanelLow.get()) p->SetActive(true);
    SetText(Step1Text);
    // Components are added only when the button has neither, so StepShift later destroys just the
    // ones created here.
    if (auto* b = BoostButton.get(); b && !b->GetComponent<platform::Canvas>() && !b->GetComponent<platform::GraphicRaycaster>()) {
        auto* canvas = b->AddComponent<platform::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = RaisedButtonOrder;
        addedCanvas_ = canvas;
        addedRaycaster_ = b->AddComponent<platform::GraphicRaycaster>();
        ComponentsAdded = true;
    }
    scaleEnabled = true;
}

void TutorialBoostUsage::Pulse(GameObject* target) {
    if (!target) return;
    // The base scale is captured once per target. Reading it again on every frame would multiply
    // the pulse into itself.
    if (pulsed_.get() != target) {
        pulsed_ = target;
        pulseBase_ = target->transform.localScale;
    }
    // With the default range, time 0.7 gives 0.7 / 7 = 0.1 and a scale of 1.1; at 1.4 PingPong is
    // back to 0 and the scale to 1.0.
    float s = scaleEnabled ? ScaleStart + platform::Mathf::PingPong(platform::Time::Now() / PulseSlowdown, ScaleEnd - ScaleStart) : 1;
    // The pulse multiplies the object's own scale: a board piece is much smaller than one unit.
    target->transform.localScale = {pulseBase_.x * s, pulseBase_.y * s, 0};
}

void TutorialBoostUsage::Update() {
    if (Step == 1) {
        if (auto* p = PanelLow.get(); p && !p->activeSelf()) p->SetActive(true);
        Pulse(BoostButton.get());
    } else if (Step == 2) {
        Pulse(Wolf.get());
    }
}

void TutorialBoostUsage::StepShift() {
    if (Step >= 2) return;
    if (ComponentsAdded) {
        if (auto* c = addedRaycaster_.get()) platform::Destroy(c);
        if (auto* c = addedCanvas_.get()) platform::Destroy(c);
        ComponentsAdded = false;
    }
    // pulseBase_ belongs to the last pulsed object, so the button is restored only if it was that
    // object.
    if (auto* b = BoostButton.get(); b && pulsed_.get() == b) b->transform.localScale = {pulseBase_.x, pulseBase_.y, 1};
    scaleEnabled = false;
    if (gameObject().activeInHierarchy()) {
        // Step advances only while this object is active, so an inactive tutorial never reaches
        // step 2 and Close ignores it.
        ++Step;
        SetText(Step2Text);
    }
    Blocks* enemy = nullptr;
    // The loop does not stop at a match: with several enemies, the last one found is used. With
    // none, Wolf keeps its earlier reference.
    for (auto* piece : platform::FindObjectsOfType<Blocks>())
        if (GameSystem::IsEnemyType(piece->_type)) enemy = piece;
    if (enemy) {
        Wolf = &enemy->gameObject();
        // Renderers on direct children get the tile order 21 and deeper ones the icon order 22;
        // the piece's own renderer is then set to 22.
        for (auto* r : enemy->gameObject().GetComponentsInChildren<platform::SpriteRenderer>())
            r->sortingOrder = r->gameObject().parent() == &enemy->gameObject() ? RaisedTileOrder : RaisedIconOrder;
        if (auto* r = enemy->gameObject().GetComponent<platform::SpriteRenderer>()) r->sortingOrder = RaisedIconOrder;
        ComponentsAdded = true;
    }
    if (gameObject().activeInHierarchy())
        if (auto* p = PanelLow.get()) p->SetActive(true);
    scaleEnabled = true;
}

void TutorialBoostUsage::Close() {
    if (Step != 2) return;
    if (auto* p = PanelLow.get()) p->SetActive(false);
    if (auto* p = Panel.get()) p->SetActive(false);
    // On later levels Start finds this 1 and switches the object off, even while a lance is
    // carried.
    PlayerPrefs::SetInt(DoneKey, 1);
    FirebaseSendAnalytics::SendProgressEvent("Booster_TutorStep", 2);
}
