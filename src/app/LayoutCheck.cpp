#include "app/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unordered_map>

#include "camp/CampSmallPanels.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "shell/WindowsManager.h"
#include "tutorials/TutorialShade.h"
#include "world/LevelUpPanel.h"

using platform::GameObject;
using platform::Rect;
using Drawn = platform::Renderer::DrawnGraphic;

namespace {

constexpr float ScreenW = float(platform::Renderer::DesignWidth);
constexpr float ScreenH = float(platform::Renderer::DesignHeight);
// Rounding of rects and the antialiased edge of a glyph: a pixel past an edge is no finding.
constexpr float EdgeSlack = 2.0f;
// Two texts share fewer square pixels than this where only their line boxes' spare room meets.
constexpr float TextOverlapArea = 24.0f;
// A label closer than this to its button's side looks cut; above and below, a line's own leading
// already keeps its letters off the edge.
constexpr float ButtonInset = 8.0f;
constexpr float ButtonInsetY = 0.0f;
// From this opacity a picture over the whole screen leaves nothing below it readable.
constexpr float BackdropAlpha = 0.75f;
// A picture file or an emoji paints the middle of its box; its corners are often see-through.
constexpr float PictureInset = 0.2f;

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What of the graphic can show: its ink cut by the masks above it.
Rect Shown(const Drawn& d) { return d.clipped ? Intersect(d.ink, d.clip) : d.ink; }

bool IsWithin(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The window dimmer and the guides' shades darken what lies below them on purpose.
bool IsDimmer(const GameObject& o) {
    auto* manager = WindowsManager::instance.get();
    GameObject* backdrop = manager ? manager->Background() : nullptr;
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == backdrop) return true;
        if (p->GetComponent<TutorialShade>()) return true;
        if (p->name() == "Dim" || p->name() == "Shade") return true;
    }
    return false;
}

// The window an object belongs to (the innermost): a window, or a popup on a canvas of its own,
// covers what was drawn before it on purpose.
const GameObject* WindowOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p->CompareTag(WindowsManager::WindowsTag) || p->GetComponent<SearchWindow>() ||
            p->GetComponent<LevelUpPanel>())
            return p;
        auto* canvas = p->GetComponent<platform::Canvas>();
        if (canvas && canvas->overrideSorting && p->parent()) return p;  // a popup on a canvas of its own
    }
    return nullptr;
}

// The box an opaque picture paints, or an empty rect when it paints through.
Rect OpaqueBox(const Drawn& d) {
    auto* img = dynamic_cast<const platform::Image*>(d.graphic);
    if (!img || img->color.a < 0.9f) return {};
    Rect box = Shown(d);
    auto* sp = img->sprite.get();
    if (sp && sp->GetKind() != platform::Sprite::Kind::Shape) {
        box.x += box.width * PictureInset;
        box.y += box.height * PictureInset;
        box.width *= 1 - 2 * PictureInset;
        box.height *= 1 - 2 * PictureInset;
    }
    return box;
}

// The face of the button a label sits on: the drawn, visible picture of the nearest button above
// it (or of the rounded pill it sits on), or nullptr when there is none or it draws nothing.
const Rect* ButtonFaceOf(const GameObject& label, const std::vector<Drawn>& drawn) {
    for (const GameObject* p = label.parent(); p; p = p->parent()) {
        auto* b = p->GetComponent<platform::Button>();
        const platform::Graphic* face = b ? b->targetGraphic() : nullptr;
        // A pill or a badge drawn right behind its label counts as a face too.
        if (!b && p == label.parent())
            if (auto* img = p->GetComponent<platform::Image>();
                img && img->sprite && img->sprite->GetKind() == platform::Sprite::Kind::Shape &&
                img->sprite->Source() == "rounded")
                face = img;
        if (!face) continue;
        if (!face || face->color.a < 0.1f) return nullptr;
        for (const Drawn& d : drawn)
            if (d.graphic == face) return &d.box;
        return nullptr;
    }
    return nullptr;
}

bool IsActiveButton(const Drawn& d) {
    auto* b = d.graphic->gameObject().GetComponent<platform::Button>();
    return b && b->IsInteractable() && b->targetGraphic() == d.graphic;
}

bool HasText(const Drawn& d) {
    if (!d.isText || d.ink.width <= 0 || d.ink.height <= 0) return false;
    auto& t = static_cast<const platform::Text&>(*d.graphic);
    return t.VisibleText().find_first_not_of(" \n") != std::string::npos;
}

std::string Size(float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0fx%.0f", w, h);
    return buf;
}

std::string Box(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

}  // namespace

