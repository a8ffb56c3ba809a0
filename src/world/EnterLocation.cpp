#include "world/EnterLocation.h"

int EnterLocation::Cost = 0;
