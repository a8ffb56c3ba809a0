/*
 * Tests the preference store from two sides: through its own getters, and through a second SQLite
 * connection that sees just what has been committed. The fixture gives each test a private folder,
 * and within it a test usually writes, commits, closes the store and reopens it to compare. Time
 * is handed to Tick as plain numbers, so interval rules are tested without waiting. Failures are
 * provoked with real means: a lock held by another connection, a file size limit in a forked
 * child, damaged files and a dangling link. The last part covers PlayerPrefs, which forwards to
 * whichever store is bound and therefore has to be unbound before that store goes out of scope.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"

namespace fs = std::filesystem;
using platform::PlayerPrefs;
using platform::PrefStore;
using platform::PrefType;

namespace {

// Collects log lines for as long as it lives. The logger is one process-wide hook, so two sinks
// must not overlap. Tests declare the sink before the store, so that the store is destroyed first
// and can still log while closing.
class LogSink {
public:
    LogSink() {
        // The lambda holds a pointer to this object, which is why the destructor has to take the
        // logger out again.
        PrefStore::SetLogger([this](int severity, const std::string& line) { lines.emplace_back(severity, line); });
    }
    ~LogSink() { PrefStore::SetLogger(nullptr); }
    int Count(int severity) const {
        int n = 0;
        for (const auto& line : lines) n += line.first == severity;
        // The comparison yields 0 or 1, so the sum is the number of lines with that severity.
        return n;
    }
    std::vector<std::pair<int, std::string>> lines;
};

// A raw connection beside the store: what is in the file, not in the store's cache.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Returns the first column of each row as text. SQL that does not prepare gives an empty list,
    // just like a query without rows, so a check for emptiness cannot tell the two apart.
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return out;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // SQLite owns this text only until the next step, so it is copied here. The copy ends
            // at the first NUL byte.
            out.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return out;
    }
    // key -> "type:value" as committed.
    std::map<std::string, std::string> Committed() {
        std::map<std::string, std::string> out;
        // Joins each row into one string: the int 1 under key "a" comes back as "a=1:1", the
        // string "old" under "k7" as "k7=3:old". The type number selects the value column, with 1
        // for int, 2 for float and the rest read as string.
        for (const std::string& row :
             Column("SELECT key || '=' || type || ':' || CASE type WHEN 1 THEN ivalue WHEN 2 THEN "
                    "fvalue ELSE svalue END FROM prefs")) {
            // Splits at the first '=', so this helper suits only keys without that character. The
            // value may contain it.
            auto eq = row.find('=');
            out[row.substr(0, eq)] = row.substr(eq + 1);
        }
        return out;
    }
    std::string IntegrityCheck() {
        // SQLite answers with a single row "ok" for a sound file, otherwise with rows describing
        // problems, of which the first is enough for a test message.
        auto rows = Column("PRAGMA integrity_check");
        return rows.empty() ? "no answer" : rows.front();
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/veltrana-prefs-XXXXXX";
        dir_ = mkdtemp(pattern);
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::vector<std::string> CorruptFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
        }
        // Sorting puts a name ahead of the same name with "-wal" appended. Callers rely on this to
        // find the moved main file at the front.
        std::sort(names.begin(), names.end());
        return names;
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        // The stream is a temporary, so the bytes are flushed and the file closed by the end of
        // this statement.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string path_;
};

// ---- type semantics ----------------------------------------------------------------------------

struct TypeCase {
    const char* name;
    // Works on the key "k"; ExpectCase then reads that key through each of the three typed
    // getters.
    std::function<void(PrefStore&)> act;
    bool has;
    int intValue;             // read with default 7
    float floatValue;         // read with default 2.5
    std::string stringValue;  // read with default "d"
};

// The stored values never equal the defaults 7, 2.5 and "d", so a result shows whether it came
// from the store or from the default. An int 5 under "k" must therefore read as 5, 2.5 and "d": no
// getter converts from another type.
const TypeCase typeCases[] = {
    {"missing key", [](PrefStore&) {}, false, 7, 2.5f, "d"},
    {"int", [](PrefStore& s) { s.SetInt("k", 5); }, true, 5, 2.5f, "d"},
    {"float", [](PrefStore& s) { s.SetFloat("k", 1.25f); }, true, 7, 1.25f, "d"},
    {"string", [](PrefStore& s) { s.SetString("k", "x"); }, true, 7, 2.5f, "x"},
    {"empty string is a value", [](PrefStore& s) { s.SetString("k", ""); }, true, 7, 2.5f, ""},
    {"zero int is a value", [](PrefStore& s) { s.SetInt("k", 0); }, true, 0, 2.5f, "d"},
    {"int replaces string",
     [](PrefStore& s) {
         s.SetString("k", "x");
         s.SetInt("k", 3);
     },
     true, 3, 2.5f, "d"},
    {"float replaces int",
     [](PrefStore& s) {
         s.SetInt("k", 3);
         s.SetFloat("k", 0.5f);
     },
     true, 7, 0.5f, "d"},
    {"string replaces float",
     [](PrefStore& s) {
         s.SetFloat("k", 0.5f);
         s.SetString("k", "y");
     },
     true, 7, 2.5f, "y"},
    {"delete",
     [](PrefStore& s) {
         s.SetInt("k", 3);
         s.DeleteKey("k");
     },
     false, 7, 2.5f, "d"},
    {"set after delete",
     [](PrefStore& s) {
         s.SetInt("k", 3);
         s.DeleteKey("k");
         s.SetString("k", "z");
     },
     true, 7, 2.5f, "z"},
    {"delete all",
     [](PrefStore& s) {
         s.SetInt("k", 3);
         s.SetInt("other", 4);
         s.DeleteAll();
     },
     false, 7, 2.5f, "d"},
};

void ExpectCase(const PrefStore& store, const TypeCase& c, const char* when) {
    SCOPED_TRACE(std::string(c.name) + ", " + when);
    EXPECT_EQ(store.HasKey("k"), c.has);
    EXPECT_EQ(store.GetInt("k", 7), c.intValue);
    EXPECT_EQ(store.GetFloat("k", 2.5f), c.floatValue);
    EXPECT_EQ(store.GetString("k", "d"), c.stringValue);
}

TEST_F(PrefStoreFile, GetYieldsDefaultUnlessKeyHoldsThatTypeInMemoryAndAfterReopen) {
    for (const TypeCase& c : typeCases) {
        PrefStore memory("");
        c.act(memory);
        ExpectCase(memory, c, "memory-only");

        // The cases share one path, so the previous case's file has to go first. Its stores are
        // already closed, as they lived inside the loop body.
        fs::remove(path_);
        {
            // The inner scope closes this store before the next one opens, so the second check
            // reads from the file and not from this cache.
            PrefStore store(path_);
            c.act(store);
            ExpectCase(store, c, "before commit");
            EXPECT_TRUE(store.Commit());
        }
        PrefStore reopened(path_);
        ExpectCase(reopened, c, "after reopen");
    }
}

TEST_F(PrefStoreFile, ValuesAndKeysSurviveReopenBitForBit) {
    // Values that a detour through decimal text or a careless comparison would change. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the literal itself is already 16777216 and that is
    // what must come back.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       FLT_MAX,
                                       -FLT_MAX,
                                       FLT_MIN,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN(),
                                       16777217.0f};
    const std::vector<int> ints = {INT_MIN, INT_MAX, -1, 0};
    // The explicit length 10 keeps the NUL and what follows it; without it the string would end
    // after "nul". The SQL fragments must be stored as plain data.
    const std::vector<std::string> strings = {"", std::string("nul\0inside", 10), "Выжившие 生存者 🔥",
                                              std::string(100000, 'x'), "'); DROP TABLE prefs; --"};
    const std::vector<std::string> oddKeys = {"'; DELETE FROM prefs; --", std::string("a\0b", 3), "ключ", ""};
    {
        PrefStore store(path_);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.SetString("s" + std::to_string(i), strings[i]);
        for (size_t i = 0; i < oddKeys.size(); ++i) store.SetInt(oddKeys[i], static_cast<int>(i) + 100);
        ASSERT_TRUE(store.Commit());
    }
    PrefStore store(path_);
    for (size_t i = 0; i < floats.size(); ++i) {
        float got = store.GetFloat("f" + std::to_string(i), 99.0f);
        // Compares bits because == would fail for NaN, which is unequal to itself, and would
        // accept 0.0 where -0.0 was stored.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(floats[i])) << "float " << i;
    }
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store.GetString("s" + std::to_string(i), "?"), strings[i]) << "string " << i;
    }
    for (size_t i = 0; i < oddKeys.size(); ++i) {
        EXPECT_EQ(store.GetInt(oddKeys[i], -1), static_cast<int>(i) + 100) << "key " << i;
    }
    // 10 floats, 4 ints, 5 strings and 4 odd keys make 23 entries. A key cut at its NUL and merged
    // with another, or a row lost to the SQL in a key, would change the count.
    EXPECT_EQ(store.All().size(), floats.size() + ints.size() + strings.size() + oddKeys.size());
}

TEST(PrefStore, AllListsEveryKeySortedWithItsTypeAndValue) {
    PrefStore store("");
    store.SetString("b", "text");
    store.SetFloat("c", 0.75f);
    store.SetInt("a", 12);
    store.SetInt("d", 1);
    // A key deleted before any commit must not be listed, hence 3 entries and not 4.
    store.DeleteKey("d");
    auto all = store.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_EQ(all[0].type, PrefType::Int);
    EXPECT_EQ(all[0].intValue, 12);
    EXPECT_EQ(all[1].key, "b");
    EXPECT_EQ(all[1].type, PrefType::String);
    EXPECT_EQ(all[1].stringValue, "text");
    EXPECT_EQ(all[2].key, "c");
    EXPECT_EQ(all[2].type, PrefType::Float);
    EXPECT_EQ(all[2].floatValue, 0.75f);
}

// ---- commits -----------------------------------------------------------------------------------

TEST_F(PrefStoreFile, TickCommitsOnlyOnceAnIntervalOfRealTimeHasPassed) {
    PrefStore store(path_);
    // Stays open beside the store for the whole test, so each check sees the file while the store
    // is still running.
    RawDb raw(path_);
    store.Tick(100.0);  // the first frame starts the clock
    store.SetInt("a", 1);
    store.Tick(100.5);
    store.Tick(100.99);
    EXPECT_TRUE(raw.Committed().empty());
    store.Tick(101.0);
    EXPECT_EQ(raw.Committed(), (std::map<std::string, std::string>{{"a", "1:1"}}));

    store.SetInt("a", 2);
    store.Tick(101.5);
    EXPECT_EQ(raw.Committed()["a"], "1:1");
    EXPECT_TRUE(store.Commit());  // pause or quit does not wait
    EXPECT_EQ(raw.Committed()["a"], "1:2");

    // The interval now runs from that commit.
    store.DeleteKey("a");
    // Commit takes no time of its own, so the interval counts from the last Tick, at 101.5. 102.4
    // is 0.9 seconds later and too early; 102.5 is exactly one second and due.
    store.Tick(102.4);
    EXPECT_EQ(raw.Committed().count("a"), 1u);
    store.Tick(102.5);
    EXPECT_TRUE(raw.Committed().empty());
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PrefStoreFile, WritesOfOneIntervalReachTheFileInOneTransaction) {
    PrefStore store(path_);
    RawDb raw(path_);
    // data_version changes for a connection when a different connection has committed. Values are
    // comparable only within one connection, so every call has to go through the same raw object.
    auto version = [&] { return raw.Column("PRAGMA data_version").at(0); };
    store.Tick(0.0);
    const std::string before = version();
    for (int frame = 0; frame < 100; ++frame) {
        store.SetInt("frame", frame);
        store.SetString("key" + std::to_string(frame % 10), std::to_string(frame));
        // The last frame ticks at 99 * 0.0099 = 0.9801, just short of the one-second interval, so
        // none of the 100 frames may commit.
        store.Tick(frame * 0.0099);
    }
    EXPECT_EQ(version(), before);
    store.Tick(1.0);
    EXPECT_NE(version(), before);
    const std::string after = version();
    store.Tick(5.0);  // nothing dirty: no transaction
    EXPECT_EQ(version(), after);
    // The key "frame" plus key0 to key9: later writes to a key replace earlier ones.
    EXPECT_EQ(raw.Committed().size(), 11u);
}

TEST_F(PrefStoreFile, SettingTheSameValueAgainLeavesNothingToCommit) {
    PrefStore store(path_);
    store.SetInt("i", 1);
    store.SetFloat("f", -0.0f);
    store.SetString("s", "same");
    ASSERT_TRUE(store.Commit());
    store.SetInt("i", 1);
    store.SetFloat("f", -0.0f);
    store.SetString("s", "same");
    // A repeated value must not mark the store dirty, or a game that sets the same preference each
    // frame would cause a transaction every interval.
    EXPECT_FALSE(store.IsDirty());
    store.SetFloat("f", 0.0f);  // a different float, though equal by ==
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(PrefStoreFile, DeleteAllEmptiesTheFileWithoutWaitingForTick) {
    {
        PrefStore store(path_);
        store.SetInt("a", 1);
        store.SetString("b", "x");
        ASSERT_TRUE(store.Commit());
        store.SetInt("c", 3);
        store.DeleteAll();
        EXPECT_FALSE(store.IsDirty());
        EXPECT_TRUE(RawDb(path_).Committed().empty());
        // Set after the deletion and never committed explicitly. It reaches the file when the
        // store is destroyed at the end of this scope, which the reopened store then proves.
        store.SetInt("d", 4);
    }
    PrefStore reopened(path_);
    ASSERT_EQ(reopened.All().size(), 1u);
    EXPECT_EQ(reopened.GetInt("d"), 4);
}

TEST_F(PrefStoreFile, CommitRefusedByALockKeepsCacheLogsOnceAndRetriesAnIntervalLater) {
    LogSink log;
    PrefStore store(path_);
    store.Tick(0.0);
    store.SetInt("score", 10);
    auto other = std::make_unique<RawDb>(path_);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the store's
    // own commits are refused until the ROLLBACK.
    ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));

    store.Tick(1.0);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(store.Commit());
    store.Tick(2.0);
    EXPECT_EQ(store.GetInt("score"), 10);
    // Three attempts have failed by now: the Tick at 1.0, the explicit Commit and the Tick at 2.0.
    // Only the first may log.
    EXPECT_EQ(log.Count(PrefStore::SeverityError), 1);

    other->Exec("ROLLBACK");
    other.reset();
    store.Tick(2.5);  // the last attempt was at 2.0
    EXPECT_TRUE(store.IsDirty());
    store.Tick(3.0);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(RawDb(path_).Committed()["score"], "1:10");
    EXPECT_EQ(log.Count(PrefStore::SeverityError), 1);
}

// A disk that fills up in the middle of a commit must leave every old value whole and none of
// the new ones, and the process keeps its writes in memory.
TEST_F(PrefStoreFile, CommitFailingOnAFullDiskLeavesTheFileAtTheLastCommit) {
    {
        PrefStore store(path_);
        for (int i = 0; i < 50; ++i) store.SetString("k" + std::to_string(i), "old");
        ASSERT_TRUE(store.Commit());
    }
    // The size limit and the ignored signal apply to a whole process, so a child takes them on and
    // the test runner stays unaffected. The first store is closed before the fork, because an
    // SQLite connection must not be carried across it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefStore::SetLogger([](int, const std::string&) {});
        PrefStore store(path_);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored, the write fails with an error instead, and the store sees it much as it
        // would a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        uintmax_t size = fs::file_size(path_);
        std::error_code ec;
        uintmax_t wal = fs::file_size(path_ + "-wal", ec);
        rlimit limit{};
        // Leaves 16 KiB of room above the larger of the database and its write-ahead log; a
        // missing log counts as 0. The 50 strings of 4000 bytes need about 200000 bytes, so the
        // commit starts but cannot finish. The store is opened before the limit is set, so opening
        // is not what fails.
        limit.rlim_cur = limit.rlim_max = std::max<uintmax_t>(size, ec ? 0 : wal) + 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 50; ++i) store.SetString("k" + std::to_string(i), std::string(4000, 'n'));
        store.SetInt("new", 1);
        // Each failed expectation sets its own bit, since the child can report only through its
        // exit status: 3 would mean that the commit succeeded and the dirty flag was cleared.
        int status = 0;
        if (store.Commit()) status |= 1;
        if (!store.IsDirty()) status |= 2;
        if (store.GetString("k7").size() != 4000) status |= 4;
        _exit(status);  // no destructor: the process dies with its writes unsaved
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status to read, so this has to hold before the next
    // check means anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: commit succeeded, 2: dirty lost, 4: cache lost";

    RawDb raw(path_);
    EXPECT_EQ(raw.IntegrityCheck(), "ok");
    auto rows = raw.Committed();
    // Still 50 rows: the key "new" from the failed transaction must not appear.
    EXPECT_EQ(rows.size(), 50u);
    for (const auto& [key, value] : rows) EXPECT_EQ(value, "3:old") << key;
}

// ---- bad files ---------------------------------------------------------------------------------

struct BadFileCase {
    const char* name;
    // Puts an unusable file at the given path, and closes it before the store under test opens it.
    std::function<void(const std::string& path)> make;
};

const BadFileCase badFiles[] = {
    {"garbage",
     [](const std::string& path) {
         std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a') << "not a store";
     }},
    {"garbage with a journal beside it",
     [](const std::string& path) {
         std::ofstream(path, std::ios::binary) << std::string(8192, '\x01');
         std::ofstream(path + "-wal", std::ios::binary) << std::string(4096, '\x02');
     }},
    {"database of something else",
     [](const std::string& path) { RawDb(path).Exec("CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"prefs table of another layout",
     [](const std::string& path) { RawDb(path).Exec("CREATE TABLE prefs(key TEXT, value BLOB)"); }},
    {"truncated store",
     [](const std::string& path) {
         {
             PrefStore store(path);
             for (int i = 0; i < 400; ++i) store.SetString("k" + std::to_string(i), std::string(300, 'v'));
             store.Commit();
         }
         // Moves pages still in the write-ahead log into the main file and empties the log.
         // Cutting the file afterwards then really removes data that no log could restore.
         RawDb(path).Exec("PRAGMA wal_checkpoint(TRUNCATE)");
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
};

TEST_F(PrefStoreFile, FileThatIsNotAValidStoreIsMovedAsideAndAFreshStoreWorks) {
    // A time stamp of 8 and 6 digits, with an optional number after it.
    const std::regex movedName(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const BadFileCase& c : badFiles) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty folder of its own, so that files moved aside by an earlier case
        // are not counted for this one.
        TearDown();
        SetUp();
        c.make(path_);
        // Read before the store opens the path, because the bytes must later be found unchanged
        // under the new name.
        const std::string original = ReadBytes(path_);
        const bool hadJournal = fs::exists(path_ + "-wal");
        const std::string journal = hadJournal ? ReadBytes(path_ + "-wal") : "";
        LogSink log;
        {
            PrefStore store(path_);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(store.All().empty());
            // One line for the whole event, also when a journal is moved along with the main file.
            EXPECT_EQ(log.Count(PrefStore::SeverityError), 1);
            store.SetInt("after", 1);
            EXPECT_TRUE(store.Commit());
        }
        auto moved = CorruptFiles();
        ASSERT_FALSE(moved.empty());
        EXPECT_TRUE(std::regex_match(moved.front(), movedName)) << moved.front();
        EXPECT_EQ(ReadBytes((dir_ / moved.front()).string()), original);
        if (hadJournal) {
            // The journal keeps its "-wal" ending behind the new main name, so the pair still
            // belongs together for anyone who tries to recover it.
            EXPECT_EQ(ReadBytes((dir_ / (moved.front() + "-wal")).string()), journal);
        }
        PrefStore reopened(path_);
        EXPECT_EQ(reopened.GetInt("after"), 1);
        // Still the one error from the first opening: the replacement file opens without
        // complaint.
        EXPECT_EQ(log.Count(PrefStore::SeverityError), 1);
    }
}

TEST_F(PrefStoreFile, EmptyFileIsAFreshStoreNotACorruptOne) {
    WriteBytes(path_, "");
    LogSink log;
    PrefStore store(path_);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(CorruptFiles().empty());
    // Not even a warning is allowed here, whereas a damaged file must produce an error.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PrefStoreFile, MalformedRowsReadAsAbsentWithOneLineEachAndLeaveAtNextCommit) {
    {
        PrefStore store(path_);
        store.SetInt("good", 5);
        store.Commit();
    }
    {
        RawDb raw(path_);
        // Written past the store to get rows it would not produce itself: a type number it does
        // not use, text in an int, 10000000000 beyond a 32-bit int, 1e300 beyond the largest
        // float, and a string that is NULL. The last row is valid: type 2 reads the float column,
        // so the 0 in the int column does not matter.
        ASSERT_TRUE(
            raw.Exec("INSERT INTO prefs VALUES('unknown type', 9, 1, NULL, NULL);"
                     "INSERT INTO prefs VALUES('text int', 1, 'abc', NULL, NULL);"
                     "INSERT INTO prefs VALUES('huge int', 1, 10000000000, NULL, NULL);"
                     "INSERT INTO prefs VALUES('huge float', 2, NULL, 1e300, NULL);"
                     "INSERT INTO prefs VALUES('null string', 3, NULL, NULL, NULL);"
                     "INSERT INTO prefs VALUES('hand edited float', 2, 0, 2.5, NULL);"));
    }
    LogSink log;
    PrefStore store(path_);
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_FLOAT_EQ(store.GetFloat("hand edited float"), 2.5f);
    for (const char* key : {"unknown type", "text int", "huge int", "huge float", "null string"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(log.Count(PrefStore::SeverityWarning), 5);
    EXPECT_TRUE(CorruptFiles().empty());
    // Nothing was set since opening, so this commit has only the malformed rows to remove. "good"
    // and "hand edited float" are the 2 that remain.
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(RawDb(path_).Committed().size(), 2u);
}

TEST_F(PrefStoreFile, PathThatCannotBeOpenedRunsInMemoryAndLeavesTheFileAlone) {
    // An ordinary file stands where the path needs a folder, so the open fails whatever rights the
    // test runs with.
    const std::string blocker = (dir_ / "not-a-folder").string();
    WriteBytes(blocker, "keep me");
    LogSink log;
    PrefStore store(blocker + "/prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count(PrefStore::SeverityError), 1);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Commit()) << "the write was refused, not done";
    EXPECT_TRUE(store.IsDirty()) << "and the change is kept for the next try";
    EXPECT_EQ(log.Count(PrefStore::SeverityError), 1) << "told once, not at every retry";
    EXPECT_EQ(ReadBytes(blocker), "keep me");
    EXPECT_TRUE(CorruptFiles().empty());
}

// ---- facade ------------------------------------------------------------------------------------

TEST(PlayerPrefs, ForwardsToTheBoundStoreAndFallsBackToItsOwnMemoryStore) {
    // Binding null selects the facade's own store. That store lives on between tests in the same
    // process, so it is emptied before use.
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("unbound", 1);

    PrefStore store("");
    PlayerPrefs::Bind(&store);
    EXPECT_FALSE(PlayerPrefs::HasKey("unbound"));
    PlayerPrefs::SetString("bound", "yes");
    PlayerPrefs::SetFloat("volume", 0.25f);
    EXPECT_EQ(store.GetString("bound"), "yes");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    // "volume" holds a float, so the int getter gives the default through the facade as well.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    PlayerPrefs::Save();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(&PlayerPrefs::Store(), &store);

    PlayerPrefs::Bind(nullptr);
    // The fallback store kept its value while another was bound; binding switches stores and
    // copies nothing between them.
    EXPECT_EQ(PlayerPrefs::GetInt("unbound"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bound"));
    PlayerPrefs::DeleteKey("unbound");
    EXPECT_FALSE(PlayerPrefs::HasKey("unbound"));
}

// A watch keeps its answer between changes; every way the store's answer can move must reach it,
// including a reopened file and another store bound.
TEST_F(PrefStoreFile, AWatchedIntAnswersAsTheStoreDoesAfterEveryKindOfChange) {
    PrefStore memory("");
    PlayerPrefs::Bind(&memory);
    platform::PrefIntWatch watch("fx", 5);
    EXPECT_EQ(watch.Get(), 5);
    struct Step {
        const char* what;
        std::function<void()> change;
        int expected;
    };
    // Declared outside the steps because the facade keeps using the bound store after the step
    // that creates it has returned.
    std::unique_ptr<PrefStore> reopened;
    // The steps run in order and build on each other. Stored values are never 5, so a 5 always
    // means the default. Binding the file store changes the answer to 6 without any set through
    // the facade, and returning to the memory store gives 5 because "delete all" emptied it.
    const std::vector<Step> steps = {
        {"set", [] { PlayerPrefs::SetInt("fx", 1); }, 1},
        {"another key", [] { PlayerPrefs::SetInt("other", 9); }, 1},
        {"set again", [] { PlayerPrefs::SetInt("fx", 2); }, 2},
        {"other type", [] { PlayerPrefs::SetFloat("fx", 2.0f); }, 5},
        {"int again", [] { PlayerPrefs::SetInt("fx", 3); }, 3},
        {"deleted", [] { PlayerPrefs::DeleteKey("fx"); }, 5},
        {"set after delete", [] { PlayerPrefs::SetInt("fx", 4); }, 4},
        {"delete all", [] { PlayerPrefs::DeleteAll(); }, 5},
        {"file store bound",
         [&] {
             {
                 PrefStore writer(path_);
                 writer.SetInt("fx", 6);
             }
             reopened = std::make_unique<PrefStore>(path_);
             PlayerPrefs::Bind(reopened.get());
         },
         6},
        {"memory store bound again", [&] { PlayerPrefs::Bind(&memory); }, 5},
        {"direct write to the bound store", [&] { memory.SetInt("fx", 7); }, 7},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(watch.Get(), step.expected) << step.what;
        // Checks the watch against a fresh lookup too, so a kept answer that has gone stale shows
        // up even if the expected number were wrong.
        EXPECT_EQ(watch.Get(), PlayerPrefs::GetInt("fx", 5)) << step.what;
    }
    // Both stores end with this test, so the facade must let go of them first.
    PlayerPrefs::Bind(nullptr);
}

}  // namespace

namespace {

// A link that leads nowhere in place of the store is never followed: opening it would create a
// save somewhere the player never chose.
TEST_F(PrefStoreFile, ALinkThatLeadsNowhereIsNeitherFollowedNorReplacedAndIsNamedAsTheCause) {
    // The folder "elsewhere" is never created, so the link has no target.
    const fs::path target = dir_ / "elsewhere" / "prefs.db";
    fs::create_symlink(target, path_);
    LogSink log;
    {
        PrefStore store(path_);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.Problem(), platform::SaveProblem::NotAFile);
        store.SetInt("a", 1);
        // The commit has to fail while the value stays readable from memory, as for any path that
        // cannot be opened.
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetInt("a"), 1);
    }
    // is_symlink looks at the link itself and not at its target, so this holds only if the link
    // was left in place.
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
