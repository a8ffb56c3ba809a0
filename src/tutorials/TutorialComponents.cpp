#include "tutorials/TutorialComponents.h"

#include "platform/ComponentRegistry.h"

void RegisterTutorialComponents() {
    using platform::ComponentRegistry;
}
