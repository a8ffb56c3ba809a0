/*
 * Turns the camp level kept in PlayerPrefs into a row of zero to three stars. Update reads the
 * level on each frame, and Show switches and places one star. A row of one to three stars raises
 * its own appear flag and clears the other two, so it is not arranged again until another of these
 * rows replaces it.
 */
#include "level/starsLevel.h"

#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"

namespace {

void Show(platform::GameObject* star, bool on, platform::Vector2 at = {}) {
    if (!star) return;
    star->SetActive(on);
    if (on) star->rect().anchoredPosition = at;
}

}  // namespace

void starsLevel::Deserialize(const platform::Fields& f) {
    f.Get("star1", star1);
    f.Get("star2", star2);
    f.Get("star3", star3);
    f.Get("appear1", appear1);
    f.Get("appear2", appear2);
    f.Get("appear3", appear3);
}

// A level below 0 or above 3 matches no branch, and the stars stay as they were.
void starsLevel::Update() {
    int level = platform::PlayerPrefs::GetInt(CampLevelKey, 0);
    if (level == 0) {
        Show(star1.get(), false);
        Show(star2.get(), false);
        Show(star3.get(), false);
    } else if (level == 1 && !appear1) {
        Show(star2.get(), false);
        Show(star3.get(), false);
        Show(star1.get(), true, {169.5f, 0});
        appear1 = true;
        appear2 = appear3 = false;
    } else if (level == 2 && !appear2) {
        Show(star1.get(), true, {122, 0});
        Show(star2.get(), true, {-122, 0});
        Show(star3.get(), false);
        appear2 = true;
        appear1 = appear3 = false;
    } else if (level == 3 && !appear3) {
        Show(star1.get(), true, {80, 0});
        Show(star2.get(), true, {-169.5f, 0});
        Show(star3.get(), true, {-80, 0});
        appear3 = true;
        appear1 = appear2 = false;
    }
}
