// Registration of the match-3 level's components under the type names scene data uses.
#pragma once

void RegisterLevelComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterLevelState();
