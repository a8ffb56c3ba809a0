// Registration of the engine's UI, sprite, audio and animation components.
#pragma once

namespace platform {
void RegisterUiComponents();
}
