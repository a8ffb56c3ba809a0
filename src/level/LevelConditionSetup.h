// LevelConditionSetup: makes a level file's clear and over conditions as components of the
// scene's conditions object and hands them to the controller, in the file's order. It only builds
// them: what they count and when the level ends is the conditions' and the controller's.
#pragma once
#include <string>

class GameSystem;
class LevelDefinition;

class LevelConditionSetup {
public:
    // The object at `holderPath` (below the controller, else from a scene root) carries them; a
    // missing object or an unknown type logs "file: field: what" and makes nothing of it.
    static void Make(GameSystem& sys, const LevelDefinition& level, const std::string& holderPath);
};
