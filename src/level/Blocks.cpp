/*
 * Carries a piece from its authored data to its removal effect and plays its glide, landing squash
 * and wobble. movePos and Nudge leave a target and a flag, and Update then glides the piece there
 * frame by frame. Each glide step also compares the height with the one kept from the step before,
 * and a large enough change starts the landing squash, which runs as a coroutine beside the glide.
 * The squash and the wobble each hold a flag while they run, so a second one cannot start on top
 * of the first.
 */
#include "level/Blocks.h"

#include <cmath>

#include "level/board/PieceBoard.h"
#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

const char* const Blocks::CanBlocksEffect_SaveKey = "CanBlocksEffect";
bool Blocks::startScaleIsDelay_global = true;

namespace {
const char* const TutorialPlayKey = "Tutorial.Play";

// Asked by every falling piece on every frame of a fall.
bool EffectsAllowed() {
    // Effects count as off until 1 is saved under the key, and one static watch serves all pieces.
    static const PrefIntWatch allowed(Blocks::CanBlocksEffect_SaveKey, 0);
    return allowed.Get() == 1;
}

// A gentle squash when nothing was authored: wider and flatter, then back.
AnimationCurve DefaultSquash(float mid) {
    AnimationCurve c;
    c.AddKey({0, 1, 0, 0});
    c.AddKey({0.4f, mid, 0, 0});
    c.AddKey({1, 1, 0, 0});
    return c;
}

// A short turn either way and back, for a piece that is tapped.
AnimationCurve DefaultWobble() {
    AnimationCurve c;
    c.AddKey({0, 0, 0, 0});
    c.AddKey({0.25f, 8, 0, 0});
    c.AddKey({0.75f, -8, 0, 0});
    c.AddKey({1, 0, 0, 0});
    return c;
}
}  // namespace

void Blocks::Reset() { startScaleIsDelay_global = true; }

Blocks::Blocks() {
    Expose("StartScaleDelay", &Blocks::StartScaleDelay);
    Expose("StartScaleDelay_global", &Blocks::StartScaleDelay_global);
}

void Blocks::Deserialize(const Fields& f) {
    f.Get("_destroyParticle", _destroyParticle);
    f.Get("_type", _type);
    f.Get("_canMove", _canMove);
    // Kept apart from _canMove, which can change during play, so that Immovable() goes on
    // answering for the template.
    templateImmovable_ = !_canMove;
    f.Get("_normal", _normal);
    f.Get("_pressed", _pressed);
    f.Get("_posInBoard", _posInBoard);
    f.Get("_system", _system);
    f.Get("ScaleCurveX", ScaleCurveX);
    f.Get("ScaleCurveY", ScaleCurveY);
    f.Get("scaleSpeed", scaleSpeed);
    f.Get("RotationCurveZ", RotationCurveZ);
    f.Get("rotationSpeed", rotationSpeed);
    f.Get("_pressedTint", _pressedTint);
    std::string tile;
    f.Get("tile", tile);
    if (!tile.empty()) tile_ = f.ResolvePath(tile);
    // Every piece without authored curves gets the same ones, made once.
    static const AnimationCurve wider = DefaultSquash(1.12f), flatter = DefaultSquash(0.86f), wobble = DefaultWobble();
    if (ScaleCurveX.Keys().empty()) ScaleCurveX = wider;
    if (ScaleCurveY.Keys().empty()) ScaleCurveY = flatter;
    if (RotationCurveZ.Keys().empty()) RotationCurveZ = wobble;
}

void Blocks::Awake() {
    static const PrefIntWatch tutorialPlay(TutorialPlayKey, 0);
    if (tutorialPlay.Get() == 1)
        for (auto& c : gameObject().Components())
            if (c->TypeName() == "Animator") c->SetEnabled(false);
    if (!_sprite) _sprite = GetComponent<SpriteRenderer>();
    if (tile_)
        if (auto* sr = tile_->GetComponent<SpriteRenderer>()) tileTint_ = sr->color;
    // The default cell (-1, -1) means the data named none, so only a piece with an authored cell
    // and board hands itself over here.
    if (PieceBoard* board = _system.get(); board && _posInBoard.x != -1 && _posInBoard.y != -1)
        board->TakeScenePiece(*this, int(_posInBoard.x), int(_posInBoard.y));
    // Starting from the real height keeps the first glide step from taking the distance from 0 for
    // a fall.
    previewPos_Y = gameObject().Position().y;
    // While the shared flag is up, a new piece holds its squash back for its own delay, 0.5 s by
    // default. The shared flag drops after 1 s by default, and pieces that wake later squash
    // without waiting.
    if (startScaleIsDelay_global) {
        Invoke("StartScaleDelay", startScaleDelay);
        Invoke("StartScaleDelay_global", startScaleDelay_global);
    } else {
        startScaleIsDelay = false;
    }
    defaultRotation = gameObject().transform.localRotationZ;
    if (EffectsAllowed()) tutorDisableRotation = false;
}

void Blocks::OnDestroy() {
    if (PieceBoard* board = _system.get()) board->LetGo(*this, int(_posInBoard.x), int(_posInBoard.y));
}

void Blocks::init(PieceBoard* board) {
    _system = board;
    _useType = USETYPE::MATCH3;
    _sprite = GetComponent<SpriteRenderer>();
    if (_sprite && !_normal.empty()) _sprite->SetSprite(_normal);
}

