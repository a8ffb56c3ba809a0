// Malformed scene and template files: each fault is one clear error naming the file, the object,
// the component and the field, the scene builds nothing, and no input aborts the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "EngineTestSupport.h"
#include "app/GameRegistry.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// An assets folder of its own, so scenes and templates can be written freely.
class SceneDataTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture is still being constructed, to initialise the
    // engine member.
    static EngineOptions Options(const fs::path& assets) {
        EngineOptions o;
        o.assetsDir = assets.string();
        return o;
    }
    // The template cache is reached through static calls and is not tied to one engine, so it is
    // cleared before and after each test. Otherwise a template of the same name kept from another
    // test could be used in place of the file just written.
    void SetUp() override {
        enginetest::RegisterTestComponents();
        SceneLoader::ClearCache();
    }
    void TearDown() override { SceneLoader::ClearCache(); }
    // Creates the folders on the way and replaces a file that is already there. The stream is a
    // temporary, so it is flushed and closed when the statement ends and the loader can read the
    // whole text straight away. Binary mode keeps the bytes as given.
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = assets / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Counts roots, not children. Zero therefore means that the scene holds no object at all.
    int SceneObjects() { return static_cast<int>(engine.ActiveScene().roots.size()); }

    // Must stay declared before engine: members are initialised in declaration order, and the
    // engine's options are made from this path. The folder is not emptied between tests, so a test
    // writes the files it relies on. No test may write config/scenes.json here, because one test
    // below needs it to be absent.
    fs::path assets = fs::temp_directory_path() / "scene-data-assets";
    Engine engine{Options(assets)};
};

// All the openings come first, then all the closings: Nested("[", "]", 3) gives [[[]]]. The size
// is reserved up front because callers ask for up to a million levels.
std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string s;
    s.reserve((open.size() + close.size()) * depth);
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Builds a scene with one root and a single line of descendants; a length of 2 gives a root with
// one child. Each object adds two levels of JSON nesting, its own braces and its children list, so
// 7000 objects are about 14000 levels deep.
std::string ChildChain(int length) {
    std::string open = "{\"name\":\"c\",\"children\":[", close = "]}";
    return "{\"objects\":[" + Nested(open, close, length) + "]}";
}

TEST_F(SceneDataTest, MalformedSceneIsOneClearErrorAndBuildsNothing) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // after "<file>: "
    };
    // The expected text is searched for inside the log, so it may be just a part of the message.
    // It follows the path to the fault: object, component, field. An object whose name cannot be
    // read appears as GameObject, and a component whose type cannot be read appears by its index,
    // as in components[0]. A type that is readable but unknown is named itself, as in "A: Nope:
    // type".
    const std::vector<Case> cases = {
        {"name is a number", R"({"objects":[{"name":5}]})", "GameObject: name: is not a text"},
        {"name of a child is a list", R"({"objects":[{"name":"A","children":[{"name":[1]}]}]})",
         "A/GameObject: name: is not a text"},
        {"type is a number", R"({"objects":[{"name":"A","components":[{"type":7}]}]})",
         "A: components[0]: type: is not a text"},
        {"type is missing", R"({"objects":[{"name":"A","components":[{"label":"x"}]}]})",
         "A: components[0]: type: is not a text"},
        {"unknown type", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
         "A: Nope: type: unknown component type \"Nope\""},
        {"enabled is text", R"({"objects":[{"name":"A","components":[{"type":"Recorder","enabled":"yes"}]}]})",
         "A: Recorder: enabled: expected true or false"},
        {"tag is an object", R"({"objects":[{"name":"A","tag":{}}]})", "A: tag: is not a text"},
        {"components not a list", R"({"objects":[{"name":"A","components":{"type":"Recorder"}}]})",
         "A: components: is not a list"},
        {"children not a list", R"({"objects":[{"name":"A","children":3}]})", "A: children: is not a list"},
        {"pos out of float range", R"({"objects":[{"name":"A","pos":[1e39,0]}]})", "A: pos: expected a number"},
        {"rect anchor unknown", R"({"objects":[{"name":"A","rect":{"anchor":"middle"}}]})",
         "A: rect.anchor: is not one of the anchor names"},
        {"template not a text", R"({"objects":[{"name":"A","template":1}]})", "A: template: is not a text"},
        {"missing template", R"({"objects":[{"name":"A","template":"Nowhere"}]})",
         "A: template: no template \"Nowhere\""},
        {"template outside the folder", R"({"objects":[{"name":"A","template":"../scenes/Bad"}]})",
         "is not a template path"},
        {"self-holding template", R"({"objects":[{"name":"A","template":"Loop"}]})", "templates nest too deep"},
        {"entry not an object", R"({"objects":[3]})", "objects[0]: is not an object"},
        {"field nested a million deep", "{\"objects\":[{\"name\":\"A\",\"x\":" + Nested("[", "]", 1000000) + "}]}",
         "nesting deeper than"},
        {"chain of 7000 children", ChildChain(7000), "nesting deeper than"},
        {"not JSON", "{\"objects\":[", "Bad.json"},
    };
    // Used by the self-holding case alone. Expanding the template always brings in another copy of
    // itself, so without a depth limit it would never end.
    Write("templates/Loop.json", R"({"name":"Loop","children":[{"template":"Loop"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one file name, so nothing kept from the case before may answer for this
        // one.
        SceneLoader::ClearCache();
        Write("scenes/Bad.json", c.text);
        // Made anew in each pass, so that a message from an earlier case cannot satisfy the checks
        // of this one.
        LogCapture log;
        EXPECT_FALSE(SceneLoader::BuildScene(engine, "Bad"));
        EXPECT_TRUE(log.Contains(c.expected)) << (log.Count() ? log.Lines()[0].second : "no log line");
        EXPECT_TRUE(log.Contains("Bad.json: the scene is not built"));
        // The return value alone would not show a scene left half built, for instance one whose
        // fault sits in a child after its parent was made.
        EXPECT_EQ(SceneObjects(), 0);
    }
}

