// PrefStore: the game's key-value save (ints, floats, strings) kept in one SQLite file.
// Reads and writes touch only an in-memory cache; the dirty keys reach the disk in one transaction
// at most once per commit interval. It must never block a frame on I/O for a Set, never lose more
// than the last interval of writes when the process dies, and never let a bad file stop the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

enum class PrefType : int { Int = 1, Float = 2, String = 3 };

// Why progress is not reaching the disk, in the terms the player is told.
enum class SaveProblem {
    None,
    NoSpace,         // the volume is full
    ReadOnlyFolder,  // the folder of the store cannot be written (read-only volume or folder)
    ReadOnlyFile,    // the store file itself cannot be written (read-only, immutable)
    NotAFile,        // a folder, or a link that leads nowhere, stands where the store should be
    Unwritable,      // the disk refused for another reason (I/O error, a lock held elsewhere)
};

class PrefStore {
public:
    // Severities passed to the logger; the same order as LogSeverity (Info, Warning, Error).
    static constexpr int SeverityInfo = 0;
    static constexpr int SeverityWarning = 1;
    static constexpr int SeverityError = 2;
    using Logger = std::function<void(int severity, const std::string& message)>;

    // Real seconds between two commits made by Tick.
    static constexpr double DefaultCommitInterval = 1.0;

    struct Entry {
        std::string key;
        PrefType type = PrefType::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // path "" keeps everything in memory (nothing is ever written). Otherwise the file is created
    // if missing (with its folder); a file that is not a valid store (not SQLite, another schema,
    // fails quick_check) is moved aside to "<path>.corrupt-YYYYMMDD-HHMMSS" (with its -wal/-shm;
    // MovedAsidePath names it), one error is logged and the store starts empty. A store that
    // cannot be opened for writing (a full disk, a read-only folder or file) is read without
    // writing to it, so the saved game is still shown; every change then stays in memory and each
    // commit tries the file again until it can be written, losing nothing. A folder or a link
    // that leads nowhere in place of the file is never touched. Never throws. commitInterval is
    // in real seconds (tests shorten it). Not thread-safe: every call belongs to the frame thread.
    explicit PrefStore(std::string path, double commitInterval = DefaultCommitInterval);
    // Commits what is dirty; a failure here is logged and those writes are lost.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or a key that holds another type, yields the caller's default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A set replaces the key's value and type, is visible to the next get at once and marks the
    // key dirty. Touches only memory: safe to call every frame.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The deletion is committed like a set.
    void DeleteKey(std::string_view key);
    // Deletes every key and commits at once.
    void DeleteAll();

    // Call every frame with the engine's real (unscaled, monotonic) clock in seconds. Commits the
    // dirty keys when something is dirty and at least commitInterval has passed since the last
    // commit or commit attempt (the first Tick only starts the clock). A failed commit keeps the
    // cache and the dirty keys and is retried one interval later.
    void Tick(double realSeconds);
    // Writes every dirty key and deletion in one transaction now (pause, quit, scene change),
    // first opening the file for writing if it could not be until now. Returns false when the
    // disk refused it (full, read-only, locked, I/O error): nothing is lost from the cache, the
    // keys stay dirty, the failure is logged once until a commit succeeds again.
    bool Commit();
    bool IsDirty() const { return deleteAllPending_ || !dirty_.empty(); }
    // True from a failed commit until one succeeds: progress is only in memory meanwhile.
    bool SavingFails() const { return failing_; }
    // True when progress made now would not reach the disk: the store could not be opened for
    // writing (a read-only folder, a folder in its place) and runs in memory, or saving fails.
    bool ProgressUnsaved() const { return failing_ || (!path_.empty() && !db_); }
    // The cause while ProgressUnsaved, else None.
    SaveProblem Problem() const { return ProgressUnsaved() ? problem_ : SaveProblem::None; }
    // Where an unreadable store was kept at start-up ("" when none was).
    const std::string& MovedAsidePath() const { return movedAside_; }
    std::size_t DirtyCount() const { return dirty_.size(); }

    // Every key with its value, sorted by key (for --dump-prefs).
    std::vector<Entry> All() const;
    // True when the store is open for writing to its file (false for "" and while it cannot be).
    bool IsPersistent() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

    // Where error and warning lines go; nullptr restores the default (stderr).
    static void SetLogger(Logger logger);
    // Grows whenever any store's contents change (a set of a new value, a deletion, a load), so
    // a reader that keeps a value knows when to look again.
    static std::uint64_t Changes() { return changes_; }

private:
    struct Value {
        PrefType type = PrefType::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ok, Invalid, Unavailable };

    static inline std::uint64_t changes_ = 0;

    template <typename Same, typename Assign>
    void Set(std::string_view key, PrefType type, Same same, Assign assign);
    void MarkDirty(std::string_view key);
    const Value* Find(std::string_view key, PrefType type) const;

    void Open();
    bool Attach(std::string& error);
    bool LoadWithoutWriting();
    SaveProblem Diagnose(int rc) const;
    bool Refused(int rc, const std::string& error);
    OpenResult TryOpen(std::string& error);
    OpenResult Validate(std::string& error, bool& needsTable);
    bool Load();
    void Close();
    bool MoveAside(std::string& movedTo);
    bool WriteDirty(std::string& error);
    void MarkStale(std::string_view key, const std::string& why);

    std::string path_;
    double commitInterval_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;

    Cache cache_;
    KeySet dirty_;  // keys set or deleted since the last commit
    bool deleteAllPending_ = false;
    bool failing_ = false;  // a commit failed and was logged; quiet until one succeeds
    SaveProblem problem_ = SaveProblem::None;
    std::string movedAside_;
    int lastRc_ = 0;  // SQLite's code of the last failed open or write

    bool clockStarted_ = false;
    double lastTick_ = 0.0;
    double lastCommit_ = 0.0;
};

}  // namespace platform
