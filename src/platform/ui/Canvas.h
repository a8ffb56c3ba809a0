// Canvas: the root of a piece of UI. Overlay canvases draw over the world in sorting order; a
// nested canvas with overrideSorting draws at its own order. Without a GraphicRaycaster a canvas
// takes no touches. CanvasScaler scales the 720 x 1280 design to the screen by height.
#pragma once
#include "platform/Component.h"

namespace platform {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    void Deserialize(const Fields& f) override;
    // The order this canvas draws at: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    Canvas* RootCanvas() const;
};

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    float scaleFactor = 1.0f;  // screen height / 1280, set by the start screen or at Awake
    void Deserialize(const Fields& f) override;
};

class GraphicRaycaster : public Component {
public:
    void Awake() override;  // installs the pointer event system on this engine
};

}  // namespace platform
