// LevelUpPanel: a panel the scenes show and hide by their buttons.
#pragma once
#include "platform/Component.h"

class LevelUpPanel : public platform::Component {
public:
    LevelUpPanel() {
        Expose("windowAppear", &LevelUpPanel::windowAppear);
        Expose("windowClose", &LevelUpPanel::windowClose);
        Expose("Finish", &LevelUpPanel::Finish);
    }
    void windowAppear() { gameObject().SetActive(true); }
    void windowClose() { gameObject().SetActive(false); }
    void Finish() { gameObject().SetActive(false); }
};
