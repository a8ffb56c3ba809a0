// TutorialConstructorBleeding: the bleeding tutorial, shown by its scene's
// events when the survivor is bitten and bleeds; it works as the main tutorial
// does, with its own step and keys.
#pragma once
#include "tutorials/TutorialOf.h"

class TutorialConstructorBleeding : public TutorialOf<TutorialConstructorBleeding> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorBleeding";

protected:
    const Config& Settings() const override;
};
