// Counts heap allocations of the whole test binary while a probe is open, to show that the
// lookups the start screen makes every frame allocate nothing once the tables exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "localization/Localizator.h"
#include "localization/LocalizedText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace {
int allocations = 0;
bool counting = false;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class AllocationProbe {
public:
    AllocationProbe() {
        allocations = 0;
        counting = true;
    }
    ~AllocationProbe() { counting = false; }
    int Count() const { return allocations; }
};

// A language's table is built by the first lookup in that language; every one after it is free.
TEST(Allocations, LookupsAllocateNothingAfterTheFirstUse) {
    Localizator::GetTextValue("Common.Yes");
    Localizator::GetTextValueForLanguage("Common.Yes", Localizator::Language::Polish);
    AllocationProbe probe;
    for (int i = 0; i < 100; ++i) {
        Localizator::GetTextValue("Startscreen.Settings.CleanUpProgress");
        Localizator::GetTextValueForLanguage("Tasks.DescriptionText.2.10", Localizator::Language::Polish);
    }
    EXPECT_EQ(probe.Count(), 0);
}

TEST(Allocations, StartScreenLabelAllocatesNothingPerFrameOnceShown) {
    platform::Engine engine{platform::EngineOptions{}};
    engine.ActiveScene().name = "Start";
    Localizator::ChangeLanguage(static_cast<int>(Localizator::Language::German));
    platform::GameObject* o = engine.CreateObject("Label");
    o->AddComponent<platform::Text>();
    auto* label = o->AddComponent<LocalizedText>();
    label->key = "Startscreen.Settings.CleanUpProgress";
    label->ToUpperCase = true;
    label->Update();
    AllocationProbe probe;
    for (int i = 0; i < 100; ++i) label->Update();
    EXPECT_EQ(probe.Count(), 0);
    EXPECT_EQ(o->GetComponent<platform::Text>()->GetText(), "FORTSCHRITT ZURÜCKSETZEN");
}

}  // namespace
