// Registration of the online services' and the shell's shared components under the type names scene
// data uses, and of the automation driver's `ads` command for the rewarded-video stand-ins.
#pragma once

void RegisterServicesComponents();
