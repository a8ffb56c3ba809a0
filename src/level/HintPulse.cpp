/*
 * Runs the hint as one coroutine whose handle and flags live in GameSystem. StartAnim records the
 * rest scale and launches Pulse; StopAnim cancels it and writes the recorded scales back.
 */
#include "level/HintPulse.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/Time.h"

using namespace platform;

void HintPulse::Start(GameSystem& sys) {
    GameObject* o = sys.HighlightedBlock.get();
    if (!sys._isFieldFull || !o || o->IsDestroying()) return;
    Blocks* b = o->GetComponent<Blocks>();
    if (!b) return;
    // Recorded once per type, because a piece hinted again in mid-pulse would store its enlarged
    // size as the rest size.
    if (!sys.OriginalBlockScale.count(b->type())) sys.OriginalBlockScale[b->type()] = o->transform.localScale;
    if (sys.hintPulse_) sys.StopCoroutine(sys.hintPulse_);
    sys.hintPulse_ = sys.StartCoroutine(Pulse(&sys, o));
}

Routine HintPulse::Pulse(Ref<GameSystem> system, Ref<GameObject> target) {
    for (;;) {
        co_await WaitForSeconds(GameSystem::HintPulsePeriod);
        GameSystem* sys = system.get();
        GameObject* o = target.get();
        // Checked after each wait, since the hint may have ended or either object gone meanwhile.
        if (!sys || !sys->HintActiveNow || !o) co_return;
        Blocks* b = o->GetComponent<Blocks>();
        if (!b) co_return;
        Vector3 s = sys->OriginalBlockScale[b->type()];
        float v = Time::Now() / GameSystem::HintPulseSlowdown;
        // Scales from the recorded size, so growth never builds up: with a share of 0.1 and s.x of
        // 2, x moves between 2 and 2.2.
        o->transform.localScale = {s.x + Mathf::PingPong(v, GameSystem::HintPulseShare * s.x),
                                   s.y + Mathf::PingPong(v, GameSystem::HintPulseShare * s.y), s.z};
    }
}

void HintPulse::Stop(GameSystem& sys) {
    // Start launches nothing in this state, so only the highlight is dropped.
    if (!sys._isFieldFull) {
        sys.HighlightedBlock = nullptr;
        return;
    }
    sys.CancelInvoke("StartAnim");
    if (sys.hintPulse_) {
        sys.StopCoroutine(sys.hintPulse_);
        sys.hintPulse_ = {};
    }
    if (!sys.OriginalBlockScale.empty())
        for (Blocks* b : FindObjectsOfType<Blocks>(true)) {
            auto it = sys.OriginalBlockScale.find(b->type());
            if (it != sys.OriginalBlockScale.end()) b->gameObject().transform.localScale = it->second;
        }
    sys.HintActiveNow = false;
    sys.HighlightedBlock = nullptr;
}

void GameSystem::StartAnim() { HintPulse::Start(*this); }

void GameSystem::StopAnim() { HintPulse::Stop(*this); }
