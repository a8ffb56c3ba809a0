#include "level/LevelConditionSetup.h"

#include "level/GameSystem.h"
#include "level/LevelDefinition.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptDriver.h"

using namespace platform;

void LevelConditionSetup::Make(GameSystem& sys, const LevelDefinition& level, const std::string& holderPath) {
    // The conditions become components of the conditions object, which carries the
    // level's GameMessage relay so that the piece goals hear of matched groups. They are made once
    // every root of the scene exists, so their fields may point anywhere in it, and before any
    // other component of the scene wakes.
    GameObject* holder = sys.gameObject().Find(holderPath);
    if (!holder) holder = ScriptDriver::ObjectAtPath(holderPath);
    if (!holder) {
        Log::Error(level.file + ": the scene has no conditions object \"" + holderPath + "\"");
        return;
    }
    LoadContext ctx{level.file, &sys.gameObject()};
    // Each condition reads its fields before it wakes, as scene data would have it.
    bool wasBuilt = holder->Built();
    holder->SetBuilt(false);
    auto make = [&](const LevelDefinition::ConditionRecord& rec, const std::string& field) -> Component* {
        auto c = ComponentRegistry::Create(rec.type);
        if (!c) {
            Log::Error(level.file + ": " + field + ".type: no component \"" + rec.type + "\"");
            return nullptr;
        }
        Component* raw = Engine::Get().Attach(holder, std::move(c), rec.type);
        Fields fields(rec.fields, ctx, holder, rec.type);
        raw->Deserialize(fields);
        return raw;
    };
    for (size_t i = 0; i < level.clear.size(); ++i)
        if (auto* c = dynamic_cast<GameClearCondition*>(make(level.clear[i], "clear[" + std::to_string(i) + "]"))) {
            c->_system = &sys;
            sys._clearCondition.push_back(c);
        }
    for (size_t i = 0; i < level.over.size(); ++i)
        if (auto* c = dynamic_cast<GameOverCondition*>(make(level.over[i], "over[" + std::to_string(i) + "]"))) {
            c->_system = &sys;
            sys._overCondition.push_back(c);
        }
    holder->SetBuilt(wasBuilt);
    if (wasBuilt) Engine::Get().Activate(holder);
}

void GameSystem::MakeConditions(const LevelDefinition& level) {
    LevelConditionSetup::Make(*this, level, conditionsPath_);
    guided_ = level.guided;
    blockers_ = level.blockers;
}
