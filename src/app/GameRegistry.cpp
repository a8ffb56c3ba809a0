#include "app/GameRegistry.h"

void RegisterGameComponents() {}
