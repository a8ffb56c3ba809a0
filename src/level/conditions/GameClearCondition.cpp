/*
 * Holds the single storage for the spawn point that the piece goals share.
 */
#include "level/conditions/GameClearCondition.h"

platform::Vector2 GameClearCondition::FakeBlock_SpawnPos{};
