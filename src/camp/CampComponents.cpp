#include "camp/CampComponents.h"

#include "platform/ComponentRegistry.h"

void RegisterCampComponents() {
    using platform::ComponentRegistry;
}
