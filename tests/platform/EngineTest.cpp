/*
 * Drives a live Engine and compares what comes out with exact expectations. The lifecycle cases
 * build objects through CreateObject or from JSON, attach a Recorder whose callbacks append
 * "label.event" lines to one shared journal, run Frame and compare the whole journal, so a
 * missing, extra or misplaced callback fails. The remaining cases look at return values of
 * handles, finders, copies, events and rectangles, or at captured log lines. The journal outlives
 * each engine, so the fixture empties it before it builds a new one, and tests clear it again to
 * leave their setup out of a comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EngineTestSupport.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

using namespace platform;
using enginetest::Journal;
using enginetest::Recorder;
using nlohmann::json;

namespace {

class EngineTest : public ::testing::Test {
protected:
    // Registration comes first because JSON can name "Recorder" only once the registry knows it.
    // The journal is a static of the whole process, so lines of an earlier test would otherwise
    // turn up in this one's comparisons.
    void SetUp() override {
        enginetest::RegisterTestComponents();
        Journal().clear();
        engine = std::make_unique<Engine>(EngineOptions{});
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<Engine> engine;

    // Picks the journal lines that begin with prefix and keeps their order. rfind with start
    // position 0 can match only at the very beginning, so "p.Awake" does not pick up "xp.Awake".
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& e : Journal())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(EngineTest, LifecycleRunsInOrderAndStartWaitsForFirstFrame) {
    GameObject* o = engine->CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent, so their lines carry the default
    // label "r"; lines from Start onwards carry "a".
    r->label = "a";
    // AddComponent on a live object awakens and enables at once; Start waits for the frame.
    EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable"}));
    Journal().clear();
    engine->Frame();
    EXPECT_EQ(Journal(), (Lines{"a.Start", "a.Update"}));
    Journal().clear();
    Destroy(o);
    EXPECT_TRUE(Journal().empty()) << "destroy waits for the end of the frame";
    // The Recorder writes down only its first Update, which was two steps back. The two lines
    // expected here therefore say nothing about whether a dying object is still updated in its
    // last frame.
    engine->Frame();
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

// Awake asks for the destruction of its own object, and the build still goes on to OnEnable. The
// request falls due within the next frame, which must show the closing pair OnDisable and
// OnDestroy but no Start and no Update.
TEST_F(EngineTest, ComponentDestroyedInItsOwnCreationStillGetsDestroyAndNeverStarts) {
    SceneLoader::BuildObject(
        json{{"name", "X"}, {"components", {{{"type", "Recorder"}, {"label", "x"}, {"destroySelfInAwake", true}}}}},
        nullptr, "test");
    engine->Frame();
    EXPECT_EQ(Journal(), (Lines{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_EQ(GameObject::FindObject("X"), nullptr);
}

// Building an inactive object runs none of its callbacks. Awake and OnEnable happen inside the
// first SetActive(true), and Start waits for the frame after it.
TEST_F(EngineTest, InactiveObjectWakesWhenFirstActivatedAndStartsBeforeItsFirstUpdate) {
    GameObject* root = SceneLoader::BuildObject(
        json{{"name", "Root"},
             {"children",
              {{{"name", "Late"}, {"active", false}, {"components", {{{"type", "Recorder"}, {"label", "late"}}}}}}}},
        nullptr, "test");
    engine->Frame();
    EXPECT_TRUE(Journal().empty());
    GameObject* late = root->Find("Late");
    late->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"late.Awake", "late.OnEnable"}));
    engine->Frame();
    // Switching off and on again repeats only OnDisable and OnEnable: Awake and Start belong to
    // the first activation. The journal is not cleared in between, so the comparison covers the
    // object's whole history.
    late->SetActive(false);
    late->SetActive(true);
    EXPECT_EQ(Journal(),
              (Lines{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.OnDisable", "late.OnEnable"}));
}

TEST_F(EngineTest, CreationOrderFollowsTheHierarchyOfTheData) {
    // An object gets both Awake and OnEnable before its children get anything, and children follow
    // the order of the array: p, then c1, then c2. A component may thus rely on its parent being
    // awake.
    SceneLoader::BuildObject(json{{"name", "P"},
                                  {"components", {{{"type", "Recorder"}, {"label", "p"}}}},
                                  {"children",
                                   {{{"name", "C1"}, {"components", {{{"type", "Recorder"}, {"label", "c1"}}}}},
                                    {{"name", "C2"}, {"components", {{{"type", "Recorder"}, {"label", "c2"}}}}}}}},
                             nullptr, "test");
    EXPECT_EQ(Only("p.Awake").size() + Only("c1.Awake").size() + Only("c2.Awake").size(), 3u);
    EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable"}));
}

TEST_F(EngineTest, PauseAndQuitReachActiveObjectsOnly) {
    GameObject* on = engine->CreateObject("On");
    on->AddComponent<Recorder>()->label = "on";
    GameObject* off = engine->CreateObject("Off");
    off->AddComponent<Recorder>()->label = "off";
    // The component was awakened and enabled by AddComponent, so it is only the inactive object
    // that keeps Pause, Resume and Quit from reaching it.
    off->SetActive(false);
    // Start and Update get their lines written here, ahead of the clear, so that only the
    // application messages are left to compare.
    engine->Frame();
    Journal().clear();
    engine->Pause(true);
    engine->Pause(false);
    engine->Quit();
    EXPECT_EQ(Journal(), (Lines{"on.Pause", "on.Resume", "on.Quit"}));
}

TEST_F(EngineTest, HandlesReadAbsentAfterDestroyAndDestroyingTwiceIsHarmless) {
    GameObject* o = engine->CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    Ref<GameObject> obj(o);
    Ref<Recorder> comp(r);
    Destroy(o);
    // The second request falls in the same frame as the first, while the object is still readable.
    // It must not lead to a second OnDestroy, which the count of "r.OnDestroy" below checks.
    Destroy(o);
    EXPECT_TRUE(obj) << "still readable in the frame of the call";
    engine->Frame();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.OnDestroy"), 1);
    // A fresh object may reuse the slot; the old handle must not see it.
    GameObject* fresh = engine->CreateObject("B");
    EXPECT_FALSE(obj);
    EXPECT_NE(obj.get(), fresh);
}

TEST_F(EngineTest, FollowingAHandleToAnAbsentObjectAbortsNamingItsType) {
    // In this style the child process starts the test binary afresh and runs this test up to the
    // death statement, instead of continuing from a fork, which is unreliable when other threads
    // are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject* o = engine->CreateObject("A");
    Ref<GameObject> obj(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    Ref<Recorder> never;
    // No frame is needed before the handles read absent: an immediate destroy counts at once, even
    // though the object's memory is kept for a while.
    DestroyImmediate(o);
    EXPECT_EQ(obj.get(), nullptr) << "get() is the way to ask";
    EXPECT_DEATH((void)obj->name(), "handle to platform::GameObject followed to an absent object");
    // The text is a regular expression matched against what the dying process writes to stderr.
    // The ".*" leaves room for whatever namespace is printed in front of Recorder.
    EXPECT_DEATH((void)*comp, "handle to .*Recorder followed to an absent object");
    // A handle that never pointed at anything must abort like one whose object has gone, and it
    // can still name its type, since that comes from Ref's template argument.
    EXPECT_DEATH((void)never->IsAlive(), "handle to .*Recorder followed to an absent object");
}

TEST_F(EngineTest, DestroyImmediateRunsCallbacksNowAndKeepsMemoryUntilFrameEnd) {
    GameObject* o = engine->CreateObject("A");
    o->AddComponent<Recorder>();
    engine->Frame();
    Journal().clear();
    DestroyImmediate(o);
    EXPECT_EQ(Journal(), (Lines{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(o->name(), "A") << "a call chain may still read the dying object";
    EXPECT_FALSE(o->IsAlive());
    // Do not read o after this frame: the promise that a dying object stays readable ends with it.
    engine->Frame();
}

// Receives messages by name. The constructor ties each name to a member function, and got keeps
// the calls in order of arrival, with the argument already turned into the handler's own parameter
// type: a string for Hello, an int for Count.
class Greeter : public Component {
public:
    std::vector<std::string> got;
    Greeter() {
        Expose("Hello", &Greeter::Hello);
        Expose("Count", &Greeter::Count);
    }
    void Hello(const std::string& who) { got.push_back("hello " + who); }
    void Count(int n) { got.push_back("count " + std::to_string(n)); }
};

TEST_F(EngineTest, NamedMessagesReachEveryComponentAndAMissingReceiverIsLogged) {
    GameObject* o = engine->CreateObject("A");
    auto* g1 = o->AddComponent<Greeter>();
    auto* g2 = o->AddComponent<Greeter>();
    LogCapture log;
    o->SendMessage("Hello", MessageArg("you"));
    o->SendMessage("Count", MessageArg(3));
    EXPECT_EQ(g1->got, (Lines{"hello you", "count 3"}));
    EXPECT_EQ(g2->got, g1->got);
    // With this option a message nobody takes is no error, so the count stays at 0. The same name
    // sent without it, two lines on, must raise the count to exactly 1.
    o->SendMessage("Nobody", MessageArg{}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    o->SendMessage("Nobody");
    EXPECT_EQ(log.Count(LogSeverity::Error), 1);
}

TEST_F(EngineTest, FindersRespectActiveFlags) {
    GameObject* root = SceneLoader::BuildObject(
        json{{"name", "Canvas"},
             {"children",
              {{{"name", "Panel"},
                {"active", false},
                {"children", {{{"name", "Image"}, {"tag", "Shown"}, {"components", {{{"type", "Recorder"}}}}}}}},
               {{"name", "Other"}, {"tag", "Shown"}}}}},
        nullptr, "test");
    EXPECT_EQ(GameObject::FindObject("Image"), nullptr) << "name search skips inactive objects";
    // Image carries the same tag and stands earlier in the tree, but its parent Panel is off.
    // Getting Other shows that the finder goes by the state of the whole hierarchy, as Image's own
    // flag was never switched off.
    EXPECT_EQ(GameObject::FindWithTag("Shown"), root->Find("Other"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Shown").size(), 1u);
    EXPECT_EQ(root->Find("Panel/Image")->name(), "Image") << "a child path finds inactive children";
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes inactive objects; without it the one Recorder, on Image under the
    // inactive Panel, is not found. GetComponentsInChildren below takes its flag in the same
    // sense.
    EXPECT_NE(engine->FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 0u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    root->Find("Panel")->SetActive(true);
    // With Panel on, the global search accepts a path starting at a root's name, while root->Find
    // takes its path from below the root. Both have to lead to the same object.
    EXPECT_EQ(GameObject::FindObject("Canvas/Panel/Image"), root->Find("Panel/Image"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Shown").size(), 2u);
}

// The answer an object keeps between walks must follow every change of an active flag or a
// parent anywhere above it, asked after each step as the frame would ask it.
TEST_F(EngineTest, ActiveInHierarchyFollowsEveryFlagAndParentAboveIt) {
    GameObject* top = engine->CreateObject("Top");
    GameObject* mid = engine->CreateObject("Mid", top);
    GameObject* leaf = engine->CreateObject("Leaf", mid);
    GameObject* off = engine->CreateObject("Off");
    off->SetActive(false);
    GameObject* other = engine->CreateObject("Other");
    // One change and the answers expected right after it. Steps build on each other, so moving or
    // removing a row alters what the later rows must expect.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive, midActive;
    };
    // The rows that tell the two objects apart matter most. After "mid off", moving leaf under
    // Other makes leaf active while mid stays inactive. Moving leaf back under mid, now below the
    // inactive Off, turns it inactive without any flag being touched, and switching Off on brings
    // both back. In the last row Off no longer stands above either of them, so switching it off
    // must change nothing.
    const std::vector<Step> steps = {
        {"as built", [] {}, true, true},
        {"top off", [&] { top->SetActive(false); }, false, false},
        {"top off again", [&] { top->SetActive(false); }, false, false},
        {"top on", [&] { top->SetActive(true); }, true, true},
        {"mid off", [&] { mid->SetActive(false); }, false, false},
        {"leaf moved under an active root", [&] { leaf->SetParent(other); }, true, false},
        {"mid on", [&] { mid->SetActive(true); }, true, true},
        {"mid moved under an inactive root", [&] { mid->SetParent(off); }, true, false},
        {"leaf back under mid", [&] { leaf->SetParent(mid); }, false, false},
        {"the inactive root on", [&] { off->SetActive(true); }, true, true},
        {"mid made a root", [&] { mid->SetParent(nullptr); }, true, true},
        {"leaf off itself", [&] { leaf->SetActive(false); }, false, true},
        {"its old parent off", [&] { off->SetActive(false); }, false, true},
    };
    for (const Step& step : steps) {
        step.change();
        // Both objects are asked after every step, not only the one that changed, so an answer
        // wrongly kept from the step before shows up in the row that caused it.
        EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive) << step.what;
        EXPECT_EQ(mid->activeInHierarchy(), step.midActive) << step.what;
    }
    // A child whose parent is destroyed is gone with it; a sibling left behind keeps its answer.
    GameObject* keep = engine->CreateObject("Keep", top);
    GameObject* doomed = engine->CreateObject("Doomed", keep);
    GameObject* under = engine->CreateObject("Under", doomed);
    // Asking here makes Under work out its answer while it is active, so the destruction that
    // follows meets an object that already holds one.
    EXPECT_TRUE(under->activeInHierarchy());
    keep->SetActive(false);
    Destroy(doomed);
    engine->Frame();
    EXPECT_FALSE(keep->activeInHierarchy());
}

// Adds nothing to its base: a search for Recorder has to find derived components too, and adding
// one must count as a change to the kept Recorder answers.
class LoudRecorder : public Recorder {};
class Bystander : public Component {};

// Each change a kept finder answer depends on, and what the finders say after it. The tree:
// Root{A[Recorder a], B(tag "T"), C[Recorder c]}.
TEST_F(EngineTest, KeptFinderAnswersFollowEveryChangeTheyDependOn) {
    struct Tree {
        GameObject *root, *a, *b, *c;
        Recorder *ra, *rc;
    };
    // One change to a fresh tree and what each finder must say afterwards. An empty first stands
    // for a null result.
    struct Case {
        const char* change;
        std::function<void(Engine&, Tree&)> make;
        Lines active;       // FindObjectsOfType<Recorder>(), by label
        Lines all;          // FindObjectsOfType<Recorder>(true)
        std::string first;  // FindObjectOfType<Recorder>()'s label
        size_t tagged;      // FindGameObjectsWithTag("T")
    };
    auto add = [](GameObject* o, std::string label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = std::move(label);
        return r;
    };
    // Some rows are easy to misread. A disabled component stays in both lists, yet the
    // single-object finder passes over it, so first is "c". Switching Root off empties the active
    // answers and the tag count, while the full list keeps a and c. Moving C under B and switching
    // B off hides both c and B's tag, hence 0. Putting A under C makes the walk meet C first, so
    // the order becomes c, a.
    const Case cases[] = {
        {"nothing", [](Engine&, Tree&) {}, {"a", "c"}, {"a", "c"}, "a", 1},
        {"a recorder added",
         [&](Engine& e, Tree& t) { add(e.CreateObject("D", t.root), "d"); },
         {"a", "c", "d"},
         {"a", "c", "d"},
         "a",
         1},
        {"a derived recorder added",
         [](Engine& e, Tree& t) { e.CreateObject("D", t.root)->AddComponent<LoudRecorder>()->label = "loud"; },
         {"a", "c", "loud"},
         {"a", "c", "loud"},
         "a",
         1},
        {"an object switched off", [](Engine&, Tree& t) { t.a->SetActive(false); }, {"c"}, {"a", "c"}, "c", 1},
        {"a parent switched off", [](Engine&, Tree& t) { t.root->SetActive(false); }, {}, {"a", "c"}, "", 0},
        {"a component disabled", [](Engine&, Tree& t) { t.ra->SetEnabled(false); }, {"a", "c"}, {"a", "c"}, "c", 1},
        {"an object destroyed",
         [](Engine& e, Tree& t) {
             // Destroy takes effect only with the end of a frame, so this row has to run one; the
             // DestroyImmediate row does without.
             Destroy(t.a);
             e.Frame();
         },
         {"c"},
         {"c"},
         "c",
         1},
        {"a component destroyed now", [](Engine&, Tree& t) { DestroyImmediate(t.ra); }, {"c"}, {"c"}, "c", 1},
        {"siblings reordered", [](Engine&, Tree& t) { t.c->SetSiblingIndex(0); }, {"c", "a"}, {"c", "a"}, "c", 1},
        {"moved under an inactive parent",
         [](Engine&, Tree& t) { t.c->SetParent(t.b), t.b->SetActive(false); },
         {"a"},
         {"a", "c"},
         "a",
         0},
        {"moved to the end", [](Engine&, Tree& t) { t.a->SetParent(t.c); }, {"c", "a"}, {"c", "a"}, "c", 1},
        {"retagged", [](Engine&, Tree& t) { t.b->SetTag("U"); }, {"a", "c"}, {"a", "c"}, "a", 0},
        {"tagged", [](Engine&, Tree& t) { t.c->SetTag("T"); }, {"a", "c"}, {"a", "c"}, "a", 2},
    };
    auto labels = [](const std::vector<Recorder*>& found) {
        Lines out;
        for (Recorder* r : found) out.push_back(r->label);
        return out;
    };
    for (const Case& k : cases) {
        // Each case gets its own tree, so changes do not add up. The old engine is reset first
        // because assigning the new one directly would construct it while the old one was still
        // alive.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{});
        Tree t;
        t.root = engine->CreateObject("Root");
        t.a = engine->CreateObject("A", t.root);
        t.b = engine->CreateObject("B", t.root);
        t.b->SetTag("T");
        t.c = engine->CreateObject("C", t.root);
        t.ra = add(t.a, "a");
        t.rc = add(t.c, "c");
        // The answers are kept before the change, as a frame's Update would have kept them.
        engine->FindObjectsOfType<Recorder>();
        engine->FindObjectsOfType<Recorder>(true);
        engine->FindObjectOfType<Recorder>();
        GameObject::FindGameObjectsWithTag("T");
        k.make(*engine, t);
        EXPECT_EQ(labels(engine->FindObjectsOfType<Recorder>()), k.active) << k.change;
        EXPECT_EQ(labels(engine->FindObjectsOfType<Recorder>(true)), k.all) << k.change;
        Recorder* first = engine->FindObjectOfType<Recorder>();
        EXPECT_EQ(first ? first->label : "", k.first) << k.change;
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("T").size(), k.tagged) << k.change;
        EXPECT_EQ(GameObject::FindWithTag("T") != nullptr, k.tagged > 0) << k.change;
    }
}

TEST_F(EngineTest, ObjectsOfOtherTypesComingAndGoingWalkNoTree) {
    GameObject* root = engine->CreateObject("Root");
    root->AddComponent<Recorder>();
    root->SetTag("T");
    engine->FindObjectsOfType<Recorder>();
    GameObject::FindWithTag("T");
    // Read after the two finders have run, so the walks that built their answers are not counted.
    // The loop must then leave this number as it is.
    uint64_t walks = engine->TreeWalks();
    for (int i = 0; i < 20; ++i) {
        GameObject* piece = engine->CreateObject("Piece", root);
        piece->AddComponent<Bystander>();
        piece->SetActive(false);
        piece->SetActive(true);
        // Odd rounds destroy their piece and even rounds leave it, so ten pieces come and go and
        // ten stay. Both kinds of change must leave the kept answers valid, as no piece has a
        // Recorder or the tag.
        if (i % 2) Destroy(piece);
        engine->Frame();
        EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 1u);
        EXPECT_EQ(GameObject::FindWithTag("T"), root);
    }
    EXPECT_EQ(engine->TreeWalks(), walks);
    // LoudRecorder derives from Recorder, so this addition does concern the kept answer: the next
    // search walks the tree once and finds 2.
    root->AddComponent<LoudRecorder>();
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(engine->TreeWalks(), walks + 1) << "a change of the asked type walks once";
}

TEST_F(EngineTest, SiblingIndexClampsOutOfRangeValues) {
    GameObject* p = engine->CreateObject("P");
    GameObject* a = engine->CreateObject("a", p);
    GameObject* b = engine->CreateObject("b", p);
    GameObject* c = engine->CreateObject("c", p);
    // With three children the last index is 2, so 99 lands there, and -5 below lands at 0. The
    // siblings close up and keep their own order, which puts b at 1 and c at 2 in the end.
    a->SetSiblingIndex(99);
    EXPECT_EQ(p->GetChild(2), a);
    a->SetSiblingIndex(-5);
    EXPECT_EQ(p->GetChild(0), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
}

TEST_F(EngineTest, TemplateCopiesAreNamedCloneAndKeepLocalValuesUnderAParent) {
    GameObject* parent = engine->CreateObject("Parent");
    parent->transform.localPosition = {5, 5, 0};
    json node = {{"name", "Piece"}, {"pos", {1, 2}}, {"components", {{{"type", "Recorder"}, {"label", "piece"}}}}};
    GameObject* original = SceneLoader::BuildObject(node, nullptr, "test");
    GameObject* copy = Instantiate(original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Piece(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform.localPosition, (Vector3{1, 2, 0}));
    // The copy keeps the original's local position instead of its world position. Under a parent
    // at (5, 5) the local (1, 2) becomes (6, 7) in the world.
    EXPECT_EQ(copy->Position(), (Vector3{6, 7, 0}));
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, UnknownComponentTypeInDataIsAnErrorNamingTheFileAndBuildsNothing) {
    LogCapture log;
    GameObject* o = SceneLoader::BuildObject(json{{"name", "Bad"}, {"components", {{{"type", "NoSuchThing"}}}}},
                                             nullptr, "levels/broken.json");
    EXPECT_EQ(o, nullptr);
    // The message leads from the outside in: file, object, component, field, then the complaint
    // with the rejected value. That lets a data author find the spot, so the wording is part of
    // what is tested.
    EXPECT_TRUE(log.Contains("levels/broken.json: Bad: NoSuchThing: type: unknown component type \"NoSuchThing\""));
}

TEST_F(EngineTest, MulticastEventToleratesHandlersChangingTheList) {
    Event<int> ev;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference. The id is filled in by
    // the second Add and read only when the event runs.
    uint64_t second = 0;
    ev.Add([&](int v) {
        seen.push_back(v);
        ev.Remove(second);  // removes a later handler while running
        ev.Add([&](int w) { seen.push_back(100 + w); });
    });
    second = ev.Add([&](int v) { seen.push_back(-v); });
    // The first handler records 1 and removes the second before its turn, so -1 never appears. The
    // handler it adds is not called in this round either; it waits for the next Invoke.
    ev.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // Records 2 and removes an id that is already gone, which must do no harm. The handler added
    // in the first round then records 102, while the one added just now waits again.
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

TEST_F(EngineTest, RectTransformComputesAnchoredRects) {
    GameObject* canvas = SceneLoader::BuildObject(
        json{{"name", "Canvas"},
             {"rect", {{"anchor", "stretch"}}},
             {"children",
              {{{"name", "TopBar"}, {"rect", {{"anchor", "topstretch"}, {"pivot", {0.5, 1}}, {"size", {-40, 100}}}}},
               {{"name", "Box"}, {"rect", {{"pos", {10, -20}}, {"size", {200, 100}}}}, {"scale", 0.5}}}}},
        nullptr, "test");
    // The numbers fit a canvas of 720 by 1280 with y growing upwards. The bar stretches across the
    // width and its size of -40 shortens it: 720 - 40 = 680, centred, so x is 20. Its pivot is at
    // the top edge, so y is 1280 - 100 = 1180.
    Rect bar = canvas->Find("TopBar")->WorldRect();
    EXPECT_FLOAT_EQ(bar.x, 20);
    EXPECT_FLOAT_EQ(bar.width, 680);
    EXPECT_FLOAT_EQ(bar.y, 1180);
    EXPECT_FLOAT_EQ(bar.height, 100);
    // The box hangs on the canvas centre (360, 640) and is moved by (10, -20), giving (370, 620).
    // Its scale of 0.5 halves the width from 200 to 100 and leaves that centre where it is.
    Rect box = canvas->Find("Box")->WorldRect();
    EXPECT_FLOAT_EQ(box.width, 100) << "own scale acts around the pivot";
    EXPECT_FLOAT_EQ(box.x + box.width / 2, 370);
    EXPECT_FLOAT_EQ(box.y + box.height / 2, 620);
}

}  // namespace
