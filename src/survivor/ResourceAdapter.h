// ResourceAdapter: the fixed mapping between the piece types of the match-3 board and the
// inventory kinds, so that loot carried home lands in the right stock. It holds no state and
// never changes the inventory itself.
#pragma once
#include "platform/Component.h"
#include "survivor/PersonResources.h"

class ResourceAdapter : public platform::Component {
public:
    // Every piece type without a kind of its own (0, 22 to 37, 39 and above, negative types, the
    // enemies) is taken as wood.
    static PersonResources::AvailibleResources FieldTypeToPersonResource(int type);
    // The board kinds Branches to Rope give their piece type; every other kind gives 1 (water).
    static int PersonResourceToFieldType(PersonResources::AvailibleResources type);
};