TEST_F(SceneDataTest, MalformedTemplateIsNotInstantiated) {
    // The first component is valid and the second is not. One fault refuses the whole template, so
    // the caller gets null instead of an object with just the good component. Indexes in messages
    // count from 0, hence components[1].
    Write("templates/Broken.json", R"({"name":"Broken","components":[{"type":"Recorder"},{"type":false}]})");
    LogCapture log;
    EXPECT_EQ(SceneLoader::Instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json: Broken: components[1]: type: is not a text"));
}

// A template is read once and later instances are built from what was kept: each must come out as
// the first did, its own objects, values and fields, however often it is made.
TEST_F(SceneDataTest, ATemplateInstantiatedAgainBuildsWhatItsFirstInstanceBuilt) {
    Write("templates/Leaf.json",
          R"({"name":"Leaf","tag":"Piece","pos":[1,2,3],"components":[{"type":"Recorder","label":"leaf"}]})");
    // The last child takes its tag and position from Leaf but brings its own name and its own
    // Recorder label, so inherited and overridden values are both part of the comparison. The
    // disabled component and the inactive child are there because a copy that fell back to the
    // usual state would lose them.
    Write("templates/Tree.json", R"({"name":"Tree","rot":30,"scale":2,
        "rect":{"anchor":"top","size":[40,50]},
        "components":[{"type":"Recorder","label":"root","enabled":false}],
        "children":[{"name":"Off","active":false,"components":[{"type":"Recorder"}]},
                    {"template":"Leaf","name":"Own","components":[{"type":"Recorder","label":"own"}]}]})");
    // Flattens a hierarchy into one string, parents before children and children in their order,
    // so a single comparison catches a changed value as well as a missing, extra or moved object.
    // The inner walk is a std::function because it has to call itself.
    auto shape = [](GameObject* o) {
        std::string s;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            const Transform& t = g->transform;
            s += g->name() + "|" + g->tag() + "|" + std::to_string(g->activeSelf()) + "|" +
                 std::to_string(t.localPosition.x) + "," + std::to_string(t.localPosition.y) + "," +
                 std::to_string(t.localPosition.z) + "|" + std::to_string(t.localRotationZ) + "|" +
                 std::to_string(t.localScale.x) + "|" + std::to_string(g->rect().anchorMin.y) + "," +
                 std::to_string(g->rect().sizeDelta.x) + "|";
            // The sign after the label is the enabled state: "own+" is an enabled component,
            // "root-" a disabled one.
            for (enginetest::Recorder* r : g->GetComponents<enginetest::Recorder>())
                s += r->label + (r->enabled() ? "+" : "-");
            s += "\n";
            for (int i = 0; i < g->ChildCount(); ++i) walk(g->GetChild(i));
        };
        walk(o);
        return s;
    };
    GameObject* first = SceneLoader::Instantiate("Tree");
    ASSERT_NE(first, nullptr);
    // Taken once, before more instances are made, so that later ones are compared with the first
    // as it was built.
    const std::string expected = shape(first);
    // The searches below make sure the reference itself is right. Without them, instances that all
    // lacked the same value would still be equal to each other. The root's name gains "(Clone)",
    // while the children keep the names from the data.
    EXPECT_NE(expected.find("Tree(Clone)|"), std::string::npos) << expected;
    // Name and active state come from the outer entry's point of view, tag and position from Leaf:
    // the entry gives no position, so 1, 2, 3 must have been inherited.
    EXPECT_NE(expected.find("Own|Piece|1|1.000000,2.000000,3.000000"), std::string::npos) << expected;
    EXPECT_NE(expected.find("|own+"), std::string::npos) << expected;
    EXPECT_NE(expected.find("Off|Untagged|0|"), std::string::npos) << expected;
    for (int i = 0; i < 3; ++i) {
        GameObject* again = SceneLoader::Instantiate("Tree", first);
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, first);
        EXPECT_EQ(shape(again), expected);
        // A copy of a kept instance's child is built from the same data.
        GameObject* copy = SceneLoader::Clone(again->Find("Own"));
        ASSERT_NE(copy, nullptr);
        // The label set by the outer template must survive the copy. Data taken from Leaf alone
        // would give "leaf".
        EXPECT_EQ(copy->GetComponent<enginetest::Recorder>()->label, "own");
        EXPECT_EQ(copy->tag(), "Piece");
    }
    // A cleared cache reads the files again.
    Write("templates/Leaf.json", R"({"name":"Leaf","components":[{"type":"Recorder","label":"changed"}]})");
    SceneLoader::ClearCache();
    GameObject* fresh = SceneLoader::Instantiate("Leaf");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<enginetest::Recorder>()->label, "changed");
}

