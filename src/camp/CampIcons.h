// CampIcons: the picture of every inventory kind, read once from assets/camp/icons.json, for the
// camp's windows and for the information window wherever it opens. A kind without an entry has
// no picture; a bad entry is reported as "file: field: what" and left out.
#pragma once
#include <string>

#include "survivor/PersonResources.h"

class CampIcons {
public:
    CampIcons() = delete;
    static constexpr const char* File = "icons";
    static const std::string& Sprite(PersonResources::AvailibleResources kind);
    static void Reset();  // read the file again at the next lookup (tests)
};
