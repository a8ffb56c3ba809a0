// TouchCase: one chest on the beach. The first chest of a ready cycle opens for free and restarts
// the cycle; further chests of the cycle open for crystals or a video. An opened chest keeps its
// reward, in the store, until the player collects it, across leaving the beach and restarts, and
// every change of the chests' state is written at once.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class EventScript;

class TouchCase : public platform::Component {
public:
    static constexpr const char* CasesTag = "Cases";
    static constexpr const char* SomeOpenKey = "TouchCase.IsSomeOpen";
    static constexpr const char* CollectedKey = "TouchCase.Collected";
    static constexpr const char* OpenKey = "TouchCase.isOpen";
    // An opened chest's reward waiting to be collected: its kind (absent: none) and count.
    static constexpr const char* PendingKey = "TouchCase.Pending";
    static constexpr const char* PendingCountKey = "TouchCase.PendingCount";
    static constexpr int MaxOpenings = 3;

    static bool IsSomeOpen;
    static int Collected;
    static void Reset();

    bool IsOpenThis = false;
    bool Waiting = false;  // opened and not collected
    int IndexCase = 0;
    int type = 0;  // EventScript::AvailibleRewards
    int count = 0;
    platform::Ref<platform::GameObject> EventController, Shine, Reward, FictiveObject;
    std::string Opened, Locked;  // chest pictures

    TouchCase();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // A tap on the chest (also the paid openings).
    void Tap();
    // The reward is taken: the chest forgets it.
    void Collect();
    void ShowReward();
    static bool AnyWaiting();

private:
    void Picture(const std::string& sprite);
    EventScript* Controller() const;
    void Save() const;
    std::string Key(const char* base) const { return base + std::to_string(IndexCase); }
};
