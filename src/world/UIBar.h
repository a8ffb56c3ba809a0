// UIBar: one goal's bar in the task window: a picture, a fill and the "done/total" text.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class UIBar : public platform::Component {
public:
    platform::Ref<platform::GameObject> Picture, TextMaximum, Bar, TextCurrent;

    void Deserialize(const platform::Fields& f) override;
    void SetPicture(const std::string& sprite);
    void SetTextMaximum(const std::string& text);
    void SetBar(float fraction);  // drawn clamped to 0..1
    void SetTextCurrent(const std::string& text);
};
