/*
 * Checks the backdrop behind windows, the buttons whose use depends on crystals or leaves, the
 * shop's exchange and the resizing of window content. SetUp builds a canvas and one services
 * object, and the tests then add windows or buttons and step frames, since the managers react
 * during frames. Tutorial steps, resources and survivor state are static, so a test sets the ones
 * it depends on before the frame that reads them.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "shell/ContentResize.h"
#include "tutorials/TutorialConstructorSea.h"

using platform::GameObject;
using Kind = PersonResources::AvailibleResources;

namespace {

class WindowsAndPricesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The canvas has to exist before Window is called, because Window looks it up by name as
        // the parent. WindowsManager is built here too, since Backdrop reads its instance.
        Build({{"name", "Canvas"}, {"tag", "Canvas"}, {"rect", {{"anchor", "stretch"}}}, {"components", {{{"type", "Canvas"}}}}});
        Build({{"name", "Services"}, {"components", {{{"type", "WindowsManager"}, {"BackgroundPrefabCommon", "Shell/WindowBackdrop"}},
                                                     {{"type", "BuyButtons"}}}}});
    }
    // A window under the canvas; `order` < 0 gives it no canvas of its own.
    static GameObject* Window(const char* name, int order) {
        nlohmann::json node = {{"name", name}, {"tag", "Windows"}, {"rect", {{"anchor", "stretch"}}}};
        // The Canvas component with its sorting order is added only for an order of 0 or more.
        if (order >= 0) node["components"] = {{{"type", "Canvas"}, {"sortingOrder", order}}};
        return platform::SceneLoader::BuildObject(node, GameObject::FindObject("Canvas"), "test");
    }
    static GameObject* Backdrop() { return WindowsManager::instance->Background(); }
    static int BackdropOrder() { return Backdrop()->GetComponent<platform::Canvas>() ? Backdrop()->GetComponent<platform::Canvas>()->sortingOrder : -99; }
};

TEST_F(WindowsAndPricesTest, TheBackdropSitsJustBelowTheTopmostWindowAndGoesWithTheLast) {
    // Step 30 lies past the early tutorial, where the backdrop would be hidden again as the next
    // test shows.
    TutorialConstructor::Step = 30;
    GameObject* a = Window("A", 10);
    Frames(1);
    ASSERT_TRUE(Backdrop());
    EXPECT_EQ(Backdrop()->parent(), GameObject::FindObject("Canvas"));
    // An index one lower places the backdrop directly before the window among the canvas's
    // children, so it is drawn behind that window and in front of earlier siblings.
    EXPECT_EQ(Backdrop()->GetSiblingIndex(), a->GetSiblingIndex() - 1);
    a->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Backdrop());
}

TEST_F(WindowsAndPricesTest, EarlyTutorialWindowsShowUndimmed) {
    TutorialConstructor::Step = 23;
    Window("DescriptionLevelPanel", 5);
    Frames(1);
    ASSERT_TRUE(Backdrop());
    EXPECT_TRUE(Backdrop()->activeSelf()) << "made visible in the first frame";
    // Hiding takes a second frame, so the visible and hidden states are checked one frame apart.
    Frames(1);
    EXPECT_FALSE(Backdrop()->activeSelf());
}

TEST_F(WindowsAndPricesTest, PricedButtonsFollowTheCrystalsStrictlyOnlyInTheEarlyTutorials) {
    struct Case {
        int main, sea, crystals;
        bool before, expected;
    };
    // The price is 10. At main step 20 and beach step 1, 9 crystals turn the button off and 10
    // turn it on. At main step 24 or beach step 4, the same shortage leaves the button in
    // whichever state it had.
    const Case cases[] = {
        {20, 1, 9, true, false},   // early tutorial, short: unusable
        {20, 1, 10, false, true},  // enough: usable again
        {24, 1, 9, true, true},    // later: left as it is
        {24, 1, 9, false, false},
        {20, 4, 9, true, true},    // past the beach tutorial's strict steps
    };
    for (const Case& c : cases) {
        TutorialConstructor::Step = c.main;
        TutorialConstructorSea::Step = c.sea;
        PersonResources::SetResource(Kind::Crystals, c.crystals);
        GameObject* priced = Build({{"name", "Priced"}, {"tag", "InteractiveObjects"},
                                    {"components", {{{"type", "Button"}}, {{"type", "CostKeeper"}, {"cost", 10}}}}});
        GameObject* other = Build({{"name", "Other"}, {"components", {{{"type", "Button"}}, {{"type", "CostKeeper"}, {"cost", 10}}}}});
        // Both buttons are put into the starting state before the single frame, so a difference
        // afterwards comes from that frame.
        priced->GetComponent<platform::Button>()->SetInteractable(c.before);
        other->GetComponent<platform::Button>()->SetInteractable(c.before);
        Frames(1);
        EXPECT_EQ(priced->GetComponent<platform::Button>()->interactable(), c.expected) << c.main << "/" << c.sea << " " << c.crystals;
        EXPECT_EQ(other->GetComponent<platform::Button>()->interactable(), c.before) << "untagged buttons are never touched";
        // Removed at once, so that the next case does not run with this case's buttons still in
        // the scene.
        platform::DestroyImmediate(priced);
        platform::DestroyImmediate(other);
    }
}

TEST_F(WindowsAndPricesTest, TheShopExchangesTenCrystalsOrNothing) {
    PersonResources::SetResource(Kind::Crystals, 10);
    // The drink adds 25: 90 + 25 = 115, of which 100 stays as stamina and 15 goes into the boost.
    PersonState::SetEnergy(90);
    ShopItems::BuyEnergy();
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_EQ(PersonState::EnergyBoost, 15) << "what passes the maximum becomes a boost";
    EXPECT_EQ(Events(), std::vector<std::string>{"CONTENT_EnergyDrink_Buy_1"});
    // One crystal short, the purchase must change neither health nor the event list, which still
    // holds just the drink's event.
    PersonResources::SetResource(Kind::Crystals, 9);
    PersonState::SetHealth(50);
    ShopItems::BuyHealthPack();
    EXPECT_EQ(PersonState::GetHealth(), 50);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(WindowsAndPricesTest, AWindowsContentGrowsOnceHoweverOftenItOpens) {
    GameObject* measured = Build({{"name", "Measured"}, {"rect", {{"size", {400, 300}}}}});
    Build({{"name", "Down"}, {"rect", {{"size", {400, 100}}}}});
    GameObject* content = Build({{"name", "Content"}, {"rect", {{"size", {10, 10}}}},
                                 {"components", {{{"type", "ContentResize"}, {"Transform", "Measured"}, {"DownPanel", "Down"}}}}});
    // Opening three times for 20 frames each would show a size that accumulates. The content must
    // end at 300 + 100 = 400 high, and the measured part at -150, half its own height.
    for (int opening = 0; opening < 3; ++opening) {
        content->SetActive(true);
        for (int i = 0; i < 20; ++i) Frames(1);
        content->SetActive(false);
    }
    EXPECT_EQ(content->rect().sizeDelta.y, 400);
    EXPECT_EQ(measured->rect().anchoredPosition.y, -150);
}

}  // namespace

namespace {

TEST_F(WindowsAndPricesTest, TheLeavesButtonsNeedFiveLeavesAndTheirCondition) {
    GameObject* poison = Build({{"name", "Poison"}, {"components", {{{"type", "Button"}}}}});
    Build({{"name", "Use"}, {"components", {{{"type", "UseButtons"}, {"PoisonLeafs", "Poison"}}}}});
    struct Case {
        int leaves;
        bool poisoned, usable;
    };
    // Four leaves are too few even when poisoned, and five are useless without poison. The same
    // button serves all three cases, so it has to go off, on and off again.
    for (Case c : {Case{4, true, false}, Case{5, true, true}, Case{5, false, false}}) {
        PersonResources::SetResource(Kind::LeafPoison, c.leaves);
        PersonState::Poison = c.poisoned;
        Frames(1);
        EXPECT_EQ(poison->GetComponent<platform::Button>()->interactable(), c.usable) << c.leaves << " " << c.poisoned;
    }
}

}  // namespace
