/*
 * Feeds the JSON reader tables of inputs, covering nesting limits, malformed text, files on disk
 * and typed getters. The loops name their cases with SCOPED_TRACE, and a LogCapture made inside a
 * loop lets one case's warnings be counted apart from the next. Failures are judged by the empty
 * optional, the error string and the log lines.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/Log.h"

using platform::JsonDefaultMaxDepth;
using platform::ParseJson;

namespace {

// Wraps the number 1 in `depth` containers, so the text nests exactly that deep: Nested(2, false)
// gives [[1]] and Nested(2, true) gives {"a":{"a":1}}. A depth of 0 leaves the bare 1.
std::string Nested(int depth, bool objects) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before its path is handed out.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Json, NestingDeeperThanTheLimitIsRejected) {
    struct Case {
        const char* name;
        std::string text;
        int maxDepth;
        bool accepted;
    };
    // Depth counts the containers open at one moment, and a scalar opens none. The sibling text
    // goes at most object, array, object, array deep, so it passes at 4 and fails at 3; closed
    // siblings no longer count.
    const Case cases[] = {
        {"bare scalar at depth 0", "5", 0, true},
        {"one array at depth 0", "[]", 0, false},
        {"two arrays at depth 2", "[[]]", 2, true},
        {"two arrays at depth 1", "[[]]", 1, false},
        {"arrays at the default limit", Nested(JsonDefaultMaxDepth, false), JsonDefaultMaxDepth, true},
        {"arrays one past the default", Nested(JsonDefaultMaxDepth + 1, false), JsonDefaultMaxDepth, false},
        {"objects one past the default", Nested(JsonDefaultMaxDepth + 1, true), JsonDefaultMaxDepth, false},
        {"1000 arrays", Nested(1000, false), JsonDefaultMaxDepth, false},
        {"1000 objects", Nested(1000, true), JsonDefaultMaxDepth, false},
        {"a million unclosed arrays", std::string(1000000, '['), JsonDefaultMaxDepth, false},
        {"siblings at depth 4", R"({"a":[1,{"b":[2]}],"c":{"d":[]},"e":[[]]})", 4, true},
        {"siblings at depth 3", R"({"a":[1,{"b":[2]}],"c":{"d":[]},"e":[[]]})", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto parsed = ParseJson(c.text, c.maxDepth, &error);
        EXPECT_EQ(parsed.has_value(), c.accepted);
        // The phrase proves the limit caused the refusal: the million open brackets are also
        // incomplete JSON, so parsing has to stop before the text runs out.
        if (!c.accepted) {
            EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
        }
    }
}

TEST(Json, WellFormedDocumentIsReturned) {
    auto parsed = ParseJson(R"({"caption":"Raft","image":"https://x/i.png","count":3,"list":[1,2]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["caption"], "Raft");
    EXPECT_EQ((*parsed)["count"], 3);
    EXPECT_EQ((*parsed)["list"].size(), 2u);
}

TEST(Json, MalformedTextGivesNulloptWithAPositionAndOneWarning) {
    struct Case {
        const char* text;
        const char* position;
    };
    // The position is where a token stopped making sense, which can be later than where it began:
    // in "{} trailing" the t in column 4 and the r still fit "true", so the a in column 6 is
    // reported. Text that ends early gives the column after its last character.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"{", "line 1, column 2"},
        {R"({"a":})", "line 1, column 6"},
        {"[1,]", "line 1, column 4"},
        {"tru", "line 1, column 4"},
        {"{} trailing", "line 1, column 6"},
        {"{\n  \"a\": 1,\n  \"b\": ?\n}", "line 3, column 8"},
        {"\xFF\xFE", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, JsonDefaultMaxDepth, &error));
        EXPECT_NE(error.find(c.position), std::string::npos) << error;
        EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 1);
    }
}

// A broken settings file or web answer may hold a key; the message must not carry it to the log.
TEST(Json, ErrorMessageNeverQuotesTheText) {
    const char* const texts[] = {R"({"restKey": "hunter2)", R"({"restKey": hunter2})", R"({"a": 1 "hunter2": 2})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        platform::LogCapture log;
        std::string error;
        EXPECT_FALSE(ParseJson(text, JsonDefaultMaxDepth, &error));
        // Searches for a prefix of the word, so a quote cut off before the final digit is caught
        // too.
        EXPECT_EQ(error.find("hunter"), std::string::npos) << error;
        for (const auto& [severity, line] : log.Lines()) EXPECT_EQ(line.find("hunter"), std::string::npos) << line;
    }
}

TEST(Json, LoadJsonFileErrorsNameTheFile) {
    std::string missing = ::testing::TempDir() + "no-such-file.json";
    std::string broken = WriteFile("broken.json", "{\n  \"a\": 1,\n  \"b\": \n}\n");
    std::string good = WriteFile("good.json", R"({"a": 1})");
    struct Case {
        std::string path;
        bool loads;
        const char* detail;
    };
    const Case cases[] = {{missing, false, "cannot open"}, {broken, false, "line 4"}, {good, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::LogCapture log;
        std::string error;
        auto parsed = platform::LoadJsonFile(c.path, &error);
        EXPECT_EQ(parsed.has_value(), c.loads);
        if (c.loads) {
            EXPECT_EQ(log.Count(), 0);
            continue;
        }
        EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.detail), std::string::npos) << error;
        // An ASSERT, because the next line indexes the first captured line.
        ASSERT_EQ(log.Count(platform::LogSeverity::Warning), 1);
        EXPECT_NE(log.Lines()[0].second.find(c.path), std::string::npos);
    }
}

TEST(Json, GettersGiveTheDefaultOnAMissingOrWrongTypedMember) {
    const auto object = nlohmann::json::parse(
        R"({"s":"text","i":7,"neg":-3,"f":1.5,"b":true,"big":10000000000,"u":4000000000,"n":null,"o":{}})");
    const auto array = nlohmann::json::parse("[1,2]");
    using platform::JsonBool;
    using platform::JsonFloat;
    using platform::JsonInt;
    using platform::JsonString;
    struct Case {
        const char* name;
        // Returns text so that getters of different types share one table; std::to_string turns
        // true into 1 and 1.5 into 1.500000. The call is deferred so that it runs inside the loop,
        // while that case's LogCapture is alive.
        std::function<std::string()> read;
        std::string expected;
        int warnings;
    };
    // A missing member quietly gives the default; one of the wrong type or range gives it with one
    // warning. An int is accepted as a float, but 1.5 is not truncated to an int. The last case
    // defaults to true, so its 1 cannot be a failed conversion to false.
    const Case cases[] = {
        {"string", [&] { return JsonString(object, "s", "d"); }, "text", 0},
        {"string from an int", [&] { return JsonString(object, "i", "d"); }, "d", 1},
        {"string from null", [&] { return JsonString(object, "n", "d"); }, "d", 1},
        {"missing string", [&] { return JsonString(object, "zz", "d"); }, "d", 0},
        {"string of an array", [&] { return JsonString(array, "s", "d"); }, "d", 0},
        {"int", [&] { return std::to_string(JsonInt(object, "i", -1)); }, "7", 0},
        {"negative int", [&] { return std::to_string(JsonInt(object, "neg", -1)); }, "-3", 0},
        {"int from a float", [&] { return std::to_string(JsonInt(object, "f", -1)); }, "-1", 1},
        {"int out of range", [&] { return std::to_string(JsonInt(object, "big", -1)); }, "-1", 1},
        {"unsigned out of range", [&] { return std::to_string(JsonInt(object, "u", -1)); }, "-1", 1},
        {"int from a string", [&] { return std::to_string(JsonInt(object, "s", -1)); }, "-1", 1},
        {"missing int", [&] { return std::to_string(JsonInt(object, "zz", -1)); }, "-1", 0},
        {"float", [&] { return std::to_string(JsonFloat(object, "f", -1)); }, "1.500000", 0},
        {"float from an int", [&] { return std::to_string(JsonFloat(object, "i", -1)); }, "7.000000", 0},
        {"float from a bool", [&] { return std::to_string(JsonFloat(object, "b", -1)); }, "-1.000000", 1},
        {"bool", [&] { return std::to_string(JsonBool(object, "b", false)); }, "1", 0},
        {"bool from an int", [&] { return std::to_string(JsonBool(object, "i", false)); }, "0", 1},
        {"bool from an object", [&] { return std::to_string(JsonBool(object, "o", true)); }, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(log.Count(platform::LogSeverity::Warning), c.warnings);
    }
}

}  // namespace
