// ObjectWithAllMap: the map's own start-up errands. When the map starts after a session that asked
// for it ("showWhenLeave"), it offers the rating prompt, which still shows only while the prompt's
// own flag allows; and while a new task or a new daily task waits, the tasks button plays its
// "newTask" animation.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

class ObjectWithAllMap : public platform::Component {
public:
    static constexpr std::string_view NewTaskKey = "newTaskAvailible";
    static constexpr std::string_view NewDailyKey = "newDailyAvailible";
    static constexpr const char* NewTaskState = "newTask";

    platform::Ref<platform::GameObject> RatePanel;  // the rating prompt's window
    platform::Ref<platform::GameObject> tasks;      // the object whose animator plays "newTask"

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;
};
