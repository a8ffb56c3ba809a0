/*
 * Turns the scheduler's shared EventAvailible flag into State and uses State as the index into
 * EventSprites, so the ready picture must be listed first.
 */
#include "world/EventPoint.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "world/EventLocationSheduler.h"

EventPoint::States EventPoint::State = EventPoint::States::Active;

void EventPoint::Deserialize(const platform::Fields& f) {
    f.Get("EventSprites", EventSprites);
    f.Get("EventPointPicture", EventPointPicture);
}

// After the map's scheduler has credited the time away.
void EventPoint::Start() {
    GetStateFromSheduler();
    VerifyPicture();
}

void EventPoint::GetStateFromSheduler() {
    State = EventLocationSheduler::EventAvailible ? States::Active : States::NotActive;
}

void EventPoint::VerifyPicture() {
    size_t i = static_cast<size_t>(State);
    // With only one sprite listed, NotActive (1) is out of range and the picture is left
    // unchanged.
    if (!EventPointPicture || i >= EventSprites.size()) return;
    if (auto* img = EventPointPicture->GetComponent<platform::Image>()) img->SetSprite(EventSprites[i]);
}
