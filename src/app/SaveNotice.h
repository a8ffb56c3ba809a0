// SaveNotice: tells the player once, in a small strip over every scene, that progress is not
// reaching the disk (a store that could not be opened and runs in memory, or saving that fails).
// It watches the save store only; the store itself keeps retrying and never writes elsewhere.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class SaveNotice : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Engine/SaveNotice";
    static constexpr const char* InMemoryKey = "Engine.SaveNotice.InMemory";
    static constexpr const char* FailingKey = "Engine.SaveNotice.Failing";
    // Real seconds the strip stays up: long enough to read, short enough not to cover play.
    static constexpr double ShowSeconds = 6.0;

    // Puts the watcher in the long-lived scene of the running engine (once).
    static void Install();

    void Update() override;

private:
    void Show(const char* key);

    bool shownInMemory_ = false;
    bool shownFailing_ = false;
    platform::Ref<platform::GameObject> strip_;
    double hideAt_ = 0;
};
