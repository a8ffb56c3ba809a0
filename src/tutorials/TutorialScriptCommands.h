// Script commands that follow the guides: `guide-tap` taps what the guide frame on the screen asks
// for (its text or the object its pointer shows), `expect guides-at-most N` checks how many guide
// frames are shown at once.
#pragma once

void RegisterTutorialScriptCommands();
