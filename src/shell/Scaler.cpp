/*
 * Sets the scale once, in Start: a screen 1920 pixels high gives 1.5.
 */
#include "shell/Scaler.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

void Scaler::Start() {
    if (auto* scaler = GetComponent<platform::CanvasScaler>())
        scaler->scaleFactor = static_cast<float>(platform::Device::ScreenHeight()) / ReferenceHeight;
}
