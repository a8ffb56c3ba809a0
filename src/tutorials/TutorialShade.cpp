#include "tutorials/TutorialShade.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

using platform::GameObject;
using platform::Rect;

void TutorialShade::Deserialize(const platform::Fields& f) { f.Get("Padding", Padding); }

void TutorialShade::SetHole(GameObject* target) {
    target_ = target && target->IsUI() ? target : nullptr;
    Layout();
}

void TutorialShade::LateUpdate() { Layout(); }

void TutorialShade::Layout() {
    GameObject& self = gameObject();
    auto* canvas = self.GetComponentInParent<platform::Canvas>();
    if (!canvas) return;
    Rect screen = canvas->RootCanvas()->gameObject().WorldRect();
    // No target, or a lost one (its window closed): the whole screen is dark, in one piece.
    Rect hole{screen.x, screen.y, 0, 0};
    if (GameObject* t = target_.get(); t && t->activeInHierarchy()) {
        Rect r = t->WorldRect();
        hole = {r.x - Padding, r.y - Padding, r.width + 2 * Padding, r.height + 2 * Padding};
    }
    float left = std::clamp(hole.x, screen.x, screen.x + screen.width);
    float right = std::clamp(hole.x + hole.width, screen.x, screen.x + screen.width);
    float bottom = std::clamp(hole.y, screen.y, screen.y + screen.height);
    float top = std::clamp(hole.y + hole.height, screen.y, screen.y + screen.height);
    const Rect pieces[] = {
        {screen.x, top, screen.width, screen.y + screen.height - top},   // Top
        {screen.x, screen.y, screen.width, bottom - screen.y},           // Bottom
        {screen.x, bottom, left - screen.x, top - bottom},               // Left
        {right, bottom, screen.x + screen.width - right, top - bottom},  // Right
    };
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    // The pieces are placed in the space of this object, whose origin is its own
    // rect's centre.
    Rect own = self.WorldRect();
    platform::Vector3 k = self.LossyScale();
    float sx = k.x != 0 ? k.x : 1, sy = k.y != 0 ? k.y : 1;
    platform::Vector2 origin = own.Center();
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = self.Find(names[i]);
        if (!piece) continue;
        auto& r = piece->rect();
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.pivot = {0, 0};
        r.anchoredPosition = {(pieces[i].x - origin.x) / sx, (pieces[i].y - origin.y) / sy};
        r.sizeDelta = {std::max(0.0f, pieces[i].width) / sx, std::max(0.0f, pieces[i].height) / sy};
        // An empty piece is switched off, so that no seam of pieces meeting edge to edge shows.
        piece->SetActive(pieces[i].width >= MinPiece && pieces[i].height >= MinPiece);
    }
}
