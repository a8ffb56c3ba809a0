#include "platform/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

// Long enough to ride out another connection's checkpoint at start-up.
constexpr int OpenBusyTimeoutMs = 1000;
// A commit runs on the frame thread: a lock held elsewhere must cost a frame at most.
constexpr int CommitBusyTimeoutMs = 10;
// The write-ahead log is folded into the file every few dozen pages and cut back afterwards, so
// it stays far below SQLite's default of about 4 MB, which alone can fill a nearly full disk.
constexpr int WalCheckpointPages = 32;
constexpr int WalSizeLimitBytes = 128 * 1024;

// Below this much free space a commit cannot fit its journal: the disk is told as full.
constexpr unsigned long long NoSpaceBytes = 64 * 1024;

constexpr const char* CreateTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, "
    "fvalue REAL, svalue TEXT)";

// Never destroyed: a store closed during static destruction may still have to log.
PrefStore::Logger& LoggerSlot() {
    static auto* logger = new PrefStore::Logger;
    return *logger;
}

void Log(int severity, const std::string& message) {
    const PrefStore::Logger& logger = LoggerSlot();
    if (logger) {
        logger(severity, message);
        return;
    }
    const char* prefix = severity == PrefStore::SeverityError     ? "[error] "
                         : severity == PrefStore::SeverityWarning ? "[warn] "
                                                                  : "[info] ";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

// Corruption means the file itself is bad; anything else (locks, permissions, I/O) may pass,
// and moving a good save aside for it would throw the player's progress away.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

// "file:" URI of a path, so a read can ask SQLite for no shared memory beside the file.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            uri += buffer;
        }
    }
    return uri + "?" + query;
}

const char* Describe(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::NoSpace:
            return "the disk is full";
        case SaveProblem::ReadOnlyFolder:
            return "its folder is read-only";
        case SaveProblem::ReadOnlyFile:
            return "the file is read-only";
        case SaveProblem::NotAFile:
            return "a folder or a link that leads nowhere stands in its place";
        case SaveProblem::Unwritable:
            return "the disk refused the write";
        case SaveProblem::None:
            break;
    }
    return "no problem";
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace

PrefStore::PrefStore(std::string path, double commitInterval)
    : path_(std::move(path)), commitInterval_(std::max(0.0, commitInterval)) {
    Open();
}

PrefStore::~PrefStore() {
    if (IsDirty() && !Commit()) {
        Log(SeverityError, "PrefStore: " + std::to_string(dirty_.size()) + " unsaved keys lost on close of " + path_);
    }
    Close();
    ++changes_;
}

void PrefStore::SetLogger(Logger logger) { LoggerSlot() = std::move(logger); }

// ---- cache -------------------------------------------------------------------------------------

const PrefStore::Value* PrefStore::Find(std::string_view key, PrefType type) const {
    auto it = cache_.find(key);
    if (it == cache_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

// One hash of the key for the cache, one for the dirty set: the frame pays nothing else.
template <typename Same, typename Assign>
void PrefStore::Set(std::string_view key, PrefType type, Same same, Assign assign) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it = cache_.emplace(std::string(key), Value{}).first;
    } else if (it->second.type == type && same(it->second)) {
        // Games set the same value every frame; an unchanged value must not cost a commit.
        return;
    }
    ++changes_;
    Value& slot = it->second;
    if (slot.type == PrefType::String && type != PrefType::String) slot.stringValue = std::string();
    slot.type = type;
    assign(slot);
    MarkDirty(key);
}

void PrefStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key, PrefType::Int);
    return value ? value->intValue : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key, PrefType::Float);
    return value ? value->floatValue : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key, PrefType::String);
    return value ? value->stringValue : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) {
    Set(
        key, PrefType::Int, [&](const Value& old) { return old.intValue == value; },
        [&](Value& slot) { slot.intValue = value; });
}

