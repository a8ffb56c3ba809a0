// LayoutCheck: reads the laid-out UI of the current frame, as the renderer would draw it, and
// names what a player could not read or reach: a button or text that a later-drawn opaque picture
// covers, a picture or text outside the 720 x 1280 design screen, a text whose laid-out lines need
// more than its box or whose letters are drawn smaller than MinFontSize, a text drawn over another.
// The window dimmer and a guide's shade are meant to cover what lies below them: only what is drawn
// after the last of them is checked. It never changes the scene.
#pragma once
#include <string>
#include <vector>

namespace platform {
class Engine;
}

struct LayoutFinding {
    std::string kind;    // "covered", "off-screen", "overflow", "small-text", "text-over-text"
    std::string path;    // the object, as `dump tree` names it
    std::string detail;  // what it meets, with sizes in design pixels
};

class LayoutCheck {
public:
    static constexpr float MinFontSize = 14.0f;
    // A covered share of an element at or above this counts; a badge over a corner does not.
    static constexpr float CoveredShare = 0.2f;

    static std::vector<LayoutFinding> Check(platform::Engine& engine);
    // The script command `layout-check [WINDOW]`: prints every finding of the current frame as
    // "layout: SCENE | WINDOW | LANGUAGE | KIND | PATH | DETAIL" and fails when there is one.
    static void RegisterScriptCommand();
};
