// TutorialConstructorBasics: the first camp tutorial, shown while the first
// mission is current. It lifts each target onto a canvas of its own above the
// dimmed screen, reports every completed step, and counts completions only
// while its object is on. Stored at its last shown step, it stays hidden at
// creation unless its launcher switches it on.
#pragma once
#include "tutorials/TutorialOf.h"

class TutorialConstructorBasics : public TutorialOf<TutorialConstructorBasics> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorBasics";
    static constexpr std::string_view MissionKey = "Tasks.Name.1";

    TutorialConstructorBasics();
    void Awake() override;
    void Start() override;
    // Switches the tutorial on while its mission is current; never hides it.
    void AppearPoint();

protected:
    const Config& Settings() const override;
};