void PrefStore::SetFloat(std::string_view key, float value) {
    // Bits, not ==: NaN never equals itself and 0.0 equals -0.0.
    Set(
        key, PrefType::Float,
        [&](const Value& old) { return std::bit_cast<uint32_t>(old.floatValue) == std::bit_cast<uint32_t>(value); },
        [&](Value& slot) { slot.floatValue = value; });
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(
        key, PrefType::String, [&](const Value& old) { return old.stringValue == value; },
        [&](Value& slot) { slot.stringValue.assign(value); });
}

bool PrefStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    ++changes_;
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    cache_.clear();
    ++changes_;
    dirty_.clear();
    deleteAllPending_ = true;
    Commit();
}

std::vector<PrefStore::Entry> PrefStore::All() const {
    std::vector<Entry> entries;
    entries.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        entries.push_back({key, value.type, value.intValue, value.floatValue, value.stringValue});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

// ---- commits -----------------------------------------------------------------------------------

void PrefStore::Tick(double realSeconds) {
    if (!clockStarted_ || realSeconds < lastCommit_) {
        // First frame, or the clock was restarted: count the interval from here.
        clockStarted_ = true;
        lastCommit_ = realSeconds;
    }
    lastTick_ = realSeconds;
    if (!IsDirty() || realSeconds - lastCommit_ < commitInterval_) return;
    Commit();
}

bool PrefStore::Commit() {
    // A failed attempt also waits a whole interval: retrying every frame against a full disk
    // would spend every frame on I/O.
    if (clockStarted_) lastCommit_ = lastTick_;
    if (!IsDirty()) return true;
    if (path_.empty()) {
        dirty_.clear();
        deleteAllPending_ = false;
        return true;
    }
    std::string error;
    if (!db_ && !Attach(error)) return Refused(lastRc_, error);
    bool written = WriteDirty(error);
    if (!written) {
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        // The log may hold the space the commit needs: fold it into the file, cut it back, and
        // try once more before giving up until the next commit.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        std::string again;
        written = WriteDirty(again);
    }
    if (written) {
        dirty_.clear();
        deleteAllPending_ = false;
        problem_ = SaveProblem::None;
        if (failing_) {
            failing_ = false;
            Log(SeverityInfo, "PrefStore: saving to " + path_ + " works again");
        }
        return true;
    }
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    return Refused(lastRc_, error);
}

// Keeps the cache and the dirty keys, names the cause and logs it once until a commit succeeds.
bool PrefStore::Refused(int rc, const std::string& error) {
    problem_ = Diagnose(rc);
    if (!failing_) {
        failing_ = true;
        Log(SeverityError, "PrefStore: progress is not being saved: " + std::to_string(dirty_.size()) +
                               " changed keys could not be written to " + path_ + " (" + error + "; " +
                               Describe(problem_) +
                               "); they stay in memory and are written at the next commit that succeeds");
    }
    return false;
}

// Asks the file system rather than SQLite: "disk I/O error" is all SQLite says of a full disk
// when it cannot make its shared-memory file.
SaveProblem PrefStore::Diagnose(int rc) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path file(path_);
    if (fs::is_symlink(fs::symlink_status(file, ec)) && !fs::exists(file, ec)) return SaveProblem::NotAFile;
    if (fs::is_directory(file, ec)) return SaveProblem::NotAFile;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if ((rc & 0xff) == SQLITE_FULL) return SaveProblem::NoSpace;
    // access() reports a read-only volume and an immutable file to root as well.
    if (access(folder.c_str(), W_OK) != 0) return SaveProblem::ReadOnlyFolder;
    if (fs::exists(file, ec) && access(file.c_str(), W_OK) != 0) return SaveProblem::ReadOnlyFile;
    struct statvfs volume {};
    if (statvfs(folder.c_str(), &volume) == 0 &&
        static_cast<unsigned long long>(volume.f_bavail) * volume.f_frsize < NoSpaceBytes)
        return SaveProblem::NoSpace;
    if ((rc & 0xff) == SQLITE_READONLY) return SaveProblem::ReadOnlyFile;
    return SaveProblem::Unwritable;
}

