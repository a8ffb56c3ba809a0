// ContextWindowInstantiate: the camp's missing-resources window. Put on a build or craft button,
// a tap while the button cannot be pressed opens a window listing the recipe's resources, each
// drawn as available or missing and explaining itself on a tap. Only in the camp, one at a time.
#pragma once
#include "camp/Crafting_Item.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "survivor/PersonResources.h"

class ContextWindowInstantiate : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr float BelowButton = 200;
    static constexpr float BlockScale = 1.5f;

    platform::Ref<platform::GameObject> Parent;
    PersonResources::AvailibleResources ResourceItem = PersonResources::AvailibleResources::Branches;
    Crafting_::CraftType CraftItem = Crafting_::CraftType::Bonfire;
    platform::TemplateRef WindowPrefabInformation, WindowPrefabDeficit, ResourceDeficitPrefab;

    ContextWindowInstantiate();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const platform::PointerEventData& data) override;

    void SetParent(platform::GameObject* p) { Parent = p; }
    void SetResourceItem(PersonResources::AvailibleResources r) { ResourceItem = r; }
    void SetCraftItem(Crafting_::CraftType c) { CraftItem = c; }

    void InstantiateInformationWindow();
    void InstantiateDeficitWindow();
    // Removes the window shown by any instance, if one is.
    static void DestroyWindow();
    // The picture id of a kind, and whether to draw it faded (missing).
    static const std::string& ReturnAvailableResourceSprite(PersonResources::AvailibleResources res, bool ActiveState);

private:
    static platform::Ref<ContextWindowInstantiate> instance;
    static platform::Ref<platform::GameObject> Window;
};
