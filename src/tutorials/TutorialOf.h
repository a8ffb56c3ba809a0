// TutorialOf: the class-wide part of one tutorial class: its current step, the
// scene its last frame named, and the two stored keys formed from the class
// name ("<Class>.Step", "<Class>.Screen"). Every class has its own; two
// instances of one class share one step. Nothing is written before the class
// has read its keys in this run, so a tutorial removed before it loaded never
// overwrites what another visit stored.
#pragma once
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "tutorials/TutorialStepEngine.h"

template <class Self>
class TutorialOf : public TutorialStepEngine {
public:
    static constexpr int FirstStep = 1;
    static constexpr std::string_view FirstScreen = "Camp";

    static inline int Step = FirstStep;
    static inline std::string Screen{FirstScreen};

    static std::string StepKey() { return std::string(Self::ClassName) + ".Step"; }
    static std::string ScreenKey() { return std::string(Self::ClassName) + ".Screen"; }

    // A stored step below 1 is a damaged save: it loads as 1, with one log line.
    static void LoadStep() {
        int stored = platform::PlayerPrefs::GetInt(StepKey(), FirstStep);
        if (stored < FirstStep) {
            platform::Log::Warning(std::string(Self::ClassName) + ": stored step " + std::to_string(stored) +
                                   " is below " + std::to_string(FirstStep) + "; the tutorial starts over");
            stored = FirstStep;
        }
        Step = stored;
        Screen = platform::PlayerPrefs::GetString(ScreenKey(), std::string(FirstScreen));
        loaded_ = true;
    }
    static void SaveStep() {
        if (!loaded_) return;
        platform::PlayerPrefs::SetInt(StepKey(), Step);
        platform::PlayerPrefs::SetString(ScreenKey(), Screen);
    }
    // A fresh process: step 1, screen "Camp", nothing loaded.
    static void Reset() {
        Step = FirstStep;
        Screen = std::string(FirstScreen);
        loaded_ = false;
        componentsAdded_ = false;
    }

    int CurrentStep() const override { return Step; }
    const std::string& CurrentScreen() const override { return Screen; }

protected:
    int& StepRef() override { return Step; }
    std::string& ScreenRef() override { return Screen; }
    bool& ComponentsAddedRef() override { return componentsAdded_; }
    void LoadStepNow() override { LoadStep(); }
    void SaveStepNow() override { SaveStep(); }

private:
    static inline bool loaded_ = false;
    static inline bool componentsAdded_ = false;
};
