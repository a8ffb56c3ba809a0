// PlayerPrefs: the game's key-value save, reached from anywhere as a static facade.
// It forwards to the PrefStore the engine binds at start-up; with none bound (plain unit tests)
// it uses a private in-memory store, so game code never has to check.
#pragma once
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
};

}  // namespace platform
