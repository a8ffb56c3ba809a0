// TutorialStoneCraft: a marker the camp scene carries; it does nothing.
#pragma once
#include "platform/Component.h"

class TutorialStoneCraft : public platform::Component {};
