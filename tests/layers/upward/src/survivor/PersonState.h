#pragma once
#include "services/Shop.h"
