// Json: the one way the game reads JSON, from files of the build and from web answers.
// Input is never trusted: nothing here throws, nesting is capped before a document is built,
// and a wrong-typed member reads as the caller's default instead of aborting a whole load.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Nesting allowed by default; the game's data and web answers stay far below it.
inline constexpr int JsonDefaultMaxDepth = 32;

// Parses a whole document (trailing text is an error). maxDepth counts nested arrays and objects,
// a bare scalar has depth 0; a deeper text is rejected without building it. On failure returns
// nullopt, writes one warning line and, when error is given, a message with the line and column.
// Messages never quote the text, which may hold secrets.
std::optional<nlohmann::json> ParseJson(std::string_view text, int maxDepth = JsonDefaultMaxDepth,
                                        std::string* error = nullptr);

// Reads and parses a file; every error message starts with the path.
std::optional<nlohmann::json> LoadJsonFile(const std::string& path, std::string* error = nullptr,
                                           int maxDepth = JsonDefaultMaxDepth);

// The first fault of a data file, as "file: field: what". Later checks may still run; only the
// first message is kept, so a designer fixes a file from the top down. Fail always returns false.
struct DataFault {
    const std::string& file;
    std::string& error;
    bool Fail(const std::string& field, const std::string& what) {
        if (error.empty()) error = file + ": " + field + ": " + what;
        return false;
    }
};

// Member getters of an object. A missing member, or a value that is not an object, gives def
// silently; a member of the wrong type gives def with one warning naming the key (never the
// value). JsonInt takes only integers that fit an int; JsonFloat takes any number.
std::string JsonString(const nlohmann::json& object, std::string_view key, std::string_view def = "");
int JsonInt(const nlohmann::json& object, std::string_view key, int def = 0);
float JsonFloat(const nlohmann::json& object, std::string_view key, float def = 0.0f);
bool JsonBool(const nlohmann::json& object, std::string_view key, bool def = false);

}  // namespace platform
