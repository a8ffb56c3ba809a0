// ContextWindowCaller: put on any resource icon at run time; a tap opens the resource
// information window for its kind beside `trans`. It needs a live ContextWindowInstantiateDynamic;
// without one a tap does nothing but log.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "survivor/PersonResources.h"

class ContextWindowCaller : public platform::Component {
public:
    platform::Ref<platform::GameObject> trans;
    PersonResources::AvailibleResources res = PersonResources::AvailibleResources::Branches;

    ContextWindowCaller();
    void Deserialize(const platform::Fields& f) override;
    void SetParent(platform::GameObject* t) { trans = t; }
    void SetResourceItem(PersonResources::AvailibleResources r) { res = r; }
    void CallWindow();

    // Makes `icon` explain `kind`: reuses or adds the caller and a button whose only listener
    // added by code opens the window under `parent`.
    static ContextWindowCaller* Attach(platform::GameObject* icon, platform::GameObject* parent,
                                       PersonResources::AvailibleResources kind);
};
