#include "services/Shop.h"

#include "survivor/PersonState.h"
