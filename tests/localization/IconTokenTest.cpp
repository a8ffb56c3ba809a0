// The text tables' icon tokens are the game's: registered at start, they draw as emoji, and a
// token nobody registered stays plain letters.
#include <gtest/gtest.h>

#include "localization/LocalizationComponents.h"
#include "platform/render/TextLayout.h"

namespace {

TEST(IconTokens, TheGameRegistersEveryTokenItsTextsUse) {
    platform::TextLayout::ClearIconTokens();
    EXPECT_EQ(platform::TextLayout::IconEmoji("crystal"), nullptr) << "the engine knows none by itself";
    RegisterLocalizationComponents();
    for (const char* token : {"crystal", "candle", "warn", "hell"})
        EXPECT_NE(platform::TextLayout::IconEmoji(token), nullptr) << token;
    EXPECT_EQ(platform::TextLayout::Visible("5|crystal |nothing", false, true), "5 |nothing");
}

}  // namespace
