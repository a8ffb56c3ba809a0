/*
 * Links a tap on an icon to the one shared information window service. Attach prepares the icon,
 * and its button leads to CallWindow, which hands parent and kind to the service before asking for
 * the window.
 */
#include "camp/ContextWindowCaller.h"

#include "camp/ContextWindowInstantiateDynamic.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

ContextWindowCaller::ContextWindowCaller() { Expose("CallWindow", &ContextWindowCaller::CallWindow); }

void ContextWindowCaller::Deserialize(const platform::Fields& f) {
    f.Get("trans", trans);
    f.Get("res", res);
    if (!trans) trans = f.Object();
}

void ContextWindowCaller::CallWindow() {
    auto* service = ContextWindowInstantiateDynamic::instance.get();
    if (!service) {
        platform::Log::Warning("ContextWindowCaller: no resource information service in this run");
        return;
    }
    // Callers share one service, so parent and kind are set anew on each tap; an unset trans falls
    // back to this object.
    service->SetParent(trans.get() ? trans.get() : &gameObject());
    service->SetResourceItem(res);
    ContextWindowInstantiateDynamic::InstantiateInformationWindow(&gameObject());
}

ContextWindowCaller* ContextWindowCaller::Attach(platform::GameObject* icon, platform::GameObject* parent,
                                                 PersonResources::AvailibleResources kind) {
    if (!icon) return nullptr;
    auto* caller = icon->GetComponent<ContextWindowCaller>();
    if (!caller) caller = static_cast<ContextWindowCaller*>(
                     icon->AddComponent(std::make_unique<ContextWindowCaller>(), "ContextWindowCaller"));
    caller->SetParent(parent);
    caller->SetResourceItem(kind);
    // The icon must catch the tap itself.
    if (auto* g = icon->GetComponent<platform::Graphic>()) g->raycastTarget = true;
    auto* button = icon->GetComponent<platform::Button>();
    if (!button) button = static_cast<platform::Button*>(icon->AddComponent(std::make_unique<platform::Button>(), "Button"));
    // Attach may run again on the same icon, and clearing first keeps one tap from calling
    // CallWindow twice.
    button->RemoveAllListeners();
    platform::Ref<ContextWindowCaller> ref(caller);
    // The listener keeps a Ref and tests it at the tap, so a null caller is skipped.
    button->AddListener([ref] {
        if (auto* c = ref.get()) c->CallWindow();
    });
    return caller;
}
