/*
 * Plays a script against a running engine: the text is cut into lines, Split turns a line into
 * words, and RunLine acts on them and answers with an empty string or the reason for failure,
 * which ends the run. Commands that imitate a player queue events in Input and then run engine
 * frames themselves, so script and game advance in lockstep on one thread. Words that RunLine does
 * not know are looked up in a process-wide table filled by AddCommand, which must therefore happen
 * before the script reaches them.
 */
#include "platform/ScriptDriver.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Frames a drag takes from press to release, so that drag thresholds and handlers see motion.
constexpr int DragSteps = 8;
// Upper bound of frames one `wait` may run, so a typo like `wait 99999999` cannot hang CI.
constexpr double MaxWaitSeconds = 24 * 3600;
// The same day of frames at 60 a second for `frames`.
constexpr double MaxFrames = MaxWaitSeconds * 60;

// Being a local static, the table is built on first use, so commands can be registered even during
// static initialisation.
std::map<std::string, ScriptDriver::Command>& Commands() {
    static std::map<std::string, ScriptDriver::Command> commands;
    return commands;
}

// The whole word must be a finite number: "1e3" passes, while "5s", "", "inf" and the overflowing
// "1e999" fail. On failure out may still have been changed.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// The found flag tells a stored empty string from a missing key, since both return "". Floats are
// printed with six significant digits, so a stored 0.1f reads "0.1".
std::string PrefValueText(const std::string& key, bool& found) {
    found = false;
    for (auto& e : PlayerPrefs::Store().All()) {
        if (e.key != key) continue;
        found = true;
        switch (e.type) {
            case PrefType::Int: return std::to_string(e.intValue);
            case PrefType::Float: {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%g", e.floatValue);
                return buf;
            }
            case PrefType::String: return e.stringValue;
        }
    }
    return "";
}

// An active object without a Graphic counts as visible; with one, the Graphic decides.
bool Visible(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* g = o->GetComponent<Graphic>()) return g->Visible();
    return true;
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {}

std::function<Vector2(Vector3)> ScriptDriver::WorldToScreen = [](Vector3 world) { return Camera::WorldToScreen(world); };

// Registering a name again replaces its command. RunLine tries its built-in words first, so a
// command registered as "tap" would not be reached.
void ScriptDriver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }
bool ScriptDriver::HasCommand(const std::string& name) { return Commands().count(name) > 0; }

// Stops early once the engine is asked to quit; zero or a negative count runs nothing.
void ScriptDriver::Frames(int n) {
    for (int i = 0; i < n && !engine_.QuitRequested(); ++i) engine_.Frame();
}

// The press gets a frame of its own before the release is queued, and two more frames let the game
// react, so a tap takes three frames.
void ScriptDriver::TapAt(Vector2 screen) {
    Input::PushPointer(PointerEvent::Type::Down, screen);
    Frames(1);
    Input::PushPointer(PointerEvent::Type::Up, screen);
    Frames(2);
}

// The last step has a factor of 8/8, so the pointer reaches the target before it is released
// there. From x = 0 to x = 80 the moves land on 10, 20 and so on up to 80. The whole drag takes 1
// + 8 + 2 = 11 frames.
void ScriptDriver::DragBetween(Vector2 from, Vector2 to) {
    Input::PushPointer(PointerEvent::Type::Down, from);
    Frames(1);
    for (int i = 1; i <= DragSteps; ++i) {
        Input::PushPointer(PointerEvent::Type::Move, Vector2::Lerp(from, to, static_cast<float>(i) / DragSteps));
        Frames(1);
    }
    Input::PushPointer(PointerEvent::Type::Up, to);
    Frames(2);
}

// The object must not be null; RunLine checks that before calling.
Vector2 ScriptDriver::ScreenCentre(GameObject* object) {
    if (object->IsUI()) return object->WorldRect().Center();
    return WorldToScreen(object->Position());
}

GameObject* ScriptDriver::ObjectAtPath(const std::string& path) { return Engine::Get().ObjectAtPath(path); }

