// UIText: a screen text with no behaviour of its own, kept for scenes that name it.
#pragma once
#include "platform/ui/Text.h"

class UIText : public platform::Text {};
