/*
 * Takes each frame's elapsed seconds off the time left, which isOver compares with 0.
 */
#include "level/conditions/GameOverCondition_Time.h"

#include "platform/Fields.h"
#include "platform/Time.h"

void GameOverCondition_Time::Deserialize(const platform::Fields& f) { f.Get("_time", _time); }

void GameOverCondition_Time::Update() { _time -= platform::Time::DeltaTime(); }
