// The camp's components by their scene names.
#pragma once

void RegisterCampComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterCampState();