bool PrefStore::WriteDirty(std::string& error) {
    auto failed = [&](const char* what) {
        error = std::string(what) + ": " + sqlite3_errmsg(db_);
        lastRc_ = sqlite3_extended_errcode(db_);
        return false;
    };
    if (Run(begin_) != SQLITE_DONE) return failed("begin");
    if (deleteAllPending_ && Run(eraseAll_) != SQLITE_DONE) return failed("delete all");
    for (const std::string& key : dirty_) {
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (Run(erase_) != SQLITE_DONE) return failed("delete");
            continue;
        }
        const Value& value = it->second;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
        switch (value.type) {
            case PrefType::Int:
                sqlite3_bind_int(upsert_, 3, value.intValue);
                break;
            case PrefType::Float:
                // REAL keeps the readable number; the bits keep what REAL cannot (-0, NaN).
                sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(value.floatValue));
                if (!std::isnan(value.floatValue)) {
                    sqlite3_bind_double(upsert_, 4, static_cast<double>(value.floatValue));
                }
                break;
            case PrefType::String:
                sqlite3_bind_text(upsert_, 5, value.stringValue.data(), static_cast<int>(value.stringValue.size()),
                                  SQLITE_STATIC);
                break;
        }
        if (Run(upsert_) != SQLITE_DONE) return failed("write");
    }
    if (Run(commit_) != SQLITE_DONE) return failed("commit");
    return true;
}

// ---- opening -----------------------------------------------------------------------------------

void PrefStore::Open() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);

    std::string error;
    if (Attach(error)) return;
    // The saved game is shown even when it cannot be written; changes wait in memory.
    bool shown = LoadWithoutWriting();
    problem_ = Diagnose(lastRc_);
    failing_ = true;
    Log(SeverityError, "PrefStore: cannot write " + path_ + " (" + error + "; " + Describe(problem_) + "); " +
                           (shown ? "the saved game is read without writing and changes" : "changes") +
                           " stay in memory until it can be written");
}

// Opens the file for writing and reads in every row the cache does not know yet. False leaves
// the file closed and untouched, with the reason in error.
bool PrefStore::Attach(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path file(path_);
    bool dangling = fs::is_symlink(fs::symlink_status(file, ec)) && !fs::exists(file, ec);
    if (dangling || fs::is_directory(file, ec)) {
        // Opening would create a file where the link points, or fail on the folder each time.
        error = dangling ? "a link that leads nowhere" : "a folder";
        lastRc_ = SQLITE_CANTOPEN;
        return false;
    }
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Invalid) {
        // Closing normally would checkpoint or delete the journal; keep it with the bad file.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        std::string movedTo;
        if (!MoveAside(movedTo)) {
            // Retried at every commit: told once.
            if (!failing_)
                Log(SeverityError,
                    "PrefStore: " + path_ + " is not a valid store (" + error + ") and could not be moved aside");
            lastRc_ = SQLITE_CANTOPEN;
            return false;
        }
        Log(SeverityError,
            "PrefStore: " + path_ + " is not a valid store (" + error + "); moved to " + movedTo + ", starting empty");
        movedAside_ = movedTo;
        result = TryOpen(error);
    }
    if (result != OpenResult::Ok || !Load()) {
        Close();
        return false;
    }
    return true;
}

// Reads the store through a connection that writes nothing, not even SQLite's shared-memory
// file (which a full disk or a read-only folder refuses). A journal that could not be read this
// way is read when the file opens for writing.
bool PrefStore::LoadWithoutWriting() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return false;
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        int rc = sqlite3_open_v2(FileUri(path_, query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        bool loaded = rc == SQLITE_OK && Load();
        Close();
        if (loaded) return true;
    }
    return false;
}

