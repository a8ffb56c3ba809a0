// MathSoundLauncher: holds a sound template and a clip for the scene; nothing reads them yet, and
// it does nothing when its object goes.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"

class MathSoundLauncher : public platform::Component {
public:
    platform::TemplateRef MathSoundPrefab;
    std::string Sound;

    void Deserialize(const platform::Fields& f) override {
        f.Get("MathSoundPrefab", MathSoundPrefab);
        f.Get("Sound", Sound);
    }
};
