// Registers the survivor's components under the type names that scene data uses.
#pragma once

void RegisterSurvivorComponents();
