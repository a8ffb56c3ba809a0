// Blocks: one piece of the match-3 board, a sprite with a type number, a use type and a cell.
// The controller makes pieces from templates, moves them by giving them a cell and tells them
// what happens to them; the piece animates itself (glide, landing squash, wobble). A piece never
// changes the grid itself: only the controller's swap and removal do.
#pragma once
#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Vector.h"

namespace platform {
class SpriteRenderer;
}
class PieceBoard;

class Blocks : public platform::Component {
public:
    enum class CREATETYPE { NORMAL = 0, MATCH4 = 1, MATCH5 = 2, MATCHCROSS = 3, NONE = 4 };
    enum class USETYPE { MATCH3 = 0, CLICK = 1, TURN = 2, NONE = 3 };

    static constexpr float GlideShare = 0.4f;  // of the remaining way, per rendered frame
    static constexpr float GlideRestStep = 0.005f;
    static constexpr float FallingStep = 0.007f;  // vertical movement per frame that counts as a fall
    static constexpr float LandingEnd = 0.95f;
    static constexpr float NudgeShare = 0.3f;  // of the way to the refused neighbour
    static const char* const CanBlocksEffect_SaveKey;

    platform::TemplateRef _destroyParticle;
    platform::Ref<platform::SpriteRenderer> _sprite;
    int _type = 0;
    bool _canMove = true;
    USETYPE _useType = USETYPE::MATCH3;
    std::string _normal;  // sprite ids
    std::string _pressed;
    platform::Vector2 _posInBoard{-1, -1};
    platform::Ref<PieceBoard> _system;  // the board the piece stands on
    platform::Vector2 _moveTo{0, 0};
    bool _isAnimation = false;
    float _speed = GlideShare;
    bool _isDestroy = false;
    platform::AnimationCurve ScaleCurveX, ScaleCurveY;
    float scaleSpeed = 5;
    float scaleBase = 0;
    float startScaleDelay = 0.5f;
    bool startScaleIsDelay = true;
    float startScaleDelay_global = 1.0f;
    static bool startScaleIsDelay_global;
    platform::AnimationCurve RotationCurveZ;
    float rotationSpeed = 5;
    bool isRotation = false;
    float defaultRotation = 0;
    bool tutorDisableRotation = true;
    float offsetMax_Y = FallingStep;
    float previewPos_Y = 0;
    bool dropAnimation = false;
    // Tint of the tile under the icon while pressed; the plain tint comes back at release.
    platform::Color _pressedTint{1.0f, 0.93f, 0.6f, 1.0f};

    Blocks();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;
    // A piece going away by any path leaves its cell empty on the board.
    void OnDestroy() override;

    virtual CREATETYPE CreateType() const { return CREATETYPE::NORMAL; }
    // The template makes this piece immovable (a cream piece, or "_canMove": false in its data):
    // it never becomes movable, whatever frees the other pieces.
    virtual bool Immovable() const { return templateImmovable_; }
    // Stores the controller, sets the use type and shows the plain sprite.
    virtual void init(PieceBoard* board);
    // Spawns the removal effect, once; the controller destroys the object afterwards.
    virtual void destroyEvent();
    virtual void swapEvent(Blocks* /*target*/) {}
    virtual void nearBlockDestroyed() {}
    virtual void Click() {}

    USETYPE UseType() const { return _useType; }
    int type() const { return _type; }
    bool isAnimation() const { return _isAnimation; }
    platform::Vector2 pos() const { return _posInBoard; }
    // Starts a glide to the cell's point and takes the cell as the piece's own.
    void movePos(int x, int y);
    void movePos(float x, float y) { movePos(static_cast<int>(x), static_cast<int>(y)); }
    void mousePress();
    void mouseRelease();
    // A swap the board refused: the piece jumps a share of the way towards the neighbour it was
    // dragged onto (`direction`, one cell) and glides back to its cell.
    void Nudge(platform::Vector2 direction);
    void StartChangeRotate();
    void StartScaleDelay() { startScaleIsDelay = false; }
    void StartScaleDelay_global() { startScaleIsDelay_global = false; }

    // One glide step as a rendered frame makes it (fixed share, independent of the frame time).
    void GlideStep();
    static void Reset();

protected:
    // Makes a copy of an effect template at this piece's local position under the controller.
    platform::GameObject* SpawnEffect(const platform::TemplateRef& templ, float rotationZ = 0);

private:
    bool templateImmovable_ = false;
    platform::Ref<platform::GameObject> tile_;
    platform::Color tileTint_ = platform::Color::White();
    platform::Routine DropAnimation();
    platform::Routine ChangeRotate();
};
