/*
 * Polls the current mission in Update and activates WindowTask on completion, after which Appear
 * blocks repeats until it is cleared.
 */
#include "world/TasksWindowControl.h"

#include "platform/Fields.h"
#include "world/Tasks.h"

bool TasksWindowControl::Appear = false;

void TasksWindowControl::Deserialize(const platform::Fields& f) { f.Get("WindowTask", WindowTask); }

void TasksWindowControl::Update() {
    if (Appear || !Tasks::CurrentComplete()) return;
    if (WindowTask) WindowTask->SetActive(true);
    Appear = true;
}