PrefStore::OpenResult PrefStore::TryOpen(std::string& error) {
    auto fail = [&](int rc) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        lastRc_ = rc;
        return IsCorruption(rc) ? OpenResult::Invalid : OpenResult::Unavailable;
    };
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // SQLite quietly opens a file it may not write read-only; every commit would then fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file opens read-only";
        lastRc_ = SQLITE_READONLY;
        return OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db_, OpenBusyTimeoutMs);

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        error = "quick_check: " + verdict;
        return OpenResult::Invalid;
    }

    // Checked before anything is written: a file that is not ours is moved aside untouched.
    bool needsTable = false;
    if (OpenResult schema = Validate(error, needsTable); schema != OpenResult::Ok) return schema;

    // A new, empty file has nothing to lose while it becomes a WAL store: it is made without
    // waiting for the disk, and a crash in between leaves an empty or unreadable file that the
    // next start replaces.
    bool fresh = false;
    if (sqlite3_stmt* pages = nullptr; sqlite3_prepare_v2(db_, "PRAGMA page_count", -1, &pages, nullptr) == SQLITE_OK) {
        fresh = sqlite3_step(pages) == SQLITE_ROW && sqlite3_column_int64(pages, 0) == 0;
        sqlite3_finalize(pages);
    }
    rc = sqlite3_exec(db_, fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_stmt* mode = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(mode);
    std::string journal;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(mode, 0);
        journal = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return fail(rc);
    if (journal != "wal") {
        Log(SeverityWarning, "PrefStore: " + path_ + " runs in journal mode '" + journal + "' instead of wal");
    }
    sqlite3_wal_autocheckpoint(db_, WalCheckpointPages);
    rc = sqlite3_exec(db_, ("PRAGMA journal_size_limit=" + std::to_string(WalSizeLimitBytes)).c_str(), nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    // The table is made after the journal mode is set, so a first start writes one WAL commit
    // instead of a rollback-journal transaction and a conversion (eight syncs).
    if (needsTable) {
        rc = sqlite3_exec(db_, CreateTableSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?, ?, ?, ?, ?)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?"},
        {&eraseAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const Statement& statement : statements) {
        rc = sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    sqlite3_busy_timeout(db_, CommitBusyTimeoutMs);
    return OpenResult::Ok;
}

PrefStore::OpenResult PrefStore::Validate(std::string& error, bool& needsTable) {
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return IsCorruption(rc) ? OpenResult::Invalid : OpenResult::Unavailable;
    }
    const char* const expected[] = {"key", "type", "ivalue", "fvalue", "svalue"};
    int columns = 0;
    int matching = 0;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        ++columns;
        const unsigned char* raw = sqlite3_column_text(info, 1);
        std::string name = raw ? reinterpret_cast<const char*>(raw) : "";
        if (std::find(std::begin(expected), std::end(expected), name) != std::end(expected)) {
            ++matching;
        }
        if (name == "key" && sqlite3_column_int(info, 5) == 1) keyIsPrimary = true;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return IsCorruption(rc) ? OpenResult::Invalid : OpenResult::Unavailable;
    }
    if (columns > 0) {
        if (matching == static_cast<int>(std::size(expected)) && keyIsPrimary) {
            return OpenResult::Ok;
        }
        error = "table prefs has another layout";
        return OpenResult::Invalid;
    }

    // No prefs table: a new empty file gets one; a database of something else is not ours.
    sqlite3_stmt* tables = nullptr;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                            "AND name NOT LIKE 'sqlite_%'",
                            -1, &tables, nullptr);
    int others = 0;
    if (rc == SQLITE_OK) rc = sqlite3_step(tables);
    if (rc == SQLITE_ROW) others = sqlite3_column_int(tables, 0);
    sqlite3_finalize(tables);
    if (rc != SQLITE_ROW) {
        error = sqlite3_errmsg(db_);
        return IsCorruption(rc) ? OpenResult::Invalid : OpenResult::Unavailable;
    }
    if (others > 0) {
        error = "it holds other tables and no prefs table";
        return OpenResult::Invalid;
    }
    needsTable = true;
    return OpenResult::Ok;
}

// A row the game could not have written reads as absent and is removed at the next commit, so
// the file converges to what the game sees.
void PrefStore::MarkStale(std::string_view key, const std::string& why) {
    Log(SeverityWarning, "PrefStore: key " + Quoted(key) + " in " + path_ + " " + why + "; it reads as absent");
    cache_.erase(std::string(key));
    ++changes_;
    MarkDirty(key);
}

