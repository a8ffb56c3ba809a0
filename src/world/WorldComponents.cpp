#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "world/Attention.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"

void RegisterWorldComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<Tasks>("Tasks");
  ComponentRegistry::Register<Attention>("Attention");
  ComponentRegistry::Register<TasksWindowControl>("TasksWindowControl");
}
