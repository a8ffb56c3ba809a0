/*
 * On Awake, hands the decision to the basics tutorial's own AppearPoint; an empty reference or a
 * missing component is passed over.
 */
#include "tutorials/TutorialLauncher1.h"

#include "platform/Fields.h"
#include "tutorials/TutorialConstructorBasics.h"

void TutorialLauncher1::Deserialize(const platform::Fields& f) { f.Get("TutorialBasics", TutorialBasics); }

void TutorialLauncher1::Awake() {
    if (auto* o = TutorialBasics.get())
        if (auto* basics = o->GetComponent<TutorialConstructorBasics>()) basics->AppearPoint();
}
