// FinalAppear: the final set of the first episode, shown once by the task window at its first
// opening in the second episode.
#pragma once
#include "platform/Component.h"

class FinalAppear : public platform::Component {
public:
    static constexpr const char* ShownKey = "FinalSet.Appear";
    void Appear();
};
