/*
 * Turns the stored storage level into State, any non-zero level meaning Camp, and uses State as
 * the index into CampSprites.
 */
#include "world/CampPoint.h"

#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"

CampPoint::States CampPoint::State = CampPoint::States::Hut;

void CampPoint::Deserialize(const platform::Fields& f) {
    f.Get("CampSprites", CampSprites);
    f.Get("CampPointPicture", CampPointPicture);
}

void CampPoint::Awake() {
    GetStateFromSheduler();
    VerifyPicture();
}

void CampPoint::GetStateFromSheduler() {
    State = platform::PlayerPrefs::GetInt(StorageLevelKey, 0) != 0 ? States::Camp : States::Hut;
}

void CampPoint::VerifyPicture() {
    size_t i = static_cast<size_t>(State);
    // With a single sprite listed, Camp (1) is out of range and the picture stays as it is.
    if (!CampPointPicture || i >= CampSprites.size()) return;
    if (auto* img = CampPointPicture->GetComponent<platform::Image>()) img->SetSprite(CampSprites[i]);
}
