/*
 * Checks TextCase::ToUpper() on UTF-8 text in the scripts the game and its consent texts use. The
 * language argument matters for the Turkish i, while icon tokens and broken bytes must come out
 * unchanged. "ß" stays a single letter, and scripts without capitals pass through.
 */
#include <gtest/gtest.h>

#include "localization/TextCase.h"

using platform::SystemLanguage;

namespace {

TEST(TextCase, CapitalisesTheLettersOfEveryGameLanguage) {
    struct Case {
        const char* text;
        const char* upper;
    } cases[] = {
        {"Take", "TAKE"},
        {"Free", "FREE"},
        {"Взять ёлку, съешь щей", "ВЗЯТЬ ЁЛКУ, СЪЕШЬ ЩЕЙ"},
        {"ґанок, їжак, єнот, і", "ҐАНОК, ЇЖАК, ЄНОТ, І"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"Straße für Größe", "STRAßE FÜR GRÖßE"},
        {"élève à côté, où ça? œuvre ÿ", "ÉLÈVE À CÔTÉ, OÙ ÇA? ŒUVRE Ÿ"},
        {"añadir, acción", "AÑADIR, ACCIÓN"},
        {"ação, Português", "AÇÃO, PORTUGUÊS"},
        {"πολιτική απορρήτου ς", "ΠΟΛΙΤΙΚΉ ΑΠΟΡΡΉΤΟΥ Σ"},
        {"confidențialitate, ș", "CONFIDENȚIALITATE, Ș"},
        {"Đang tải, chấp nhận", "ĐANG TẢI, CHẤP NHẬN"},
        {"30x 5 -30 minutes: ", "30X 5 -30 MINUTES: "},
        {"接受 מדיניות قبول", "接受 מדיניות قبول"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCase::ToUpper(c.text, SystemLanguage::English), c.upper) << c.text;
}

// Under Turkish "i" becomes "İ"; under German it becomes "I". The dotless "ı" becomes "I" in both.
TEST(TextCase, TurkishDevicesCapitaliseTheDottedI) {
    EXPECT_EQ(TextCase::ToUpper("gizlilik ı", SystemLanguage::Turkish), "GİZLİLİK I");
    EXPECT_EQ(TextCase::ToUpper("gizlilik ı", SystemLanguage::German), "GIZLILIK I");
}

TEST(TextCase, IconTokensStayAsWritten) {
    EXPECT_EQ(TextCase::ToUpper("|crystal Give it to me! |warn|hell\n5x |candle ", SystemLanguage::English),
              "|crystal GIVE IT TO ME! |warn|hell\n5X |candle ");
    // Only known token names are kept: "|b" is capitalised as plain text, and in "|crystals" the
    // known part stays while the extra "s" becomes "S".
    EXPECT_EQ(TextCase::ToUpper("a|b |crystals", SystemLanguage::English), "A|B |crystalS");
}

TEST(TextCase, MalformedBytesPassThrough) {
    // The literal is split before "c" because a hex escape takes all hex digits that follow, so
    // "\xFFc" would be read as one escape. The bytes cover a lead without its continuation, an
    // invalid byte and a sequence cut off at the end; the valid letters around them are still
    // capitalised.
    const std::string broken = std::string("ab\xC3") + "\xFF" + "c\xE2\x82";
    EXPECT_EQ(TextCase::ToUpper(broken, SystemLanguage::English), std::string("AB\xC3") + "\xFF" + "C\xE2\x82");
}

}  // namespace
