// PrivacyTextTable: the consent windows' texts, compiled in. Generated from
// tools/texts/privacy/*.json by tools/texts/generate.py; edit the source tables, not the output.
#pragma once
#include <span>

#include "localization/GameTextTable.h"
#include "localization/PrivacyLocalizator.h"

class PrivacyTextTable {
public:
    // Every entry of one table; empty for a value outside the enumeration.
    static std::span<const TextEntry> Entries(PrivacyLocalizator::Language lang);
};
