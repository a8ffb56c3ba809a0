#include "shell/ShellComponents.h"

#include "platform/ComponentRegistry.h"
#include "shell/ButtonMethods.h"
#include "shell/LongLivedObjects.h"
#include "shell/MusicObject.h"
#include "shell/WindowsManager.h"

void RegisterShellComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<ButtonMethods>("ButtonMethods");
    ComponentRegistry::Register<LongLivedObjects>("LongLivedObjects");
    ComponentRegistry::Register<MusicObject>("MusicObject");
    ComponentRegistry::Register<WindowsManager>("WindowsManager");
    LongLivedObjects::Install();
}
