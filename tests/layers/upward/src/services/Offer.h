#pragma once
#  include "shell/Window.h"
// #include "world/Tasks.h" is only a comment