std::vector<std::pair<GameObject*, std::string>> ScriptDriver::VisibleTexts() {
    // Canvases in draw order, texts in hierarchy order within each: the last entry is topmost.
    std::vector<std::pair<int, std::pair<GameObject*, std::string>>> found;
    // The counter runs across all canvases, and the key puts the sorting order above it: the
    // fourth text found, on a canvas of order 2, gets 2000003 and so follows the texts of order 1.
    // This holds while there are fewer than a million texts. A text outside a canvas sorts as
    // order 0.
    int order = 0;
    Engine::Get().VisitAll(false, [&](GameObject* o) {
        for (auto& c : o->Components()) {
            auto* t = dynamic_cast<Text*>(c.get());
            if (!t || !t->IsAlive() || !t->Visible()) continue;
            Canvas* canvas = o->GetComponentInParent<Canvas>();
            int sorting = canvas ? canvas->EffectiveSortingOrder() : 0;
            found.push_back({sorting * 1000000 + order++, {o, t->VisibleText()}});
        }
    });
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::pair<GameObject*, std::string>> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

// Writes one line per object, for the active scene and then the long-lived one. "parent-inactive"
// means the object's own flag is on but an ancestor is off; "inactive" means its own flag is off.
std::string ScriptDriver::DumpTree() {
    std::ostringstream out;
    Engine& e = Engine::Get();
    for (SceneRecord* scene : {&e.ActiveScene(), &e.LongLivedScene()})
        for (GameObject* root : scene->roots)
            root->Visit(true, [&](GameObject* o) {
                out << o->Path() << " [" << (o->activeInHierarchy() ? "active" : (o->activeSelf() ? "parent-inactive" : "inactive"))
                    << "]";
                for (auto& c : o->Components()) {
                    if (!c->IsAlive()) continue;
                    out << " " << c->TypeName() << (c->enabled() ? "" : "(off)");
                }
                if (auto* t = o->GetComponent<Text>()) out << " text=\"" << t->VisibleText() << "\"";
                out << "\n";
            });
    return out.str();
}

// Quotes may start in the middle of a word, so a"b c" is the single word "ab c". hadQuotes
// remembers that a word had quotes, which keeps "" as an empty argument: set-pref string name ""
// gives four words. A carriage return outside quotes separates words like a space, so scripts with
// Windows line ends work.
std::vector<std::string> ScriptDriver::Split(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    std::string current;
    bool inQuotes = false, hadQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // Inside quotes a backslash escapes a quote or another backslash; before other
            // characters it is kept as it stands. Outside quotes it has no special meaning.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            hadQuotes = true;
        } else if (c == '#' && current.empty() && !hadQuotes) {
            // A # opens a comment only where a word would begin, so level#2 stays one word.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (!current.empty() || hadQuotes) words.push_back(current);
            current.clear();
            hadQuotes = false;
        } else {
            current += c;
        }
    }
    // The unfinished word is still returned, so the caller has to look at the error before using
    // the words.
    if (inQuotes && error) *error = "unterminated quote";
    if (!current.empty() || hadQuotes) words.push_back(current);
    return words;
}

int ScriptDriver::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read the script\n";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), path);
}

// Blank and comment lines are counted but not run, so reported numbers match the file. A line with
// a quoting error is reported without being run.
int ScriptDriver::RunText(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string error;
        auto words = Split(line, &error);
        std::string failure = error.empty() ? (words.empty() ? "" : RunLine(words)) : error;
        if (!failure.empty()) {
            std::cerr << name << ":" << number << ": " << line << "\n  " << failure << "\n";
            return 1;
        }
        // Quitting is a normal end: the remaining lines are skipped and the result is still 0.
        // quit_ is not cleared here, so another run on the same driver would stop after its first
        // line.
        if (quit_ || engine_.QuitRequested()) break;
    }
    return 0;
}