void Blocks::destroyEvent() {
    if (_isDestroy) return;
    _isDestroy = true;
    // A returned effect proves that _system is set, since SpawnEffect gives up without a board, so
    // the next line can dereference it.
    if (GameObject* fx = SpawnEffect(_destroyParticle))
        fx->SendMessage("SetGameSystem", MessageArg(&_system->gameObject()), SendMessageOptions::RequireReceiver);
}

// The effect hangs under the board's object and not under the piece, so it outlives the piece's
// removal. rotationZ is added to the template's own angle.
GameObject* Blocks::SpawnEffect(const TemplateRef& templ, float rotationZ) {
    if (!templ || !_system) return nullptr;
    GameObject* fx = SceneLoader::Instantiate(templ.path, &_system->gameObject());
    if (!fx) return nullptr;
    Vector3 p = gameObject().transform.localPosition;
    fx->transform.localPosition = {p.x, p.y, 0};
    fx->transform.localRotationZ += rotationZ;
    return fx;
}

// The piece counts as standing in the new cell at once, while its picture is still on the way. The
// grid slot is not written here, so the caller has to keep it in step.
void Blocks::movePos(int x, int y) {
    if (PieceBoard* board = _system.get()) _moveTo = board->blockPos(x, y);
    _posInBoard = {float(x), float(y)};
    _isAnimation = true;
}

void Blocks::mousePress() {
    if (_sprite && !_pressed.empty()) _sprite->SetSprite(_pressed);
    if (tile_)
        if (auto* sr = tile_->GetComponent<SpriteRenderer>()) sr->color = _pressedTint;
}

// With cells 1 unit apart the piece jumps 0.3 towards the neighbour, and the ordinary glide brings
// it back. _posInBoard stays as it was, and a piece already gliding is left alone so its target is
// not overwritten.
void Blocks::Nudge(Vector2 direction) {
    PieceBoard* sys = _system.get();
    if (!sys || _isAnimation) return;
    int x = int(_posInBoard.x), y = int(_posInBoard.y);
    Vector2 rest = sys->blockPos(x, y);
    Vector2 toward = sys->blockPos(x + int(direction.x), y + int(direction.y));
    gameObject().transform.localPosition = {rest.x + (toward.x - rest.x) * NudgeShare,
                                            rest.y + (toward.y - rest.y) * NudgeShare, 0};
    _moveTo = rest;
    _isAnimation = true;
}

void Blocks::mouseRelease() {
    if (_sprite && !_normal.empty()) _sprite->SetSprite(_normal);
    if (tile_)
        if (auto* sr = tile_->GetComponent<SpriteRenderer>()) sr->color = tileTint_;
}

void Blocks::Update() {
    if (_isAnimation) GlideStep();
}

void Blocks::GlideStep() {
    auto& t = gameObject().transform;
    float sx = (t.localPosition.x - _moveTo.x) * _speed;
    float sy = (t.localPosition.y - _moveTo.y) * _speed;
    t.localPosition = {t.localPosition.x - sx, t.localPosition.y - sy, 0};
    if (std::fabs(sx) < GlideRestStep && std::fabs(sy) < GlideRestStep) _isAnimation = false;
    float h = gameObject().Position().y;
    if (std::fabs(h - previewPos_Y) > offsetMax_Y && !dropAnimation && EffectsAllowed())
        StartCoroutine(DropAnimation());
    previewPos_Y = h;
}

Routine Blocks::DropAnimation() {
    dropAnimation = true;
    scaleBase = gameObject().transform.localScale.x;
    for (;;) {
        co_await NextFrame{};
        float h = gameObject().Position().y;
        bool falling = std::fabs(h - previewPos_Y) > offsetMax_Y;
        // The squash waits until the height has settled and the start delay is over; scaleBase was
        // read before any squash, so it is the rest scale.
        if (!falling && !startScaleIsDelay) break;
    }
    float v = 0;
    auto& t = gameObject().transform;
    // Lerp from the current value slows down as it nears 1 and would hardly arrive, hence the end
    // at 0.95. With scaleSpeed 5 and frames of 0.02 s, v goes 0.1, 0.19, 0.271 and so on.
    while (v < LandingEnd) {
        v = Mathf::Lerp(v, 1, scaleSpeed * Time::DeltaTime());
        t.localScale = {scaleBase * ScaleCurveX.Evaluate(v), scaleBase * ScaleCurveY.Evaluate(v), scaleBase};
        co_await NextFrame{};
    }
    // Pieces are drawn with equal x and y scale, so the rest scale is the x one on both axes.
    t.localScale = {scaleBase, scaleBase, scaleBase};
    dropAnimation = false;
}

void Blocks::StartChangeRotate() {
    if (isRotation || tutorDisableRotation) return;
    StartCoroutine(ChangeRotate());
}

// Progress is linear here, so at rotationSpeed 5 the wobble lasts about 0.2 s. The clamp makes the
// curve's last reading fall exactly on 1, and the rest angle is put back whatever an authored
// curve ends on.
Routine Blocks::ChangeRotate() {
    isRotation = true;
    float v = 0;
    auto& t = gameObject().transform;
    for (;;) {
        if (v >= 1) break;
        v = Mathf::Clamp(v + rotationSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        t.localRotationZ = defaultRotation + RotationCurveZ.Evaluate(v);
        co_await NextFrame{};
    }
    t.localRotationZ = defaultRotation;
    isRotation = false;
}
