#include "platform/PlayerPrefs.h"

#include "platform/PrefStore.h"

namespace platform {
namespace {

PrefStore* bound = nullptr;

PrefStore& MemoryStore() {
    static PrefStore store("");
    return store;
}

}  // namespace

void PlayerPrefs::Bind(PrefStore* store) { bound = store; }

PrefStore& PlayerPrefs::Store() { return bound ? *bound : MemoryStore(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Commit(); }

}  // namespace platform
