// The step lists the game ships: each loads, the lists others count on are long enough, every text
// they show exists in all seven languages, and a malformed list is refused with its place named.
#include <filesystem>

#include "TutorialTestSupport.h"
#include "localization/Localizator.h"
#include "tutorials/TutorialStepList.h"

using namespace tutorialtest;
using tutorials::TutorialStepList;

namespace {

class TutorialData : public TutorialTest {};

TEST_F(TutorialData, EveryShippedListLoadsAndItsTextsExistInEveryLanguage) {
    int lists = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::string(VELTRANA_ASSETS_DIR) + "/tutorials")) {
        std::string name = entry.path().stem().string();
        std::string error;
        auto steps = TutorialStepList::Load(name, &error);
        ASSERT_TRUE(steps) << error;
        ++lists;
        for (size_t i = 0; i < steps->size(); ++i) {
            const auto& s = (*steps)[i];
            if (!s.HavePanel) continue;
            for (int lang = 0; lang < Localizator::LanguageCount; ++lang)
                EXPECT_FALSE(
                    Localizator::GetTextValueForLanguage(s.TextMark, static_cast<Localizator::Language>(lang)).empty())
                    << name << " step " << i + 1 << " " << s.TextMark << " language " << lang;
        }
    }
    EXPECT_EQ(lists, 13);
    // Continue counts on step 24 of the main tutorial and the beach's gates on its step 6.
    EXPECT_GE(TutorialStepList::Load("Main")->size(), 25u);
    EXPECT_GE(TutorialStepList::Load("Beach")->size(), 7u);
}

TEST_F(TutorialData, AMalformedListIsRefusedWithItsPlaceNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c :
         {Case{R"({"steps": [{"text": "A"}, {"side": "Sideways"}]})",
               "t.json: steps[1]: side: unknown value \"Sideways\""},
          Case{R"({"steps": [{"text": "A"}, {"offset": "far"}]})", "t.json: steps[1]: offset: expected a number"},
          Case{R"({"steps": [{"complete": "target"}, {}]})",
               "t.json: steps[0]: complete: a step completed by its target needs a target"},
          Case{R"({"steps": [{"targte": "Canvas/Go"}, {}]})", "t.json: steps[0]: targte: unknown field"},
          Case{R"({"defaults": {"speed": -1}, "steps": [{}, {}]})", "t.json: steps[0]: speed: must not be negative"},
          Case{R"({"steps": [{}]})", "t.json: steps: a list shows one step less than it holds, so it needs at least 2"},
          Case{R"({"steps": {}})", "t.json: steps: expected a list"}}) {
        std::string error;
        EXPECT_FALSE(TutorialStepList::Parse(c.text, "t.json", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
