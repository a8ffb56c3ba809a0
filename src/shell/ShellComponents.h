// The application shell's components by their scene names.
#pragma once

void RegisterShellComponents();
