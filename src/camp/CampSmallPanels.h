// The camp's small scene components: SearchWindow marks a camp window that the guided tutorials
// hide while they run; ChooseResourcePanel records a chosen index that nothing reads yet.
#pragma once
#include "platform/Component.h"

class SearchWindow : public platform::Component {};

class ChooseResourcePanel : public platform::Component {
public:
    int RewardIndex = 0;
    ChooseResourcePanel() {
        Expose("SetIndex", &ChooseResourcePanel::SetIndex);
        Expose("Ok", &ChooseResourcePanel::Ok);
    }
    void Deserialize(const platform::Fields& f) override;
    void SetIndex(int index) { RewardIndex = index; }
    void Ok() {}
};
