// TutorialConstructor: the main tutorial, which leads a new game through the
// camp, the map and the first level. Its step is read across the game as a gate
// (the stamina window stays shut before step 20, builds are free before it,
// continue needs step 24), and the camp finds it as the component of the object
// tagged "Tutorial". It keeps only the target's button pressable.
#pragma once
#include "tutorials/TutorialOf.h"

class TutorialConstructor : public TutorialOf<TutorialConstructor> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructor";

    // The progress reset: this tutorial back to a fresh process, and with it the eight tutorials
    // that start over with a new save (TutorialProgress::ResetProgress).
    static void Reset();

protected:
    const Config& Settings() const override;
};
