// SaveNotice: tells the player, in a small strip over every scene, that progress is not reaching
// the disk and why (a full disk, a read-only folder or file, something else in the store's place),
// and that a save that could not be read was kept aside, naming where. It watches the save store
// only; the store itself keeps retrying and never writes elsewhere.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
enum class SaveProblem;
}

class SaveNotice : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Engine/SaveNotice";
    static constexpr const char* InMemoryKey = "Engine.SaveNotice.InMemory";
    static constexpr const char* FailingKey = "Engine.SaveNotice.Failing";  // the disk is full
    static constexpr const char* ReadOnlyFolderKey = "Engine.SaveNotice.ReadOnlyFolder";
    static constexpr const char* ReadOnlyFileKey = "Engine.SaveNotice.ReadOnlyFile";
    static constexpr const char* NotAFileKey = "Engine.SaveNotice.NotAFile";
    static constexpr const char* MovedAsideKey = "Engine.SaveNotice.MovedAside";
    static constexpr const char* UnwritableKey = "Engine.SaveNotice.Unwritable";
    // Real seconds the strip stays up: long enough to read, short enough not to cover play.
    static constexpr double ShowSeconds = 6.0;

    // Puts the watcher in the long-lived scene of the running engine (once).
    static void Install();

    void Update() override;

private:
    void Show(const char* key, const std::string& where);

    bool shownMovedAside_ = false;
    unsigned shownProblems_ = 0;  // one bit per SaveProblem told this session
    platform::Ref<platform::GameObject> strip_;
    double hideAt_ = 0;
};
