// Small components for engine tests: each writes what happened to it into a shared journal.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Routine.h"

namespace enginetest {

// A static local of an inline function is one object for the whole program, so every source file
// that includes this header writes to the same list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public platform::Component {
public:
    std::string label = "r";
    bool destroySelfInAwake = false;
    void Deserialize(const platform::Fields& f) override { f.Get("label", label); f.Get("destroySelfInAwake", destroySelfInAwake); }
    void Awake() override {
        Note("Awake");
        if (destroySelfInAwake) platform::Destroy(&gameObject());
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Writes only the first call; otherwise each extra frame would add a line, and exact
    // comparisons would depend on the number of frames run.
    void Update() override {
        if (!updated_) Note("Update");
        updated_ = true;
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Reads label at the moment of the call, so a new label renames later lines only.
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }

private:
    bool updated_ = false;
};

inline void RegisterTestComponents() {
    platform::ComponentRegistry::Register<Recorder>("Recorder");
}

}  // namespace enginetest
