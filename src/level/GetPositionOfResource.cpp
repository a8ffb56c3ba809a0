/*
 * Answers two kinds of position query through static methods that share little. The backpack query
 * goes through the instance stored by Awake and the Backpack ref on it, while the bar query
 * searches the scene on each call and needs no instance. The Test methods log the same answers.
 */
#include "level/GetPositionOfResource.h"

#include <string>

#include "level/UIBackPack.h"
#include "level/UIReward.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

using namespace platform;

Ref<GetPositionOfResource> GetPositionOfResource::instance;

void GetPositionOfResource::Deserialize(const Fields& f) { f.Get("Test", Test); }

// A finder that wakes later replaces the earlier one.
void GetPositionOfResource::Awake() { instance = this; }

GameObject* GetPositionOfResource::GetObjectInBackpackCell() {
    GetPositionOfResource* self = instance.get();
    if (!self || !self->Backpack) return nullptr;
    return self->Backpack->GetObjectInCurrentCell();
}

Vector2 GetPositionOfResource::GetPositionOfBar(int Type) {
    Vector2 found{0, 0};
    // There is no break, so of two cells with the same type the later in search order wins.
    for (UIReward* cell : FindObjectsOfType<UIReward>())
        if (cell->type == Type) {
            GameObject& o = cell->gameObject();
            found = o.IsUI() ? o.WorldRect().Center() : Vector2{o.Position().x, o.Position().y};
        }
    return found;
}

void GetPositionOfResource::TestBackpack() {
    GameObject* o = GetObjectInBackpackCell();
    Log::Info(std::string("GetPositionOfResource: backpack cell ") + (o ? o->Path() : "none"));
}

void GetPositionOfResource::TestBar(int i) {
    Vector2 p = GetPositionOfBar(i);
    Log::Info("GetPositionOfResource: goal cell of " + std::to_string(i) + " at " + std::to_string(p.x) + ", " +
              std::to_string(p.y));
    if (Test)
        if (GameObject* o = SceneLoader::Instantiate(Test.path)) o->SetPosition({p.x, p.y, 0});
}
