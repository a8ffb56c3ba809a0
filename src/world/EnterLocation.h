// EnterLocation: the map's entry panel as a level sees it: the stamina price of
// the location last shown, which the level's restart button charges again.
// Process-wide; it never loads a scene by itself here.
#pragma once

class EnterLocation {
public:
  EnterLocation() = delete;

  // 0 at process start; set per location when the panel opens and kept across
  // the level's load.
  static int Cost;

  static void Reset() { Cost = 0; }
};
