/*
 * Paints a row of stars to match the chosen one, swapping each star's sprite between firstState
 * and secondState. Missing stars and stars without an Image are skipped.
 */
#include "services/higlightBtns.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace {

void Paint(platform::GameObject* star, const std::string& sprite) {
    if (!star) return;
    if (auto* image = star->GetComponent<platform::Image>()) image->SetSprite(sprite);
}

}  // namespace

void higlightBtns::Deserialize(const platform::Fields& f) {
    f.Get("btnNumber", btnNumber);
    f.Get("firstState", firstState);
    f.Get("secondState", secondState);
    f.Get("stars", stars);
}

higlightBtns::higlightBtns() {
    Expose("HiglightOn", &higlightBtns::HiglightOn);
    Expose("HiglightOff", &higlightBtns::HiglightOff);
}

void higlightBtns::HiglightOn() {
    // An unset btnNumber is 0 and changes nothing.
    if (btnNumber < 1 || btnNumber > StarCount) return;
    // btnNumber counts from 1 and i from 0: with 3, stars 0 to 2 light up and the later ones are
    // reset, so a lower choice undoes a higher one.
    for (size_t i = 0; i < stars.size(); ++i)
        Paint(stars[i].get(), static_cast<int>(i) < btnNumber ? secondState : firstState);
}

void higlightBtns::HiglightOff() {
    for (auto& star : stars) Paint(star.get(), firstState);
}
