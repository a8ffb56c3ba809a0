// Camera: the orthographic camera the world is seen through. Its object's position is the centre
// of the screen; orthographicSize is half the screen's height in world units (6.4 shows 12.8
// units over 1280 pixels, i.e. 100 pixels per unit). Screen points are design pixels, y up.
// With no camera in the scene the renderer and the conversions use one at the origin.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 6.4f;
    static constexpr float ScreenWidth = 720.0f;
    static constexpr float ScreenHeight = 1280.0f;

    float orthographicSize = DefaultOrthographicSize;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    void Deserialize(const Fields& f) override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();

    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    float PixelsPerUnit() const;

    // Through the main camera, or the default one at the origin when there is none.
    static Vector2 WorldToScreen(Vector3 world);
    static Vector3 ScreenToWorld(Vector2 screen);
    static float MainPixelsPerUnit();

private:
    static Vector2 ToScreen(Vector2 centre, float orthoSize, Vector3 world);
    static Vector3 ToWorld(Vector2 centre, float orthoSize, Vector2 screen);
};

}  // namespace platform
