// ContextWindowMethods: the parts of a resource information window template: its labels, its
// picture and its close button. A window whose object is hidden destroys itself, so a closed
// parent never leaves a stale window behind.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "survivor/PersonResources.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

class ContextWindowMethods : public platform::Component {
public:
    platform::Ref<platform::Text> Name, Description, DeficitText;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::GameObject> PrefabPanel;
    bool disappear = false;
    int delay = 2;
    int speed = 300;

    ContextWindowMethods();
    void Deserialize(const platform::Fields& f) override;
    void OnDisable() override;

    void Close();
    void SetContextName(const std::string& text);
    void SetContextDesription(const std::string& text);
    void SetDeficitText(const std::string& text);
    void SetIcon(PersonResources::AvailibleResources kind);
    platform::GameObject* GetPrefabPanel() const { return PrefabPanel.get(); }
};
