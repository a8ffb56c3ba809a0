// The world map's, the beach event's and the missions' components by their
// scene names.
#pragma once

void RegisterWorldComponents();
