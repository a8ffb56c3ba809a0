// Attention: the mission marker. It lights while there is news about the
// missions (a goal set met, a new mission started), goes out when pressed, and
// opens the task window by itself once per completion unless a tutorial panel
// is in the way. Its two flags are process-wide so the mission model can set
// them from any scene.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class Attention : public platform::Component {
public:
    static constexpr const char* WasActivatedKey = "Attention.WasActivated";
    static constexpr float CheckSeconds = 0.05f;  // game time between two checks

    static bool WasActivated;  // the marker is lit; stored
    static bool WasShown;      // the task window already opened by itself for this completion

    static void Activate() { WasActivated = true; }
    static void ClearActivatedFlag() { WasActivated = false; }
    static void ClearApearFlag() { WasShown = false; }
    static void Reset();

    // Set by the tutorials: told when the marker opens the window by itself, and
    // asked whether a running tutorial keeps the window closed. Both may be
    // empty.
    static std::function<void()> SelfOpened;
    static std::function<bool()> KeepWindowClosed;
    // Set by the world's registration from the mission model (Tasks): whether the current
    // mission's goals are met. Empty, nothing is complete and the window never opens by itself.
    static std::function<bool()> CurrentMissionComplete;

    platform::Ref<platform::GameObject> Tutorial;         // while active the window does not open by itself
    platform::Ref<platform::GameObject> AttentionObject;  // the marker
    platform::Ref<platform::GameObject> UITasks;          // the task window

    Attention();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void Pressed();

private:
    platform::Routine Check();
    void Save() const;
};
