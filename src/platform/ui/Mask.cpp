/*
 * Loads the mask's one setting, showMaskGraphic, from its data fields.
 */
#include "platform/ui/Mask.h"

#include "platform/Fields.h"

namespace platform {

void Mask::Deserialize(const Fields& f) { f.Get("showMaskGraphic", showMaskGraphic); }

}  // namespace platform
