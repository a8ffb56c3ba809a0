// PlayerPrefs: the game's key-value save, reached from anywhere as a static facade.
// It forwards to the PrefStore the engine binds at start-up; with none bound (plain unit tests)
// it uses a private in-memory store, so game code never has to check.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class PrefStore;

class PlayerPrefs {
public:
    // A get of a missing key, or of a key that holds another type, yields the caller's default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // A set replaces the key's value and type; visible to the next get at once.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Deletes every key and commits at once.
    static void DeleteAll();
    // Commits the dirty keys now (pause, quit, scene change call this).
    static void Save();

    // The engine binds its store; nullptr returns to the private in-memory store.
    static void Bind(PrefStore* store);
    static PrefStore& Store();
    // Grows whenever a get could answer differently than before: a change in any store, or
    // another store bound.
    static std::uint64_t Revision();
};

// An int key read every frame (a setting a piece checks while it moves): the store is asked
// again only once PlayerPrefs::Revision has moved, so the answer is always the store's own.
class PrefIntWatch {
public:
    PrefIntWatch(std::string key, int defaultValue) : key_(std::move(key)), default_(defaultValue) {}
    int Get() const;

private:
    std::string key_;
    int default_;
    mutable std::uint64_t seen_ = UINT64_MAX;
    mutable int value_ = 0;
};

}  // namespace platform
