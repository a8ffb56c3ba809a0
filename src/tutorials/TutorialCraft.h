// TutorialCraft: the design the two crafting tutorials share (the stone tools
// and the bonfire). A crafting tutorial runs once per installation, in the
// first episode, the first time its mission and stock call for it: a once-flag
// set when it closes while up removes it at every later creation, a tutorial
// left after its first step is removed instead of resumed, and a finished one
// removes itself. It resets the camp's bottom bar when it starts.
#pragma once
#include <string_view>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/FirebaseSendAnalytics.h"
#include "tutorials/TutorialMission.h"
#include "tutorials/TutorialOf.h"

template <class Self>
class TutorialCraft : public TutorialOf<Self> {
    using Base = TutorialOf<Self>;

public:
    // The tutorial of this class in the scene; the mission marker keeps its task
    // list shut meanwhile.
    static inline platform::Ref<Self> instance;

    void Awake() override {
        instance = static_cast<Self*>(this);
        if (TutorialMission::Episode() != 1 || platform::PlayerPrefs::GetInt(Self::OnceFlag, 0) == 1) {
            removed_ = true;
            platform::Destroy(&this->gameObject());
            return;
        }
        this->InitTutorialObjects();
    }

    void Start() override {
        if (removed_ || TutorialMission::Episode() != 1) return;
        if (!Self::ConditionHolds()) this->gameObject().SetActive(false);
        Base::LoadStep();
        if (Base::Step > 1) {
            removed_ = true;
            platform::Destroy(&this->gameObject());
            return;
        }
        if (!this->gameObject().activeSelf()) return;
        if (Base::Step >= this->StepCount() - 1) {
            this->gameObject().SetActive(false);
            return;
        }
        this->FirstRun(Self::LogsStart);
        for (auto* bar : TutorialStepEngine::ComponentsOfType("InteractiveButtonsControl")) {
            if (!bar->gameObject().activeInHierarchy()) continue;
            bar->ReceiveMessage("DisableAll", {});
            break;
        }
    }

    void Update() override {
        if (TutorialMission::Episode() == 1) TutorialStepEngine::Update();
    }

    void ActionComplited(int StepIndex) override {
        if (!this->gameObject().activeSelf() || StepIndex != Base::Step) return;
        this->DestroyTutorialFrame();
        FirebaseSendAnalytics::SendProgressEvent(this->Settings().progressEvent, StepIndex);
        ++Base::Step;
        int n = this->StepCount();
        bool last = Base::Step <= n && this->ObjectsSteps[Base::Step - 1].LastStep;
        if (Self::SavesAtLastStep && last) Base::SaveStep();
        if (Base::Step < n) {
            if (!last) this->InstantiateTutorialFrame(Base::Step);
        } else {
            removed_ = true;
            platform::Destroy(&this->gameObject());
        }
        Base::SaveStep();
        platform::Log::Info("To " + std::to_string(Base::Step));
    }

    void OnDestroy() override {
        TutorialStepEngine::OnDestroy();
        if (instance.get() == this) instance = nullptr;
    }

protected:
    void StoreOnClose(TutorialStepEngine::Closing why) override {
        bool active = this->gameObject().activeSelf();
        // The bonfire's pause handler makes no test of its own; pauses reach only
        // active objects, so a waiting tutorial is never closed by one.
        bool always = Self::PauseSetsFlagAlways && why == TutorialStepEngine::Closing::Pause;
        if ((active || always) && platform::PlayerPrefs::GetInt(Self::OnceFlag, 0) == 0) {
            platform::PlayerPrefs::SetInt(Self::OnceFlag, 1);
            platform::Log::Info("Setted");
        }
        Base::SaveStep();
    }

private:
    bool removed_ = false;
};