// Every kind of field a component reads, written out so two instances compare field by field.
struct EveryField : Component {
    // Written as a number in the data: "mode":2 is read as Both, and Describe prints it as a
    // number again.
    enum class Mode { Off = 0, On = 1, Both = 2 };
    // The second flag is given as 1 in the data, so it covers a bool read from a number.
    bool flag = false, flagFromNumber = false;
    int count = 0, bounded = 0;
    Mode mode = Mode::Off;
    float scale = 0;
    double precise = 0;
    std::string label;
    Vector2 offset;
    // The data gives just two numbers for this one, [3,4], to cover a list shorter than the
    // vector.
    Vector3 at;
    // One color is written as hex text with eight digits, the other as a list of three numbers
    // that leaves the alpha out.
    Color hexTint, listTint;
    // The paths used in the test data name no template that the test writes. What is compared is
    // the path that was read.
    TemplateRef spawn;
    AnimationCurve curve;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> words;
    std::vector<TemplateRef> spawns;
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> targets;
    BoundCall onTap;
    std::vector<BoundCall> onDone;
    int innerCount = 0;
    std::string innerWord;
    std::vector<std::pair<std::string, int>> rows;
    // Starts as true although the data never holds the key, so the 0 in the description proves
    // that Has was asked and answered no.
    bool hasMissing = true;
    // Reads the same keys in the same order on each call, whether the data holds them or not. A
    // key that is absent leaves the member at its default, which is how the Leaf object gets by
    // with a label and a target. A new field has to be added here, in Describe and in the template
    // data, or the comparison will not cover it.
    void Deserialize(const Fields& f) override {
        f.Get("flag", flag);
        f.Get("flagFromNumber", flagFromNumber);
        f.Get("count", count);
        f.Get("bounded", bounded, 0, 10);
        f.Get("mode", mode);
        f.Get("scale", scale);
        f.Get("precise", precise);
        f.Get("label", label);
        f.Get("offset", offset);
        f.Get("at", at);
        f.Get("hexTint", hexTint);
        f.Get("listTint", listTint);
        f.Get("spawn", spawn);
        f.Get("curve", curve);
        f.Get("ints", ints);
        f.Get("floats", floats);
        f.Get("words", words);
        f.Get("spawns", spawns);
        f.Get("target", target);
        f.Get("targets", targets);
        f.Get("onTap", onTap);
        f.Get("onDone", onDone);
        // A view of the nested object, read with the same calls as the outer one. "count" here is
        // the nested key and has nothing to do with the outer "count".
        Fields inner = f.Sub("inner");
        inner.Get("count", innerCount);
        inner.Get("word", innerWord);
        // Rows are appended, so this relies on the list being empty at the start. Running
        // Deserialize twice on one component would double them.
        for (const Fields& row : f.List("rows")) {
            std::pair<std::string, int> r;
            row.Get("name", r.first);
            row.Get("n", r.second);
            rows.push_back(r);
        }
        hasMissing = f.Has("missing");
    }
    // Objects by their place under the instance's root, so two instances can be compared.
    static std::string Place(const GameObject* o) {
        std::string s;
        // Climbs until an object has no parent and puts each name in front. The root's own name is
        // left out, since it differs between a built object and an instance. The root gives "~",
        // its grandchild through Inner gives "~/Inner/Leaf", and a null reference gives "null".
        for (; o && o->parent(); o = o->parent()) s = "/" + o->name() + s;
        return o ? "~" + s : "null";
    }
    // Writes the fields that were read into one line of text, so that two components can be
    // compared without an equality operator for each type. The order and the separators matter,
    // because the test searches for exact pieces of this text.
    std::string Describe() const {
        std::ostringstream s;
        std::string name = gameObject().name();  // an instance's root is "<name>(Clone)"
        // Cuts the 7 characters of "(Clone)", so an instance and an object built straight from
        // data describe themselves alike.
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        // Bools are streamed as 0 or 1 and the two flags stand side by side, so both being true
        // reads "11".
        s << name << ": " << flag << flagFromNumber << " " << count << " " << bounded << " " << int(mode) << " "
          << scale << " " << precise << " " << label << " " << offset.x << "," << offset.y << " " << at.x << "," << at.y
          << "," << at.z << " " << hexTint.r << "," << hexTint.g << "," << hexTint.b << "," << hexTint.a << " "
          << listTint.r << "," << listTint.a << " " << spawn.path << " |";
        for (const Keyframe& k : curve.Keys())
            s << k.time << ":" << k.value << ":" << k.inTangent << ":" << k.outTangent << " ";
        s << "|";
        for (int i : ints) s << i << " ";
        for (float v : floats) s << v << " ";
        for (const auto& w : words) s << w << " ";
        for (const auto& t : spawns) s << t.path << " ";
        s << "| " << Place(target.get()) << " ";
        for (const auto& t : targets) s << Place(t.get()) << " ";
        s << "| " << Place(onTap.target.get()) << "." << onTap.component << "." << onTap.method << "."
          << onTap.arg.dump();
        for (const auto& c : onDone) s << " " << Place(c.target.get()) << "." << c.method;
        s << " | " << innerCount << " " << innerWord << " |";
        for (const auto& [name, n] : rows) s << " " << name << "=" << n;
        s << " | " << hasMissing;
        return s.str();
    }
};

