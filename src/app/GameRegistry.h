// Registers every game component under the type name that scene data uses.
#pragma once

void RegisterGameComponents();
