#include "world/Final.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

Final::Final() { Expose("StartscreenTransition", &Final::StartscreenTransition); }

void Final::Deserialize(const platform::Fields& f) { f.Get("Credits", Credits); }

void Final::StartscreenTransition() {
    // The music controller is the one behaviour the credits switch off on that object.
    if (platform::GameObject* music = platform::GameObject::FindObject(MusicObjectName))
        for (const auto& c : music->Components())
            if (c->TypeName() == "MusicObject") c->SetEnabled(true);
    if (Credits) platform::Destroy(Credits.get());
}
