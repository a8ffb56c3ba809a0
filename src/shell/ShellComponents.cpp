#include "shell/ShellComponents.h"

#include "platform/ComponentRegistry.h"

void RegisterShellComponents() {
    using platform::ComponentRegistry;
}
