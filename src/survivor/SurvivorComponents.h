// Registers the survivor's components under the type names that scene data uses.
#pragma once

void RegisterSurvivorComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterSurvivorState();