// Rows for keys the cache holds or has dirty (changed or deleted while the file could not be
// written) are skipped: what the player did since wins over the file.
bool PrefStore::Load() {
    if (deleteAllPending_) return true;
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1, &rows, nullptr);
    if (rc != SQLITE_OK) {
        lastRc_ = rc;
        Log(SeverityWarning, "PrefStore: cannot read " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) {
            Log(SeverityWarning, "PrefStore: a row of " + path_ + " without a text key ignored");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(rows, 0)));
        if (cache_.find(key) != cache_.end() || dirty_.find(key) != dirty_.end()) continue;
        int64_t type = sqlite3_column_type(rows, 1) == SQLITE_INTEGER ? sqlite3_column_int64(rows, 1) : 0;
        int ivalueType = sqlite3_column_type(rows, 2);
        int64_t ivalue = sqlite3_column_int64(rows, 2);
        int fvalueType = sqlite3_column_type(rows, 3);
        double fvalue = sqlite3_column_double(rows, 3);

        Value value;
        if (type == static_cast<int>(PrefType::Int)) {
            if (ivalueType != SQLITE_INTEGER || ivalue < std::numeric_limits<int>::min() ||
                ivalue > std::numeric_limits<int>::max()) {
                MarkStale(key, "holds a malformed int");
                continue;
            }
            value.type = PrefType::Int;
            value.intValue = static_cast<int>(ivalue);
        } else if (type == static_cast<int>(PrefType::Float)) {
            bool haveBits = ivalueType == SQLITE_INTEGER && ivalue >= 0 && ivalue <= UINT32_MAX;
            float fromBits = std::bit_cast<float>(static_cast<uint32_t>(haveBits ? ivalue : 0));
            bool haveReal = fvalueType == SQLITE_FLOAT || fvalueType == SQLITE_INTEGER;
            if (haveReal && !(std::isinf(fvalue) || std::fabs(fvalue) <= FLT_MAX)) {
                MarkStale(key, "holds a float out of range");
                continue;
            }
            if (haveReal) {
                // The REAL wins unless the bits say the same number more exactly (-0.0); a value
                // edited by hand changes only the REAL.
                float real = static_cast<float>(fvalue);
                value.floatValue = haveBits && fromBits == real ? fromBits : real;
            } else if (fvalueType == SQLITE_NULL && haveBits && std::isnan(fromBits)) {
                value.floatValue = fromBits;
            } else {
                MarkStale(key, "holds a malformed float");
                continue;
            }
            value.type = PrefType::Float;
        } else if (type == static_cast<int>(PrefType::String)) {
            if (sqlite3_column_type(rows, 4) != SQLITE_TEXT) {
                MarkStale(key, "holds a malformed string");
                continue;
            }
            value.type = PrefType::String;
            value.stringValue.assign(reinterpret_cast<const char*>(sqlite3_column_text(rows, 4)),
                                     static_cast<size_t>(sqlite3_column_bytes(rows, 4)));
        } else {
            MarkStale(key, "has unknown type " + std::to_string(type));
            continue;
        }
        cache_.insert_or_assign(std::move(key), std::move(value));
        ++changes_;
    }
    if (rc != SQLITE_DONE) {
        Log(SeverityError, "PrefStore: reading " + path_ + " stopped early: " + sqlite3_errmsg(db_));
    }
    sqlite3_finalize(rows);
    return true;
}

bool PrefStore::MoveAside(std::string& movedTo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path_ + ".corrupt-" + TimeStamp();
    movedTo = base;
    for (int n = 2; fs::exists(movedTo, ec); ++n) movedTo = base + "-" + std::to_string(n);
    fs::rename(path_, movedTo, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path_ + suffix;
        if (!fs::exists(side, ec)) continue;
        fs::rename(side, movedTo + suffix, ec);
        // A journal left behind would be replayed into the fresh file.
        if (ec) fs::remove(side, ec);
    }
    return true;
}

void PrefStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace platform