// One line for each EveryField in the hierarchy, parents before children. Objects without such a
// component add nothing to the text.
std::string DescribeTree(GameObject* root) {
    std::string s;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        for (EveryField* c : o->GetComponents<EveryField>()) s += c->Describe() + "\n";
        for (int i = 0; i < o->ChildCount(); ++i) walk(o->GetChild(i));
    };
    walk(root);
    return s;
}

TEST_F(SceneDataTest, AKeptTemplateGivesEveryInstanceTheFieldsItsDataGives) {
    ComponentRegistry::Register<EveryField>("EveryField");
    // A template with every kind of field, a nested template whose fields the outer one
    // overrides, and children reached by path from the fields.
    auto writeTemplates = [this](const std::string& overriddenLabel, int overriddenCount) {
        // The references use three forms: a child's name, "." for the object itself and "~" for
        // the root. The Leaf child has few fields of its own, so it also shows what happens to
        // keys that are left out.
        Write("templates/Inner.json", R"({"name":"Inner","components":[{"type":"EveryField",
            "flag":true,"flagFromNumber":1,"count":2,"bounded":7,"mode":2,"scale":1.5,"precise":0.125,
            "label":"inner","offset":[1,2],"at":[3,4],"hexTint":"#ff800040","listTint":[0.5,0.25,1],
            "spawn":"Fx/Spark","curve":[[0,1],[0.5,2,0.1,0.2],[1,0]],"ints":[1,-2,3],"floats":[0.5,-1],
            "words":["a","b"],"spawns":["X","Y"],"target":"Leaf","targets":["Leaf",".","~"],
            "onTap":{"target":"Leaf","component":"EveryField","method":"Tap","arg":5},
            "onDone":[{"target":".","method":"Done"},{"target":"Leaf","method":"Again"}],
            "inner":{"count":3,"word":"deep"},"rows":[{"name":"a","n":1},{"name":"b","n":2}]}],
            "children":[{"name":"Leaf","components":[{"type":"EveryField","label":"leaf","target":"~"}]}]})");
        // Overrides Inner in two ways: the label and count on its root, and the rows of its Leaf
        // child, reached through the "overrides" entry of that name. Outer's own target,
        // "Inner/Leaf", points into the nested template, so it can be resolved only once the
        // children exist. The two parameters are spliced into the text so that the same files can
        // be written again with other values.
        Write("templates/Outer.json", R"({"name":"Outer","components":[{"type":"EveryField","label":"outer",
            "target":"Inner/Leaf"}],
            "children":[{"template":"Inner","components":[{"type":"EveryField","label":")" +
                                          overriddenLabel + R"(","count":)" + std::to_string(overriddenCount) + R"(}],
                         "overrides":{"Leaf":{"components":[{"type":"EveryField","rows":[{"name":"z","n":)" +
                                          std::to_string(overriddenCount) + R"(}]}]}}}]})");
    };
    writeTemplates("overridden", 4);
    // The reference is read from the data alone: a scene object standing on the template.
    GameObject* fromData = SceneLoader::BuildObject(nlohmann::json{{"template", "Outer"}}, nullptr, "ref.json");
    ASSERT_NE(fromData, nullptr);
    // In the first piece looked for below, "11" is the two flags, 4 is the overriding count in
    // place of Inner's 2, and 7 and 2 are bounded and mode, which Inner alone supplies. An
    // override thus replaces the fields it names and leaves the others.
    const std::string expected = DescribeTree(fromData);
    // The overrides and the nested template reached the reference, so it proves something.
    EXPECT_NE(expected.find("Inner: 11 4 7 2 "), std::string::npos) << expected;
    EXPECT_NE(expected.find(" overridden "), std::string::npos) << expected;
    // These are target and then the three targets "Leaf", "." and "~". The last one ends at
    // ~/Inner, not at ~: inside a nested template, "~" means that template's own root and not the
    // outermost object.
    EXPECT_NE(expected.find("| ~/Inner/Leaf ~/Inner/Leaf ~/Inner ~/Inner |"), std::string::npos) << expected;
    EXPECT_NE(expected.find(" | 3 deep | a=1 b=2 | 0"), std::string::npos) << expected;
    // The rows given to Leaf through the overrides, with the spliced count of 4. The 0 after them
    // is the missing key.
    EXPECT_NE(expected.find(" z=4 | 0"), std::string::npos) << expected;
    // Repeated, because a fault in what is kept may show only in an instance made after the first.
    for (int i = 0; i < 4; ++i) {
        GameObject* kept = SceneLoader::Instantiate("Outer");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(DescribeTree(kept), expected) << "instance " << i;
    }
    // A cleared cache reads the changed files: nothing kept from the old plan survives.
    writeTemplates("changed", 9);
    // The files now hold other values under the same names. Both the new reference and the new
    // instances have to come after this call.
    SceneLoader::ClearCache();
    GameObject* changedRef = SceneLoader::BuildObject(nlohmann::json{{"template", "Outer"}}, nullptr, "ref.json");
    ASSERT_NE(changedRef, nullptr);
    const std::string changed = DescribeTree(changedRef);
    // Guards the loop below. If the reference had still been built from the old data, the
    // instances could match it and the test would pass without proving anything.
    EXPECT_NE(changed, expected);
    for (int i = 0; i < 2; ++i) {
        GameObject* fresh = SceneLoader::Instantiate("Outer");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(DescribeTree(fresh), changed);
    }
}

// The tape itself: a second pass over the same data is answered from it, read by read; a pass
// that reads differently gets the data's answers; a malformed field is read (and reported) again.
TEST_F(SceneDataTest, AFieldTapeAnswersOnlyTheReadsItRecorded) {
    // "bad" is a text that will be read as a number, and "sub" holds a list, so the reads include
    // a failing one and one inside a nested object.
    const auto data = nlohmann::json::parse(R"({"a":1,"b":"two","bad":"x","sub":{"c":[1,2]}})");
    LoadContext ctx{"tape.json", nullptr};
    struct Reads {
        int a = 0, bad = 5;
        std::string b;
        std::vector<int> c;
    };
    // Does the same reads in the same order each time, with the pass given to the root Fields.
    // Leaving out the first read is the one way in which a caller can make the order differ. The
    // defaults in Reads are returned for whatever is not filled in.
    auto read = [&](FieldTape::Pass* pass, bool skipA) {
        Fields f(data, ctx, nullptr, "Tape", pass);
        Reads r;
        if (!skipA) f.Get("a", r.a);
        f.Get("b", r.b);
        f.Get("bad", r.bad);
        f.Sub("sub").Get("c", r.c);
        return r;
    };
    FieldTape tape;
    LogCapture log;
    {
        FieldTape::Pass first(tape);
        read(&first, false);
        // Without this call the recording does not count as complete, as the last block of the
        // test shows.
        first.Finish();
    }
    ASSERT_TRUE(tape.Complete());
    EXPECT_EQ(tape.Reads(), 5u);  // a, b, bad, sub, sub.c
    EXPECT_EQ(log.Count(), 1);
    {
        FieldTape::Pass again(tape);
        Reads r = read(&again, false);
        EXPECT_EQ(r.a, 1);
        EXPECT_EQ(r.b, "two");
        // The malformed field leaves the caller's default of 5 in place, on a replayed pass just
        // as on the first.
        EXPECT_EQ(r.bad, 5);
        EXPECT_EQ(r.c, (std::vector<int>{1, 2}));
    }
    // All five reads are counted as replayed, the malformed one included, even though its error is
    // logged again.
    EXPECT_EQ(tape.Replayed(), 5u);
    EXPECT_EQ(log.Count(), 2);  // the malformed field is reported on every read
    {
        FieldTape::Pass other(tape);
        Reads r = read(&other, true);  // starts with "b": nothing recorded answers it
        EXPECT_EQ(r.b, "two");
        EXPECT_EQ(r.c, (std::vector<int>{1, 2}));
    }
    // Still 5: the pass that began with "b" added nothing. Its later reads had been recorded too,
    // but once the order differs at the start, none of them is taken from the tape.
    EXPECT_EQ(tape.Replayed(), 5u);
    // A pass that never finishes (its Deserialize threw) leaves nothing to replay.
    FieldTape broken;
    {
        FieldTape::Pass thrown(broken);
        read(&thrown, false);
    }
    EXPECT_FALSE(broken.Complete());
    // The reads made before the pass was dropped are gone as well, so a later pass cannot replay
    // half a recording.
    EXPECT_EQ(broken.Reads(), 0u);
}

TEST_F(SceneDataTest, FieldOutOfRangeIsAnErrorAndKeepsTheDefault) {
    struct Case {
        std::string field;
        std::string expected;
    };
    // The numbers sit just outside a limit or would turn into a plausible value if cut down.
    // 2147483648 is one more than a 32-bit int holds and -2147483649 is one less.
    // 18446744073709551615 cut to 32 bits would become -1, and 4294967296 would become 0. 1e39 is
    // beyond the largest float, about 3.4e38. 13 is one past the bound of 12 that Probe sets.
    const std::vector<Case> cases = {
        {R"("count": 2147483648)", "A: Probe: count: the number is out of range"},
        {R"("count": -2147483649)", "A: Probe: count: the number is out of range"},
        {R"("count": 18446744073709551615)", "A: Probe: count: the number is out of range"},
        {R"("scale": 1e39)", "A: Probe: scale: the number is out of range"},
        {R"("bounded": 13)", "A: Probe: bounded: expected 0 to 12, not 13"},
        {R"("list": [1, 4294967296])", "A: Probe: list: expected a list of whole numbers that fit"},
    };
    // The defaults are all different from zero and from the values in the cases, so a field that
    // was reset or partly written can be told from one that was left alone.
    struct Probe : Component {
        int count = 7, bounded = 3;
        float scale = 2;
        std::vector<int> list{9};
        void Deserialize(const Fields& f) override {
            f.Get("count", count);
            f.Get("scale", scale);
            f.Get("bounded", bounded, 0, 12);
            f.Get("list", list);
        }
    };
    ComponentRegistry::Register<Probe>("Probe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LogCapture log;
        // Puts the single field of the case after the type. The three other members have no key
        // and must keep their defaults too.
        auto node = nlohmann::json::parse(R"({"name":"A","components":[{"type":"Probe",)" + c.field + "}]}");
        GameObject* o = SceneLoader::BuildObject(node, nullptr, "probe.json");
        // Unlike a fault in the structure, such as a missing type, a component field out of range
        // does not refuse the object: it is built and the error is logged.
        ASSERT_NE(o, nullptr);
        auto* p = o->GetComponent<Probe>();
        EXPECT_EQ(p->count, 7);
        EXPECT_EQ(p->bounded, 3);
        EXPECT_EQ(p->scale, 2);
        // One bad item rejects the list as a whole. The valid 1 before it must not end up in the
        // member.
        EXPECT_EQ(p->list, std::vector<int>{9});
        EXPECT_TRUE(log.Contains("probe.json: " + c.expected)) << (log.Count() ? log.Lines()[0].second : "");
        Destroy(o);
        engine.Frame();
    }
}

TEST_F(SceneDataTest, TemplatesFanningOutWithoutBoundAreRefused) {
    // Ten of the next level at each of six levels would be a million objects.
    for (int level = 0; level < 6; ++level) {
        // T0 to T5 each hold ten of the next level, which makes 10 * 10 * 10 * 10 * 10 * 10 =
        // 1,000,000 leaves from seven tiny files. The nesting is shallow and no template holds
        // itself, so it has to be the number of objects that refuses this and not the depth.
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + "{\"template\":\"T" + std::to_string(level + 1) + "\"}";
        Write("templates/T" + std::to_string(level) + ".json", "{\"children\":[" + children + "]}");
    }
    Write("templates/T6.json", R"({"name":"Leaf"})");
    LogCapture log;
    EXPECT_EQ(SceneLoader::Instantiate("T0"), nullptr);
    EXPECT_TRUE(log.Contains("expands to more than"));
}

TEST_F(SceneDataTest, BuildScenesComeFromTheGamesConfigAndAMalformedListGivesNone) {
    // This fixture's folder has no config: no build index, one error, nothing else breaks.
    LogCapture log;
    EXPECT_TRUE(SceneManager::BuildScenes().empty());
    // -1 stands for a scene that is not in the list. With the list empty, that is the answer even
    // for a name that the real game has.
    EXPECT_EQ(SceneManager::BuildIndexOf("Start"), -1);
    EXPECT_TRUE(log.Contains("config/scenes.json"));
}

// Does not use the fixture, because the config has to be on disk before the engine is made and the
// fixture's own folder must stay without one.
TEST(BuildScenes, AnEntryThatIsNotANameLeavesTheListEmpty) {
    fs::path assets = fs::temp_directory_path() / "scene-config-assets";
    fs::create_directories(assets / "config");
    // The first entry is a valid name. The list must come out empty all the same: one bad entry
    // drops the whole list instead of being skipped.
    std::ofstream(assets / "config/scenes.json") << R"({"buildScenes":["A",7]})";
    EngineOptions options;
    options.assetsDir = assets.string();
    Engine engine{options};
    LogCapture log;
    EXPECT_TRUE(SceneManager::BuildScenes().empty());
    EXPECT_TRUE(log.Contains("buildScenes[1]: expected a scene name"));
}

TEST_F(SceneDataTest, LongOrStrangeSceneNamesAreAbsentNotAnAbort) {
    // 251 characters plus ".json" make 256, one more than the 255 that common file systems allow
    // for a file name. 5000 is past the usual limit for a whole path. Checking such a path can
    // make std::filesystem throw, so an empty result shows that the failure was turned into "no
    // such scene".
    for (const std::string& name :
         {std::string(251, 'a'), std::string(5000, 'b'), std::string("a\nb"), std::string("..")})
        EXPECT_EQ(SceneLoader::ScenePath(name), "");
}

// A scene is named, never pathed: a name with a slash finds nothing even where a file of that
// path exists under the scenes folder, so a script or a save cannot reach into subfolders.
TEST_F(SceneDataTest, ASceneNameWithASlashNamesNoSceneEvenWhereItsFileExists) {
    const std::string room = R"({"objects":[{"name":"Inside"}]})";
    Write("scenes/Room.json", room);
    Write("scenes/sub/Room.json", room);
    // Shows that the plain name is found in this folder, so the empty results below come from the
    // slash and not from a scene that could not be found anyway.
    EXPECT_EQ(SceneLoader::ScenePath("Room"), (assets / "scenes" / "Room.json").string());
    // The second name begins with a slash, which would make std::filesystem drop the base folder
    // when the paths are joined. The third has a doubled slash, which file systems commonly treat
    // as a single one.
    for (const std::string& name : {std::string("sub/Room"), std::string("/sub/Room"), std::string("sub//Room")}) {
        EXPECT_EQ(SceneLoader::ScenePath(name), "") << name;
        EXPECT_FALSE(SceneManager::Exists(name)) << name;
    }
}

// Replaces one random value of the tree by a value of another kind.
void MutateTree(nlohmann::json& root, std::mt19937& rng) {
    // Covers each JSON kind, plus numbers too large for an int or a float and two objects that
    // look like a real component and a real template entry. Those two get past the first checks
    // and reach deeper code.
    static const std::vector<nlohmann::json> values = {nullptr,
                                                       true,
                                                       -1,
                                                       0,
                                                       2147483648LL,
                                                       1e39,
                                                       "",
                                                       "x",
                                                       nlohmann::json::array(),
                                                       nlohmann::json::object(),
                                                       nlohmann::json::array({1, 2}),
                                                       nlohmann::json::parse(R"({"type":"Image"})"),
                                                       nlohmann::json::parse(R"({"template":"Level/UI/DeathWindow"})")};
    nlohmann::json* node = &root;
    // Walks down from the root by random picks and stops at a scalar, at an empty container, or
    // with a chance of 1 in 12 at each container. The stop can come at the root itself, and then
    // the whole tree is replaced. The bound of 60 keeps the walk finite whatever the shape of the
    // tree.
    for (int depth = 0; depth < 60; ++depth) {
        if (node->is_structured() && !node->empty() && rng() % 12 != 0) {
            auto it = node->begin();
            std::advance(it, static_cast<long>(rng() % node->size()));
            node = &*it;
        } else {
            break;
        }
    }
    *node = values[rng() % values.size()];
}

// Finds objects by their text "type" and not by their place, so components of children and of
// overrides are found as well. The results point into the tree: they are valid until a value above
// or beside them is replaced or removed.
void CollectComponents(nlohmann::json& node, std::vector<nlohmann::json*>& out) {
    if (node.is_object() && node.contains("type") && node["type"].is_string()) out.push_back(&node);
    // Also descends into objects that were just collected, since a component's fields may hold
    // further objects with a type.
    if (node.is_structured())
        for (auto& child : node) CollectComponents(child, out);
}

// Gives one authored field of one component a value of another kind (the type stays).
void MutateField(nlohmann::json& root, std::mt19937& rng) {
    static const std::vector<nlohmann::json> values = {nullptr,
                                                       true,
                                                       -1,
                                                       0,
                                                       2147483648LL,
                                                       -2147483649LL,
                                                       1e39,
                                                       -1e39,
                                                       "",
                                                       "x",
                                                       "../../etc",
                                                       nlohmann::json::array(),
                                                       nlohmann::json::object(),
                                                       nlohmann::json::array({1e300, "a"})};
    // Collected again on each call, because the call before may have replaced part of the tree and
    // left old pointers dangling.
    std::vector<nlohmann::json*> components;
    CollectComponents(root, components);
    // An earlier mutation may have removed all the components, for example by replacing the root.
    // The modulo below must not be reached with a size of zero.
    if (components.empty()) return;
    nlohmann::json& comp = *components[rng() % components.size()];
    // A component with nothing but its type has no field to change.
    if (comp.size() < 2) return;
    auto it = comp.begin();
    std::advance(it, static_cast<long>(rng() % comp.size()));
    // A pick that lands on the type changes nothing, so some calls leave the tree as it was.
    // Keeping the type means that the component is still created and has to read the bad field
    // itself.
    if (it.key() == "type") return;
    it.value() = values[rng() % values.size()];
}

// Mutations of the game's own scenes, with every game component registered: a fixed seed and a
// bounded count keep the run repeatable and short. Passing means nothing aborted.
TEST(SceneLoaderFuzz, MutatedGameScenesNeverAbort) {
    // Without the registration, the scenes' types would be unknown and loading would stop there,
    // before a component had read a single field.
    RegisterGameComponents();
    std::vector<std::string> sources;
    for (const char* scene : {"Start", "Bush", "Glade", "River"}) {
        std::ifstream in(std::string(VELTRANA_ASSETS_DIR) + "/scenes/" + scene + ".json", std::ios::binary);
        sources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const fs::path dir = fs::temp_directory_path() / "scene-fuzz";
    fs::create_directories(dir);
    // The mutated files lie outside the game's assets, so their folder has to be made known before
    // a scene can be loaded from it by name.
    SceneLoader::AddSceneDirectory(dir.string());
    // The standard fixes the numbers this generator gives, and the picks use % instead of the
    // library's distributions, which may differ between implementations. Adding, removing or
    // reordering a draw changes the cases that follow it.
    std::mt19937 rng(20261229);
    const std::vector<std::string> tokens = {
        "{",          "}",    "[",    "]",    ",",        ":",        "\"",           "0",           "-1",
        "2147483648", "1e39", "null", "true", "\"name\"", "\"type\"", "\"children\"", "\"template\""};
    std::vector<nlohmann::json> trees;
    // Parsed once and copied for each mutation. A source that could not be opened is an empty
    // text, on which parse throws, so a wrong assets path fails the test here.
    for (auto& s : sources) trees.push_back(nlohmann::json::parse(s));
    constexpr int Iterations = 1200;
    Engine engine{EngineOptions{}};
    // Collects the many expected error lines. They are dropped after each pass, so they do not
    // pile up over the run.
    LogCapture quiet;
    // Counts the passes that ended with at least one root in the scene. The check at the end asks
    // for more than 1200 / 8 = 150, so the test cannot pass by having nearly all the files refused
    // before anything is built.
    int built = 0;
    for (int i = 0; i < Iterations; ++i) {
        size_t pick = rng() % sources.size();
        std::string text = sources[pick];
        // Even passes change the parsed tree, which keeps the text valid JSON and tests the loader
        // and the components. Odd passes change the raw text, which mostly tests the parser.
        bool structural = i % 2 == 0;
        if (structural) {
            nlohmann::json tree = trees[pick];
            // One to three edits. One in four may hit any value of the tree; the others aim at the
            // field of a component.
            for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
                if (rng() % 4 == 0)
                    MutateTree(tree, rng);
                else
                    MutateField(tree, rng);
            }
            text = tree.dump();
        }
        int edits = structural ? 0 : 1 + static_cast<int>(rng() % 8);
        // An erase can use up the whole text, and the modulo in the loop would then divide by
        // zero, so emptiness is checked before each edit.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0:
                    text[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    // Removes 1 to 16 characters. Near the end, erase stops at the last character,
                    // so the length needs no check.
                    text.erase(at, 1 + rng() % 16);
                    break;
                case 2:
                    text.insert(at, tokens[rng() % tokens.size()]);
                    break;
                case 3: {
                    // Swaps a value for one of another type, which is what most faults look like.
                    size_t colon = text.find(':', at);
                    if (colon != std::string::npos) text.insert(colon + 1, tokens[rng() % tokens.size()]);
                    break;
                }
            }
        }
        // A new name for each pass, so a scene cannot be mistaken for one that was loaded before.
        const std::string name = "Fuzz" + std::to_string(i);
        std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
        engine.LoadSceneNow(name);
        built += engine.ActiveScene().roots.empty() ? 0 : 1;
        // Loading alone reads the fields. The frames let the components run with whatever values
        // they ended up with.
        for (int f = 0; f < 3; ++f) engine.Frame();
        quiet.Clear();
        fs::remove(dir / (name + ".json"));
        // Happens after passes 49, 99 and so on. In between, templates may be served from what was
        // kept, so both fresh and reused ones meet the mutated scenes.
        if (i % 50 == 49) SceneLoader::ClearCache();
    }
    // Most structural mutations leave a buildable scene, so components really meet bad fields.
    EXPECT_GT(built, Iterations / 8);
}

}  // namespace

namespace {

// A scene of 200,000 objects is refused at load, naming the field, instead of being built for
// a quarter of a minute; so is one whose roots together expand past the same bound.
TEST_F(SceneDataTest, AScenePastItsObjectBoundIsRefusedNamingTheField) {
    std::string roots;
    // The comma goes before each entry but the first, which keeps the list valid JSON. The scene
    // has to be refused for its size and not for a syntax error.
    for (int i = 0; i < 200000; ++i) roots += std::string(i ? "," : "") + "{\"name\":\"o" + std::to_string(i) + "\"}";
    Write("scenes/Crowd.json", "{\"objects\":[" + roots + "]}");
    std::string children;
    // With its root, one Wide is 2001 objects, which is well within the bound on its own.
    for (int i = 0; i < 2000; ++i) children += std::string(i ? "," : "") + "{\"name\":\"c\"}";
    Write("templates/Wide.json", "{\"name\":\"Wide\",\"children\":[" + children + "]}");
    std::string wide;
    // Twelve roots are few as a list, but they expand to 12 * 2001 = 24012 objects. Nine make
    // 18009 and still fit; the tenth brings the total to 20010, over 20000. That is why the error
    // names objects[9].
    for (int i = 0; i < 12; ++i) wide += std::string(i ? "," : "") + "{\"template\":\"Wide\"}";
    Write("scenes/Wide.json", "{\"objects\":[" + wide + "]}");
    struct Case {
        const char* scene;
        std::string expected;
    };
    // The two messages come from different counts: the first gives the length of the list as
    // written, the second the running total while templates are expanded.
    for (const Case& c : {Case{"Crowd", "Crowd.json: objects: holds 200000 objects; a scene holds at most 20000"},
                          Case{"Wide", "Wide.json: objects[9]: the scene expands to more than 20000 objects"}}) {
        LogCapture log;
        EXPECT_FALSE(SceneLoader::BuildScene(engine, c.scene));
        EXPECT_TRUE(log.Contains(c.expected)) << c.scene << ": " << (log.Count() ? log.Lines()[0].second : "");
        // For Wide this also means that the nine roots that fit are not left behind in the scene.
        EXPECT_EQ(SceneObjects(), 0);
    }
}

}  // namespace
