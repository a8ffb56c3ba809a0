/*
 * Scans the level's goal displays and end panels at a fixed interval and attaches a
 * ContextWindowCaller to each resource cell that has none. Repeated passes are harmless, because a
 * cell that already has a caller is skipped, and a cell that could not be matched yet is tried
 * again on the next pass.
 */
#include "camp/LevelResourceInfo.h"

#include "camp/ContextWindowCaller.h"
#include "level/UIBackPack.h"
#include "level/panels/UIBlock.h"
#include "level/panels/UIClickableBlock.h"
#include "level/conditions/UIConditions.h"
#include "level/panels/UIEndPanel.h"
#include "level/UIReward.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "survivor/ResourceAdapter.h"

namespace {
// Resource pieces are 1 to 21 and 38; the rest are enemies or blockers.
bool IsResourcePiece(int type) { return (type >= 1 && type <= 21) || type == 38; }

// Type 38 passes and 22 does not, so a cell of type 22 gets no caller however often it is scanned.
void Attach(platform::GameObject* cell, int pieceType) {
    if (!cell || !IsResourcePiece(pieceType) || cell->GetComponent<ContextWindowCaller>()) return;
    ContextWindowCaller::Attach(cell, cell, ResourceAdapter::FieldTypeToPersonResource(pieceType));
}
}  // namespace

void LevelResourceInfo::Start() { StartCoroutine(Watch()); }

platform::Routine LevelResourceInfo::Watch() {
    for (;;) {
        AttachCallers();
        // Real time keeps the scan running while game time is stopped.
        co_await platform::WaitForSecondsRealtime(CheckSeconds);
    }
}

void LevelResourceInfo::AttachCallers() {
    for (auto* display : platform::FindObjectsOfType<UIConditions>(true))
        for (auto* cell : display->gameObject().GetComponentsInChildren<UIReward>(true)) Attach(&cell->gameObject(), cell->type);
    auto* backpack = platform::FindObjectOfType<UIBackPack>(true);
    for (auto* panel : platform::FindObjectsOfType<UIEndPanel>(true))
        for (auto& ref : panel->Cells()) {
            platform::GameObject* cell = ref.get();
            if (!cell || cell->GetComponent<ContextWindowCaller>()) continue;
            // A goal cell carries its own piece type, so it needs neither a picture nor a
            // backpack.
            if (auto* goal = cell->GetComponent<UIClickableBlock>()) {
                Attach(cell, goal->Type);
                continue;
            }
            // A backpack cell is known by its picture, the picture of its piece type.
            auto* block = cell->GetComponent<UIBlock>();
            auto* image = block && block->Image ? block->Image->GetComponent<platform::Image>() : nullptr;
            // The backpack is tested only here, so goal cells are served even without one.
            if (!image || !image->sprite || !backpack) continue;
            for (const auto& [key, entry] : backpack->GetBackPackResources()) {
                int type = std::atoi(key.c_str());
                // The first entry with the same picture decides, and the search ends there even if
                // Attach turns its type down.
                if (backpack->GetResource(type).sprite == image->sprite) {
                    Attach(cell, type);
                    break;
                }
            }
        }
}