// Needs at least one word, which RunText ensures. need(n) counts the arguments without the command
// word.
std::string ScriptDriver::RunLine(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto need = [&](size_t n) { return w.size() == n + 1; };
    auto usage = [&](const char* form) { return std::string("usage: ") + form; };
    double number = 0;

    if (cmd == "frames") {
        if (!need(1) || !ParseNumber(w[1], number) || number < 0 || number != std::floor(number))
            return usage("frames N");
        // The limit is tested before the cast because converting a double outside the int range is
        // undefined; MaxFrames is 5184000, well within it.
        if (number > MaxFrames) return "frames: at most " + std::to_string(static_cast<long long>(MaxFrames)) + " at once";
        Frames(static_cast<int>(number));
        return "";
    }
    if (cmd == "wait") {
        if (!need(1) || !ParseNumber(w[1], number) || number < 0 || number > MaxWaitSeconds) return usage("wait SECONDS");
        // Time is the engine's own realtime, so the wait is a run of frames and not a sleep. The
        // small slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
        // without it "wait 1" would run an eleventh frame.
        double until = engine_.realtime + number;
        while (engine_.realtime + 1e-9 < until && !engine_.QuitRequested()) engine_.Frame();
        return "";
    }
    if (cmd == "clock") {
        // The sign is required, so "clock 60" is refused rather than taken for a time to set.
        // need(1) must come first, as it guarantees that w[1] exists; an empty argument fails the
        // sign test.
        if (!need(1) || (w[1][0] != '+' && w[1][0] != '-') || !ParseNumber(w[1], number)) return usage("clock +S | clock -S");
        if (!Clock::Shift(number)) return "clock: the jump must keep the date within the years 1 to 9999";
        return "";
    }
    if (cmd == "pause" || cmd == "resume") {
        if (!need(0)) return usage(cmd.c_str());
        engine_.Pause(cmd == "pause");
        return "";
    }
    if (cmd == "quit") {
        // This ends the script but does not ask the engine to quit; the driver's owner can read it
        // through QuitRequested().
        quit_ = true;
        return "";
    }
    if (cmd == "tap") {
        if (!need(1)) return usage("tap PATH");
        GameObject* o = ObjectAtPath(w[1]);
        if (!o) return "no object at " + w[1];
        if (!o->activeInHierarchy()) return w[1] + " is not active";
        // The tap is a pointer event at the object's centre, not a call on the object, so it
        // passes through the game's normal input handling.
        TapAt(ScreenCentre(o));
        return "";
    }
    if (cmd == "tap-text") {
        if (!need(1)) return usage("tap-text \"TEXT\"");
        auto texts = VisibleTexts();
        // Searching from the back takes the topmost match: if a dialog and the screen beneath it
        // both show "OK", the dialog's is tapped. The text must match in full.
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->second == w[1]) {
                TapAt(ScreenCentre(it->first));
                return "";
            }
        return "no visible element shows \"" + w[1] + "\"";
    }
    // For a check that plays through real window events: where an object stands (design pixels,
    // y up), and a wait for a pointer to be released over the window.
    if (cmd == "where") {
        if (!need(1)) return usage("where PATH");
        GameObject* o = ObjectAtPath(w[1]);
        if (!o) return "no object at " + w[1];
        if (!o->activeInHierarchy()) return w[1] + " is not active";
        Vector2 c = ScreenCentre(o);
        // endl flushes, so a program reading the output through a pipe gets the point at once.
        std::cout << "where " << c.x << " " << c.y << std::endl;
        return "";
    }
    if (cmd == "await-pointer-up") {
        double seconds = 30;
        if (w.size() > 2 || (w.size() == 2 && (!ParseNumber(w[1], seconds) || seconds <= 0 || seconds > 600)))
            return usage("await-pointer-up [SECONDS]");
        double until = engine_.realtime + seconds;
        while (engine_.realtime < until && !engine_.QuitRequested()) {
            // The frame runs before the check because the flag describes the frame just played; a
            // release left over from before the command does not count unless this frame delivers
            // it.
            engine_.Frame();
            if (Input::PointerUpThisFrame()) return "";
        }
        return std::string("no pointer was released within ") + (w.size() == 2 ? w[1] : std::string("30")) + " s";
    }
    if (cmd == "drag") {
        if (!need(2)) return usage("drag PATH PATH");
        GameObject* a = ObjectAtPath(w[1]);
        GameObject* b = ObjectAtPath(w[2]);
        if (!a) return "no object at " + w[1];
        if (!b) return "no object at " + w[2];
        // Both centres are taken before the press, so the drag does not follow a target that moves
        // in the meantime.
        DragBetween(ScreenCentre(a), ScreenCentre(b));
        return "";
    }
    if (cmd == "key") {
        if (!need(1) || w[1] != "back") return usage("key back");
        Input::PushBackKey();
        Frames(1);
        return "";
    }
    if (cmd == "set-pref") {
        if (!need(3)) return usage("set-pref int|float|string KEY VALUE");
        if (w[1] == "int") {
            if (!ParseNumber(w[3], number) || number != std::floor(number)) return "not a whole number: " + w[3];
            // Checked before the cast, which would be undefined out of range: 2147483647 is
            // stored, 2147483648 is refused.
            if (number < INT_MIN || number > INT_MAX) return "out of the int range: " + w[3];
            PlayerPrefs::SetInt(w[2], static_cast<int>(number));
        } else if (w[1] == "float") {
            if (!ParseNumber(w[3], number)) return "not a number: " + w[3];
            // A finite double can still be too large for a float, such as 1e39.
            if (std::fabs(number) > FLT_MAX) return "out of the float range: " + w[3];
            PlayerPrefs::SetFloat(w[2], static_cast<float>(number));
        } else if (w[1] == "string") {
            PlayerPrefs::SetString(w[2], w[3]);
        } else {
            return usage("set-pref int|float|string KEY VALUE");
        }
        return "";
    }
    if (cmd == "expect") {
        // The window's frame, drawn from its kept layer, is the frame drawn whole.
        if (w.size() == 2 && w[1] == "window-frame-whole") return engine_.GetBackend().CompareWindowFrameToWhole(engine_);
        // From here on w[1] and w[2] exist. The checks below also test their argument count, so a
        // wrong count falls through to the registered commands and then to the usage text.
        if (w.size() < 3) return usage("expect scene|text|visible|hidden|absent|pref|window-frame-whole ...");
        const std::string& what = w[1];
        if (what == "scene" && need(2)) {
            std::string active = SceneManager::ActiveSceneName();
            return active == w[2] ? "" : "the active scene is \"" + active + "\"";
        }
        if (what == "text" && need(2)) {
            auto texts = VisibleTexts();
            for (auto& t : texts)
                if (t.second == w[2]) return "";
            // The failure lists the texts that were visible, so a misspelt or changed label can be
            // recognised from the log alone.
            std::string seen;
            for (auto& t : texts) seen += (seen.empty() ? "\"" : ", \"") + t.second + "\"";
            return "no visible text \"" + w[2] + "\"; visible: " + (seen.empty() ? "none" : seen);
        }
        if ((what == "visible" || what == "hidden" || what == "absent") && need(2)) {
            GameObject* o = ObjectAtPath(w[2]);
            // "hidden" names an object that is there but not shown: a path that names nothing is a
            // typo as often as not, so it fails; "absent" is the check that nothing is there.
            if (what == "absent") return o ? "an object is at " + w[2] : "";
            if (!o) return "no object at " + w[2];
            bool visible = Visible(o);
            if (what == "visible") return visible ? "" : w[2] + " is hidden";
            return visible ? w[2] + " is visible" : "";
        }
        if (what == "pref" && need(3)) {
            bool found = false;
            std::string value = PrefValueText(w[2], found);
            if (!found) return "no stored key " + w[2];
            double a = 0, b = 0;
            // Equal text passes first; otherwise two numbers pass when they differ by less than
            // 0.0001, so a stored 0.5 satisfies "0.50" and an int 3 satisfies "3.0". The tolerance
            // is absolute, whatever the size of the values.
            if (value == w[3] || (ParseNumber(value, a) && ParseNumber(w[3], b) && std::fabs(a - b) < 1e-4)) return "";
            return w[2] + " is \"" + value + "\"";
        }
        // The game's own checks ("expect guides-at-most N") are commands named after their word.
        auto game = Commands().find("expect " + what);
        // The check's own word is part of the key, and the arguments start after it: "expect
        // guides-at-most 3" looks up "expect guides-at-most" and passes just "3".
        if (game != Commands().end()) return game->second(*this, std::vector<std::string>(w.begin() + 2, w.end()));
        return usage("expect scene NAME | text \"TEXT\" | visible PATH | hidden PATH | absent PATH | pref KEY VALUE");
    }
    if (cmd == "screenshot") {
        if (!need(1)) return usage("screenshot FILE.png");
        return engine_.GetBackend().Screenshot(engine_, w[1]) ? "" : "could not write " + w[1];
    }
    // "dump tree" is the engine's own; other dumps (a level's board) come from the game's commands.
    if (cmd == "dump" && !(w.size() >= 2 && w[1] != "tree" && Commands().count(cmd))) {
        // Plain "dump" and "dump tree" with extra words end here with the usage. "dump board" gets
        // here only if no "dump" command is registered; otherwise it goes on to the lookup below.
        if (!need(1) || w[1] != "tree") return usage("dump tree");
        std::cout << DumpTree() << std::flush;
        return "";
    }
    auto it = Commands().find(cmd);
    // The command receives this driver, so it can run frames and send taps itself, and its answer
    // is returned unchanged as the line's result.
    if (it != Commands().end()) return it->second(*this, std::vector<std::string>(w.begin() + 1, w.end()));
    return "unknown command \"" + cmd + "\"";
}

}  // namespace platform
