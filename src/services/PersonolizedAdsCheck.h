// PersonolizedAdsCheck: the consent window's personalised-ads switch. It only records the wish;
// the videos ask for non-personalised ads whatever it says.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class PersonolizedAdsCheck : public platform::Component {
public:
    static constexpr const char* NonPersonKey = "PersonolizedAdsCheck.NonPersonKey";

    platform::Ref<platform::GameObject> CheckBox;

    void Change();

    void Deserialize(const platform::Fields& f) override;
    PersonolizedAdsCheck();
    void OnEnable() override;
};
