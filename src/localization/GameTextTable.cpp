/*
 * Hands out the compiled-in text entries of one language by dispatching on the enumeration value.
 */
#include "localization/GameTextTable.h"

std::span<const TextEntry> GameTextTable::Entries(Localizator::Language lang) {
    switch (lang) {
        case Localizator::Language::English: return English();
        case Localizator::Language::Russian: return Russian();
        case Localizator::Language::German: return German();
        case Localizator::Language::French: return French();
        case Localizator::Language::Spanish: return Spanish();
        case Localizator::Language::Portuguese: return Portuguese();
        case Localizator::Language::Polish: return Polish();
    }
    // Reached when an integer outside the enumeration was cast to Language.
    return {};
}
