// Registration of the match-3 level's components under the type names scene data uses.
#pragma once

void RegisterLevelComponents();
