// CampPoint: the camp marker on the map: a hut until the camp's storage has been upgraded once,
// a camp afterwards.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class CampPoint : public platform::Component {
public:
    enum class States { Hut = 0, Camp = 1 };
    static States State;
    static constexpr const char* StorageLevelKey = "ModificationLevelStorage";

    std::vector<std::string> CampSprites;  // hut, camp
    platform::Ref<platform::GameObject> CampPointPicture;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void GetStateFromSheduler();
    void VerifyPicture();
};
