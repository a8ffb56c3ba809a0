// ScriptDriver: plays the game from a text file, one command a line ("#" starts a comment), for
// end-to-end tests and checks outside the project. It drives the real input path and reports the
// first failed `expect` with its line and what it saw. Game subsystems add their own commands
// (a level's `swap`, the video stand-in's `ads`) through AddCommand.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Vector.h"

namespace platform {

class Engine;
class GameObject;

class ScriptDriver {
public:
    // A command gets its arguments (quoted ones unquoted) and returns "" on success or what failed.
    using Command = std::function<std::string(ScriptDriver&, const std::vector<std::string>& args)>;

    explicit ScriptDriver(Engine& engine);
    // Runs the script; 0 when every line held, 1 on the first failure (written to stderr).
    int RunFile(const std::string& path);
    int RunText(const std::string& text, const std::string& name = "script");

    static void AddCommand(const std::string& name, Command command);
    static bool HasCommand(const std::string& name);

    // Helpers for commands.
    void Frames(int n);
    void TapAt(Vector2 screen);
    void DragBetween(Vector2 from, Vector2 to);
    // Screen point (design pixels, y up) at the centre of an object: its rect for UI, its
    // world position through the camera otherwise.
    static Vector2 ScreenCentre(GameObject* object);
    static GameObject* ObjectAtPath(const std::string& path);
    // Visible texts of the active scene, topmost last.
    static std::vector<std::pair<GameObject*, std::string>> VisibleTexts();
    static std::string DumpTree();
    static std::vector<std::string> Split(const std::string& line, std::string* error);
    bool QuitRequested() const { return quit_; }
    // World position to screen point; the renderer's camera replaces the default.
    static std::function<Vector2(Vector3)> WorldToScreen;

private:
    Engine& engine_;
    bool quit_ = false;
    std::string RunLine(const std::vector<std::string>& words);
};

}  // namespace platform
