// The application shell's components by their scene names. Registering also hooks the running
// engine's scene loads, so that every scene of the game meets the long-lived controllers.
#pragma once

void RegisterShellComponents();
