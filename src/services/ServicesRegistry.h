// Registration of the online services' and the shell's shared components under the type names scene
// data uses, and of the automation driver's `ads` command for the rewarded-video stand-ins.
#pragma once

void RegisterServicesComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterServicesState();
