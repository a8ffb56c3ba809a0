// ContextWindowInstantiateDynamic: the long-lived resource information service. One instance
// survives every scene change, so icons in the camp, on a level's end panel and in the mission
// windows reach it. It shows at most one window, a child of the tapped icon's parent, placed
// beside the icon and kept on screen at the right edge.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "survivor/PersonResources.h"

class ContextWindowInstantiateDynamic : public platform::Component {
public:
    static constexpr float BelowIcon = 200;
    // The camp's and the levels' button bars take the lowest this many design pixels.
    static constexpr float BottomBarHeight = 150;
    static constexpr float EdgeMargin = 50;
    static constexpr float ScreenMargin = 8;

    static platform::Ref<ContextWindowInstantiateDynamic> instance;

    platform::Ref<platform::GameObject> Parent;
    PersonResources::AvailibleResources ResourceItem = PersonResources::AvailibleResources::Branches;
    platform::TemplateRef WindowPrefabInformation;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void SetParent(platform::GameObject* p) { Parent = p; }
    void SetResourceItem(PersonResources::AvailibleResources r) { ResourceItem = r; }

    static void InstantiateInformationWindow(platform::GameObject* icon);
    static void DestroyWindow();
    static platform::GameObject* CurrentWindow();

    // The text keys of a kind: "Camp.Storage." + base + ".Name" and "Camp.Storage." + base, where
    // the base is the member name but for the nine kinds whose texts go by another name.
    static std::string KeyBase(PersonResources::AvailibleResources kind);
    // The window's x after the right-edge correction: `windowRight` is the window's right edge
    // in screen pixels and `screenWidth` the screen's width.
    static float EdgeCorrectedX(float x, float windowRight, float screenWidth);

private:
    static platform::Ref<platform::GameObject> Window;
    bool first_ = false;
};
