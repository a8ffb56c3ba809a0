/*
 * Turns JSON text or a file into a document and reads single members out of it with a fallback.
 * ParseJson and LoadJsonFile both go through ParseQuietly, which drives a handler that builds the
 * document and counts nesting as tokens arrive. A failure comes back as a message; the public
 * function logs it, copies it to the caller's error string if there is one, and returns nullopt.
 * The getters share one lookup and one warning, and keep no state between calls.
 */
#include "platform/Json.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Log.h"

namespace platform {
namespace {

using nlohmann::json;

// nlohmann quotes the token it choked on ("last read: '...'"); that can be part of a key or
// a password, so keep only the position and the kind of fault.
std::string Describe(const std::string& what) {
    std::string message = what;
    const std::string at = "parse error at ";
    if (auto pos = message.find(at); pos != std::string::npos) message.erase(0, pos + at.size());
    auto lastRead = message.find("; last read:");
    if (lastRead != std::string::npos) {
        auto expected = message.rfind("; expected ");
        std::string tail =
            (expected != std::string::npos && expected > lastRead) ? message.substr(expected) : std::string();
        message.erase(lastRead);
        message += tail;
    }
    return message;
}

// Builds the document in the same pass that bounds its depth: a hostile depth stops the parse at
// the limit, so it costs neither memory nor stack (the part built is never deeper).
class DepthLimitedDom : public nlohmann::detail::json_sax_dom_parser<json> {
    using Base = nlohmann::detail::json_sax_dom_parser<json>;

public:
    DepthLimitedDom(json& out, int maxDepth) : Base(out, false), maxDepth_(maxDepth) {}
    // The base methods hidden here are not virtual; these run because sax_parse is a template on
    // the handler's type. Enter comes first, so a container past the limit is refused before the
    // base creates it.
    bool start_object(std::size_t n) { return Enter() && Base::start_object(n); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t n) { return Enter() && Base::start_array(n); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = Describe(ex.what());
        return false;
    }
    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        // With a limit of 2, [[1]] passes at depth 2, while the third bracket of [[[1]]] makes it
        // 3 and the false ends the parse.
        if (++depth_ <= maxDepth_) return true;
        error_ = "nesting deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string error_;
};

// The pointer is borrowed from object and must not outlive it. A member holding JSON null is
// found, so the getters warn about it instead of treating it as missing.
const json* Member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void WarnWrongType(std::string_view key, const char* wanted) {
    Log::Warning("Json: member \"" + std::string(key) + "\" is not " + wanted + ", using the default");
}

// Callers log once with their own context (ParseJson plainly, LoadJsonFile with the path).
std::optional<json> ParseQuietly(std::string_view text, int maxDepth, std::string& message) {
    json parsed;
    DepthLimitedDom dom(parsed, maxDepth);
    bool valid = false;
    try {
        valid = json::sax_parse(text.begin(), text.end(), &dom);
    } catch (const std::exception&) {
        // sax_parse reports syntax through parse_error; this only keeps the library's other throws in.
        valid = false;
    }
    if (valid && dom.Error().empty()) return parsed;
    // The fallback text covers an exception that arrived before the handler had recorded anything.
    message = dom.Error().empty() ? "invalid JSON" : dom.Error();
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, int maxDepth, std::string* error) {
    std::string message;
    auto parsed = ParseQuietly(text, maxDepth, message);
    if (parsed) return parsed;
    Log::Warning("Json: " + message);
    if (error) *error = message;
    return std::nullopt;
}

std::optional<nlohmann::json> LoadJsonFile(const std::string& path, std::string* error, int maxDepth) {
    std::string message;
    std::optional<json> parsed;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "cannot open file";
    } else {
        std::ostringstream text;
        // An empty file inserts no characters, which sets failbit on text, but str() still gives
        // an empty string and the parser reports that as a fault.
        text << in.rdbuf();
        parsed = ParseQuietly(text.str(), maxDepth, message);
        if (parsed) return parsed;
    }
    message = path + ": " + message;
    Log::Warning("Json: " + message);
    // Written on failure only; after a success the caller's string keeps its old content.
    if (error) *error = message;
    return std::nullopt;
}

std::string JsonString(const nlohmann::json& object, std::string_view key, std::string_view def) {
    const json* value = Member(object, key);
    if (!value) return std::string(def);
    if (!value->is_string()) {
        WarnWrongType(key, "a string");
        return std::string(def);
    }
    return value->get<std::string>();
}

int JsonInt(const nlohmann::json& object, std::string_view key, int def) {
    const json* value = Member(object, key);
    if (!value) return def;
    if (value->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so each sign needs its own range
        // check before the cast. 3000000000 is above 2147483647 and falls through to the warning,
        // as does 4.0, which is stored as a float.
        if (value->is_number_unsigned()) {
            auto u = value->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        } else {
            auto i = value->get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
    }
    WarnWrongType(key, "an integer in range");
    return def;
}

float JsonFloat(const nlohmann::json& object, std::string_view key, float def) {
    const json* value = Member(object, key);
    if (!value) return def;
    if (!value->is_number()) {
        WarnWrongType(key, "a number");
        return def;
    }
    return value->get<float>();
}

bool JsonBool(const nlohmann::json& object, std::string_view key, bool def) {
    const json* value = Member(object, key);
    if (!value) return def;
    if (!value->is_boolean()) {
        WarnWrongType(key, "a boolean");
        return def;
    }
    return value->get<bool>();
}

}  // namespace platform
