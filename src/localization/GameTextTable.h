// GameTextTable: the texts of the game in its seven languages, compiled in so that no data file
// can be missing on a phone. The per-language parts are generated from tools/texts/game/*.json;
// edit those tables and rerun tools/texts/generate.py, never the generated sources.
#pragma once
#include <span>
#include <string_view>

#include "localization/Localizator.h"

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

class GameTextTable {
public:
    // Every entry of one language, in the order of its source table; empty for a value outside
    // the enumeration. The views point into static storage and live for the whole run.
    static std::span<const TextEntry> Entries(Localizator::Language lang);

private:
    static std::span<const TextEntry> English();
    static std::span<const TextEntry> Russian();
    static std::span<const TextEntry> German();
    static std::span<const TextEntry> French();
    static std::span<const TextEntry> Spanish();
    static std::span<const TextEntry> Portuguese();
    static std::span<const TextEntry> Polish();
};
