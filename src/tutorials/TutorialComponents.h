// The guided tutorials' components by their scene names.
#pragma once

void RegisterTutorialComponents();
