#include "tutorials/TutorialScriptCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/ScriptDriver.h"
#include "tutorials/TutorialStepEngine.h"

using platform::GameObject;
using platform::ScriptDriver;

namespace {

// Frames a tap is given to land before the next line runs, as after `tap`.
constexpr int SettleFrames = 10;
// How far (design pixels) a pointer may stand from the edge of what it points at.
constexpr float PointerReach = 160;

std::string Describe(TutorialStepEngine* guide) {
    return guide->gameObject().name() + " step " + std::to_string(guide->CurrentStep());
}

std::string DescribeAll(const std::vector<TutorialStepEngine*>& guides) {
    std::string out;
    for (auto* g : guides) out += (out.empty() ? "" : ", ") + Describe(g);
    return out;
}

platform::Rect ScreenRect() {
    return {0, 0, float(platform::Device::ScreenWidth()), float(platform::Device::ScreenHeight())};
}

bool Inside(const platform::Rect& outer, const platform::Rect& inner) {
    constexpr float Slack = 1;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

float Gap(const platform::Rect& a, const platform::Rect& b) {
    float dx = std::max({0.0f, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    float dy = std::max({0.0f, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    return std::max(dx, dy);
}

// A UI pointer must stand wholly on the screen, near the object its step names.
std::string CheckPointer(TutorialStepEngine* guide, GameObject* target) {
    GameObject* pointer = guide->_InstantiatedPointer.get();
    if (!pointer || !pointer->activeInHierarchy() || !pointer->IsUI()) return "";
    platform::Rect p = pointer->WorldRect();
    if (!Inside(ScreenRect(), p)) {
        char where[96];
        std::snprintf(where, sizeof where, " (%.0f, %.0f, %.0f x %.0f)", p.x, p.y, p.width, p.height);
        return Describe(guide) + ": the pointer stands outside the screen" + where;
    }
    if (target && target->IsUI() && Gap(p, target->WorldRect()) > PointerReach)
        return Describe(guide) + ": the pointer stands away from " + target->Path();
    return "";
}

// Where `guide-tap` taps: the one frame's text when its step goes on by a tap on it, else the
// object its pointer shows; "" with the point, or what is wrong.
std::string GuidePoint(bool pointerOnly, platform::Vector2& at, std::string& what) {
    auto shown = TutorialStepEngine::ShownFrames();
    if (shown.empty()) return "no guide frame is shown";
    if (shown.size() > 1) return std::to_string(shown.size()) + " guide frames are shown: " + DescribeAll(shown);
    TutorialStepEngine* guide = shown.front();
    GameObject* target = guide->FrameTarget();
    if (pointerOnly && (!guide->_InstantiatedPointer || !target)) return Describe(guide) + " shows no pointer";
    if (guide->WaitsForTextTap() && !pointerOnly) {
        GameObject* panel = guide->_InstantiatedPanel.get();
        GameObject* text = panel->Find("Text");
        at = ScriptDriver::ScreenCentre(text ? text : panel);
        what = Describe(guide) + ": its text";
        return "";
    }
    if (!target || !target->activeInHierarchy())
        return Describe(guide) + " waits for something else than a tap (no target on the screen)";
    std::string pointer = CheckPointer(guide, target);
    if (!pointer.empty()) return pointer;
    at = ScriptDriver::ScreenCentre(target);
    what = Describe(guide) + ": " + target->Path();
    return "";
}

// `guide-where`: prints where `guide-tap` would tap, for a check that taps through the window.
std::string GuideWhere(ScriptDriver&, const std::vector<std::string>& args) {
    if (!args.empty()) return "usage: guide-where";
    platform::Vector2 at;
    std::string what;
    std::string failure = GuidePoint(false, at, what);
    if (!failure.empty()) return failure;
    std::cout << "where " << at.x << " " << at.y << " " << what << std::endl;
    return "";
}

// `guide-tap`: taps what the one guide frame on the screen asks for, as a player would: its
// text when the step goes on by a tap on it, else the object the pointer shows. `guide-tap
// pointer` taps the object the pointer shows even on a step that goes on by its text.
std::string GuideTap(ScriptDriver& driver, const std::vector<std::string>& args) {
    bool pointerOnly = args.size() == 1 && args[0] == "pointer";
    if (!args.empty() && !pointerOnly) return "usage: guide-tap [pointer]";
    platform::Vector2 at;
    std::string what;
    std::string failure = GuidePoint(pointerOnly, at, what);
    if (!failure.empty()) return failure;
    std::cout << "guide-tap: " << what << "\n";
    driver.TapAt(at);
    driver.Frames(SettleFrames);
    return "";
}

// `guide-follow`: `guide-tap` again and again while a guide frame asks for a tap, until no frame
// is shown or the shown step waits for something else (a level to be played, a timer). A tap that
// leaves the same step on the screen fails: the guide is stuck.
constexpr int FollowLimit = 60;
constexpr int StuckTaps = 3;

std::string GuideFollow(ScriptDriver& driver, const std::vector<std::string>& args) {
    if (!args.empty()) return "usage: guide-follow";
    int repeats = 0;
    for (int taps = 0; taps < FollowLimit; ++taps) {
        auto shown = TutorialStepEngine::ShownFrames();
        if (shown.empty()) return "";
        if (shown.size() > 1) return std::to_string(shown.size()) + " guide frames are shown: " + DescribeAll(shown);
        TutorialStepEngine* guide = shown.front();
        GameObject* target = guide->FrameTarget();
        if (!guide->WaitsForTextTap() && !target) return "";  // it waits for something else
        if (!guide->WaitsForTextTap() && !target->activeInHierarchy())
            return Describe(guide) + " points at " + target->Path() + ", which is not on the screen";
        const std::string before = Describe(guide);
        std::string failure = GuideTap(driver, {});
        if (!failure.empty()) return failure;
        auto after = TutorialStepEngine::ShownFrames();
        bool same = after.size() == 1 && Describe(after.front()) == before;
        repeats = same ? repeats + 1 : 0;
        if (repeats >= StuckTaps) return before + ": " + std::to_string(StuckTaps) + " taps did not take the guide on";
    }
    return "more than " + std::to_string(FollowLimit) + " guide steps in a row";
}

// `expect guides-at-most N`: no more than N guide frames are on the screen.
std::string ExpectGuidesAtMost(ScriptDriver&, const std::vector<std::string>& args) {
    char* end = nullptr;
    long n = args.size() == 1 ? std::strtol(args[0].c_str(), &end, 10) : -1;
    if (args.size() != 1 || !end || *end != '\0' || n < 0) return "usage: expect guides-at-most N";
    auto shown = TutorialStepEngine::ShownFrames();
    if (long(shown.size()) <= n) return "";
    return std::to_string(shown.size()) + " guide frames are shown: " + DescribeAll(shown);
}

}  // namespace

void RegisterTutorialScriptCommands() {
    ScriptDriver::AddCommand("guide-tap", GuideTap);
    ScriptDriver::AddCommand("guide-follow", GuideFollow);
    ScriptDriver::AddCommand("guide-where", GuideWhere);
    ScriptDriver::AddCommand("expect guides-at-most", ExpectGuidesAtMost);
}
