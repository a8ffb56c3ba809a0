// The application shell's components by their scene names. Registering also hooks the running
// engine's scene loads, so that every scene of the game meets the long-lived controllers.
#pragma once

void RegisterShellComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterShellState();
