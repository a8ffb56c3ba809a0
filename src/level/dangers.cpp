/*
 * Fills the two warning references from the component's serialized fields.
 */
#include "level/dangers.h"

#include "platform/Fields.h"

void dangers::Deserialize(const platform::Fields& f) {
    f.Get("nofood", nofood);
    f.Get("nowater", nowater);
}