std::vector<LayoutFinding> LayoutCheck::Check(platform::Engine& engine) {
    std::vector<Drawn> drawn = platform::Renderer::DrawnUi(engine);
    size_t from = 0;
    // Where each graphic's window starts in the drawing order: a window opened over the screen
    // hides what was drawn before it.
    std::vector<size_t> windowStart(drawn.size(), 0);
    std::vector<const GameObject*> windowOf(drawn.size(), nullptr);
    std::unordered_map<const GameObject*, size_t> firstOf;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const GameObject& o = drawn[i].graphic->gameObject();
        if (IsDimmer(o)) from = i + 1;
        // A backdrop over the whole screen (a video card, a full-screen panel) hides what came before.
        if (auto* img = dynamic_cast<const platform::Image*>(drawn[i].graphic);
            img && img->color.a >= BackdropAlpha && !drawn[i].clipped && drawn[i].box.x <= 0 && drawn[i].box.y <= 0 &&
            drawn[i].box.x + drawn[i].box.width >= ScreenW && drawn[i].box.y + drawn[i].box.height >= ScreenH)
            from = std::max(from, i);
        windowOf[i] = WindowOf(o);
        if (windowOf[i]) windowStart[i] = firstOf.emplace(windowOf[i], i).first->second;
    }
    // True when `j` belongs to a window opened over `i`, which it may cover.
    auto windowOver = [&](size_t i, size_t j) {
        return windowOf[j] && windowStart[j] > i && !IsWithin(&drawn[i].graphic->gameObject(), windowOf[j]);
    };

    std::vector<LayoutFinding> found;
    auto add = [&](const Drawn& d, std::string kind, std::string detail) {
        found.push_back({std::move(kind), d.graphic->gameObject().Path(), std::move(detail)});
    };
    for (size_t i = from; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        const GameObject& object = d.graphic->gameObject();
        Rect shown = Shown(d);
        if (Area(shown) <= 0) continue;

        // Outside the screen; a backdrop or a strip of sky or ground across the whole width (or
        // height) of the screen is meant to run past its edges.
        bool backdrop = !d.isText && ((d.box.x <= 0 && d.box.x + d.box.width >= ScreenW) ||
                                      (d.box.y <= 0 && d.box.y + d.box.height >= ScreenH));
        if (!backdrop && (d.isText ? HasText(d) : true) &&
            (shown.x < -EdgeSlack || shown.y < -EdgeSlack || shown.x + shown.width > ScreenW + EdgeSlack ||
             shown.y + shown.height > ScreenH + EdgeSlack))
            add(d, "off-screen", Box(shown) + " leaves the 720x1280 screen");

        if (HasText(d)) {
            auto& t = static_cast<const platform::Text&>(*d.graphic);
            if (d.laidOut.x > d.rectSize.x + EdgeSlack || d.laidOut.y > d.rectSize.y + EdgeSlack)
                add(d, "overflow",
                    "\"" + t.VisibleText() + "\" needs " + Size(d.laidOut.x, d.laidOut.y) + " in a box of " +
                        Size(d.rectSize.x, d.rectSize.y));
            // A label laid out on a button's face keeps clear of the face's edge (a caption placed
            // across the edge, under a round button, is meant to stand out of it).
            const Rect* face = ButtonFaceOf(object, drawn);
            if (face && d.box.x >= face->x - 1 && d.box.y >= face->y - 1 &&
                d.box.x + d.box.width <= face->x + face->width + 1 &&
                d.box.y + d.box.height <= face->y + face->height + 1) {
                Rect inner{face->x + ButtonInset, face->y + ButtonInsetY, face->width - 2 * ButtonInset,
                           face->height - 2 * ButtonInsetY};
                if (shown.x < inner.x || shown.y < inner.y || shown.x + shown.width > inner.x + inner.width ||
                    shown.y + shown.height > inner.y + inner.height)
                    add(d, "overflow",
                        "\"" + t.VisibleText() + "\" " + Box(shown) + " touches the edge of its button " + Box(*face));
            }
            if (d.drawnFontSize > 0 && d.drawnFontSize + 0.01f < MinFontSize)
                add(d, "small-text",
                    "\"" + t.VisibleText() + "\" drawn at " + std::to_string(int(d.drawnFontSize)) + " px");
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& e = drawn[j];
                if (!HasText(e) || IsWithin(&e.graphic->gameObject(), &object) || windowOver(i, j)) continue;
                Rect both = Intersect(shown, Shown(e));
                if (Area(both) < TextOverlapArea) continue;
                // A picture drawn between the two that hides the first one's part is no text over text.
                bool hidden = false;
                for (size_t k = i + 1; k < j && !hidden; ++k)
                    hidden = Area(Intersect(OpaqueBox(drawn[k]), both)) >= Area(both) * 0.5f;
                if (!hidden)
                    add(d, "text-over-text", "\"" + t.VisibleText() + "\" under " + e.graphic->gameObject().Path());
            }
        }

        if (HasText(d) || IsActiveButton(d)) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& e = drawn[j];
                const GameObject& over = e.graphic->gameObject();
                if (IsWithin(&over, &object) || IsDimmer(over) || windowOver(i, j)) continue;
                Rect cover = Intersect(OpaqueBox(e), shown);
                if (Area(cover) >= Area(shown) * CoveredShare) {
                    add(d, "covered", "by " + over.Path() + " " + Box(cover));
                    break;
                }
            }
        }
    }
    return found;
}

void LayoutCheck::RegisterScriptCommand() {
    platform::ScriptDriver::AddCommand(
        "layout-check", [](platform::ScriptDriver& driver, const std::vector<std::string>& args) -> std::string {
            (void)driver;
            auto* engine = platform::Engine::TryGet();
            if (!engine) return "layout-check: no engine";
            std::string window = args.empty() ? "-" : args[0];
            std::string scene = platform::SceneManager::ActiveSceneName();
            std::string lang(Localizator::LanguageCode(Localizator::activeLanguage));
            auto found = Check(*engine);
            for (auto& f : found)
                std::cout << "layout: " << scene << " | " << window << " | " << lang << " | " << f.kind << " | "
                          << f.path << " | " << f.detail << "\n";
            std::cout.flush();
            if (found.empty()) return "";
            return "layout-check: " + std::to_string(found.size()) + " findings in " + scene + " / " + window;
        });
}
