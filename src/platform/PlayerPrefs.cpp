/*
 * Forwards each call to the bound store, or to a memory-only one when none is bound. PrefIntWatch
 * caches one int and compares revisions to know when to ask again.
 */
#include "platform/PlayerPrefs.h"

#include "platform/PrefStore.h"

namespace platform {
namespace {

// Borrowed, not owned: a store has to be unbound before it is destroyed.
PrefStore* bound = nullptr;
std::uint64_t binds = 0;

PrefStore& MemoryStore() {
    // With an empty path no file is opened and a commit just clears the dirty keys. Its values
    // outlast a Bind and show again after Bind(nullptr).
    static PrefStore store("");
    return store;
}

}  // namespace

void PlayerPrefs::Bind(PrefStore* store) {
    bound = store;
    ++binds;
}

// Both counts only grow, so their sum moves whenever either does.
std::uint64_t PlayerPrefs::Revision() { return PrefStore::Changes() + binds; }

int PrefIntWatch::Get() const {
    std::uint64_t now = PlayerPrefs::Revision();
    if (now != seen_) {
        value_ = PlayerPrefs::GetInt(key_, default_);
        seen_ = now;
    }
    return value_;
}

PrefStore& PlayerPrefs::Store() { return bound ? *bound : MemoryStore(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// The result is dropped; after a failed commit the store keeps its dirty keys for the next one.
void PlayerPrefs::Save() { Store().Commit(); }

}  // namespace platform
