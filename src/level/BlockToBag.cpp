/*
 * Flies a collected piece's picture across the canvas to a backpack cell or, without a backpack,
 * to a goal bar. Start picks the destination and launches up to three coroutines that run side by
 * side: movement, fade and squash. Movement alone decides the lifetime, and destroying the object
 * ends the other two wherever they are. A backpack cell hidden for the flight is remembered so
 * that it can be shown again at the end.
 */
#include "level/BlockToBag.h"

#include <cmath>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/GetPositionOfResource.h"
#include "level/UIBackPack.h"
#include "level/conditions/UIConditions.h"
#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {
// The fade and the squash run until their progress reaches the target less this margin.
constexpr float LoopMargin = 0.1f;
}  // namespace

BlockToBag::BlockToBag() { Expose("SetBlockType", &BlockToBag::SetBlockType); }

void BlockToBag::Deserialize(const Fields& f) {
    f.Get("MoveCurve", MoveCurve);
    f.Get("moveSpeed", moveSpeed);
    f.Get("useAlpha", useAlpha);
    f.Get("AlphaCurve", AlphaCurve);
    f.Get("alphaSpeed", alphaSpeed);
    f.Get("ScaleDefomation", ScaleDefomation);
    f.Get("ScaleCurveX", ScaleCurveX);
    f.Get("ScaleCurveY", ScaleCurveY);
    f.Get("scaleSpeed", scaleSpeed);
    f.Get("blockType", blockType);
    // Movement evaluates this curve unchecked, so it needs keys; the fade and squash curves may
    // stay empty because their loops test for that.
    if (MoveCurve.Keys().empty()) MoveCurve = AnimationCurve::Linear(0, 0.08f, 1, 1);
}

void BlockToBag::SetSprite(const SpriteRef& sprite) {
    if (auto* img = GetComponent<Image>()) img->sprite = sprite;
}

void BlockToBag::Start() {
    if (auto* backpack = FindObjectOfType<UIBackPack>()) {
        ResBar = &backpack->gameObject();
        toBackPack = true;
        // Set before the flight starts, because the movement coroutine asks GetPositionOfResource
        // for the cell.
        if (GetPositionOfResource* finder = GetPositionOfResource::instance.get()) finder->Backpack = backpack;
    } else if (auto* goals = FindObjectOfType<UIConditions>()) {
        ResBar = &goals->gameObject();
        // Flights to the goals fade whatever the scene data says.
        useAlpha = true;
    }
    if (!ResBar) {
        Destroy(&gameObject());
        return;
    }
    StartCoroutine(MoveToBackPack());
    if (useAlpha) StartCoroutine(ChangeAlpha());
    if (ScaleDefomation) StartCoroutine(ChangeScale());
}

// Covers an object destroyed in mid-flight, which would otherwise leave its cell hidden.
void BlockToBag::OnDestroy() { ShowCell(); }

// Clearing the reference makes a second call harmless, as happens when the flight ends and
// OnDestroy follows.
void BlockToBag::ShowCell() {
    if (GameObject* cell = hiddenCell_.get()) cell->SetActive(true);
    hiddenCell_ = nullptr;
}

Vector2 BlockToBag::CanvasPoint() const {
    const GameObject& o = gameObject();
    return o.IsUI() ? o.WorldRect().Center() : Vector2{o.Position().x, o.Position().y};
}

void BlockToBag::SetCanvasPoint(Vector2 p) {
    // Anchored at the canvas's lower-left corner, a canvas point is the anchored position.
    auto& r = gameObject().rect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = p;
}

Routine BlockToBag::MoveToBackPack() {
    if (GameSystem* sys = GameSystem::instance.get()) {
        auto& grid = sys->GetBlocks();
        for (int y = 0; y < grid.rows(); ++y)
            for (int x = 0; x < grid.cols(); ++x)
                if (Blocks* b = grid.At(x, y)) b->StartChangeRotate();
    }
    Vector2 target{0, 0};
    if (toBackPack) {
        if (GameObject* cell = GetPositionOfResource::GetObjectInBackpackCell()) {
            target = cell->IsUI() ? cell->WorldRect().Center() : Vector2{cell->Position().x, cell->Position().y};
            // Only a cell that was visible is hidden and remembered, so a piece arriving at an
            // already hidden cell will not reveal it early.
            if (cell->activeSelf()) {
                cell->SetActive(false);
                hiddenCell_ = cell;
            }
        }
    } else {
        target = GetPositionOfResource::GetPositionOfBar(blockType);
    }
    float v = 0;
    for (;;) {
        if (v >= 1) break;
        // Any time scale other than 1, such as a pause, cuts the flight short: the cell reappears
        // and the piece goes at once.
        if (Time::TimeScale() != 1.0f) break;
        v = Mathf::Clamp(v + moveSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        // The blend starts from the current point, so the curve gives a share of the remaining
        // way. With the default curve, v = 0.5 covers 0.54 of what is left, and v = 1 lands
        // exactly on the target.
        SetCanvasPoint(Vector2::Lerp(CanvasPoint(), target, MoveCurve.Evaluate(v)));
        co_await NextFrame{};
    }
    ShowCell();
    Destroy(&gameObject());
}

Routine BlockToBag::ChangeAlpha() {
    auto* img = GetComponent<Image>();
    if (!img) co_return;
    Color target{1, 1, 1, 0};
    float v = 0;
    while (std::fabs(v - (1 - LoopMargin)) > 1e-3f && v < 1 - LoopMargin) {
        // Each step takes a share of the rest, so v nears 1 ever more slowly; stopping at about
        // 0.9 keeps the loop finite.
        v = Mathf::Lerp(v, 1, alphaSpeed * Time::DeltaTime());
        // Without a curve the blend is gentle: at v = 0.5 the colour moves 5% of the way to
        // transparent white in that frame.
        img->color = Color::Lerp(img->color, target, AlphaCurve.Keys().empty() ? v * 0.1f : AlphaCurve.Evaluate(v));
        co_await NextFrame{};
    }
}

Routine BlockToBag::ChangeScale() {
    float v = 0;
    while (v < 1 - LoopMargin) {
        v = Mathf::Lerp(v, 1, scaleSpeed * Time::DeltaTime());
        // An axis without a curve keeps scale 1, so a single curve can squash one direction alone.
        float sx = ScaleCurveX.Keys().empty() ? 1 : ScaleCurveX.Evaluate(v);
        float sy = ScaleCurveY.Keys().empty() ? 1 : ScaleCurveY.Evaluate(v);
        gameObject().transform.localScale = {sx, sy, 1};
        co_await NextFrame{};
    }
}
