#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"

void RegisterWorldComponents() {
    using platform::ComponentRegistry;
}
