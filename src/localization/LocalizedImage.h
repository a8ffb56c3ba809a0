// LocalizedImage: marks a picture that carries text, with the key of that text. Pictures are the
// same in every language for now, so nothing reads the key; it must not change the picture.
#pragma once
#include <string>

#include "platform/Component.h"

class LocalizedImage : public platform::Component {
public:
    std::string key;
    void Deserialize(const platform::Fields& f) override;
};
