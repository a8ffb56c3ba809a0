// TutorialConstructorPoison: the poison tutorial, shown by its scene's events
// when the survivor is first poisoned; it works as the main tutorial does, with
// its own step and keys.
#pragma once
#include "tutorials/TutorialOf.h"

class TutorialConstructorPoison : public TutorialOf<TutorialConstructorPoison> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorPoison";

protected:
    const Config& Settings() const override;
};
