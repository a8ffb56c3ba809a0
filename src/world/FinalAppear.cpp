#include "world/FinalAppear.h"

#include "platform/PlayerPrefs.h"

void FinalAppear::Appear() {
    if (platform::PlayerPrefs::GetInt(ShownKey, 0) != 0) return;
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();  // above the task window that calls it
    platform::PlayerPrefs::SetInt(ShownKey, 1);
}
