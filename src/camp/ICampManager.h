// ICampManager: what the camp hub asks of every camp window component. The hub knows its
// components only through these five operations, in this order.
#pragma once
#include "camp/CampManager_.h"

class ICampManager {
public:
    virtual ~ICampManager() = default;
    // The inventory changed: refresh what depends on stocks.
    virtual void ResourcesWasChanged() = 0;
    virtual CampManager_::TypeForCampManager GetTypeForManager() const = 0;
    // Close the component's window and its previews.
    virtual void CloseWindows() = 0;
    // An upgrade of this camp object reached `level`.
    virtual void Modificated(int level) = 0;
    // Open the component's default tab.
    virtual void OpenWindowDefault() = 0;
};
