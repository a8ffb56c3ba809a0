/*
 * Loads the initial RewardIndex from scene fields; SetIndex replaces it later.
 */
#include "camp/CampSmallPanels.h"

#include "platform/Fields.h"

void ChooseResourcePanel::Deserialize(const platform::Fields& f) { f.Get("RewardIndex", RewardIndex); }
