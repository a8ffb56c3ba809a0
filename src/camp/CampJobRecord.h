// CampJobRecord: the four numbers of a stored camp job, "a;b;c;d", read defensively. Both job
// classes read their records through it, so a damaged record is refused the same way.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

class CampJobRecord {
public:
    CampJobRecord() = delete;
    // Exactly four decimal numbers (a fraction allowed) joined by ';'; nullopt otherwise.
    static std::optional<std::array<double, 4>> Parse(std::string_view text);
    // A whole number as plain decimal text ("812", "-3").
    static std::string Number(double v);
};
