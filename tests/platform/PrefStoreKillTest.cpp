// A game on a phone is killed without warning: by the system, by a swipe, by a flat battery.
// These tests kill a writing process at random moments and read what it left behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/PrefStore.h"

namespace fs = std::filesystem;
using platform::PrefStore;

namespace {

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Text(int n) {
    std::string one = std::to_string(n);
    std::string out;
    // Long enough to spill into overflow pages, so a torn write would show.
    for (int i = 0; i < 600; ++i) out += one;
    return out;
}

float Fraction(int n) { return static_cast<float>(n) * 0.5f; }

struct Report {
    int kind;  // Started or Committed
    int n;
    double at;  // monotonic seconds
};
constexpr int Started = 0;
constexpr int Committed = 1;

// The writer: sets one consistent group of keys per iteration and lets Tick commit; tells the
// parent each value of n that a Tick committed. Never returns.
[[noreturn]] void RunWriter(const std::string& path, double commitInterval, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PrefStore::SetLogger([](int, const std::string&) {});
    PrefStore store(path, commitInterval);
    int n = store.GetInt("n", 0);
    const double start = MonotonicSeconds();
    Report started{Started, n, start};
    if (write(reportFd, &started, sizeof started) != sizeof started) _exit(3);
    while (MonotonicSeconds() - start < 30.0) {
        ++n;
        store.SetInt("n", n);
        store.SetString("str", Text(n));
        store.SetFloat("float", Fraction(n));
        if (n % 2 == 1) {
            store.SetInt("odd", n);
        } else {
            store.DeleteKey("odd");
        }
        bool wasDirty = store.IsDirty();
        store.Tick(MonotonicSeconds());
        if (wasDirty && !store.IsDirty()) {
            Report committed{Committed, n, MonotonicSeconds()};
            if (write(reportFd, &committed, sizeof committed) != sizeof committed) _exit(3);
        }
    }
    _exit(2);  // never killed: the parent is gone or stuck
}

struct WriterRun {
    int startN = -1;
    double started = 0.0;
    int lastCommitted = -1;
    double lastCommittedAt = 0.0;
    double killedAt = 0.0;
};

// Starts a writer, kills it `delay` seconds after it opened the store, collects its reports.
WriterRun KillWriterAfter(const std::string& path, double commitInterval, double delay) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunWriter(path, commitInterval, fds[1]);
    }
    close(fds[1]);
    WriterRun run;
    Report report{};
    if (read(fds[0], &report, sizeof report) == sizeof report && report.kind == Started) {
        run.startN = report.n;
        run.started = report.at;
        timespec wait{static_cast<time_t>(delay),
                      static_cast<long>((delay - static_cast<time_t>(delay)) * 1e9)};
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
    }
    run.killedAt = MonotonicSeconds();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(fds[0], &report, sizeof report) == sizeof report) {
        if (report.kind == Committed) {
            run.lastCommitted = report.n;
            run.lastCommittedAt = report.at;
        }
    }
    close(fds[0]);
    return run;
}

struct Stored {
    std::string integrity;
    bool hasN = false;
    int n = 0;
    std::string str;
    bool hasFloat = false;
    double floatValue = 0.0;
    bool hasOdd = false;
    int odd = 0;
};

Stored ReadStored(const std::string& path) {
    Stored out;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT key, ivalue, fvalue, svalue FROM prefs", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (key == "n") {
            out.hasN = true;
            out.n = sqlite3_column_int(statement, 1);
        } else if (key == "str") {
            const unsigned char* text = sqlite3_column_text(statement, 3);
            out.str = text ? reinterpret_cast<const char*>(text) : "";
        } else if (key == "float") {
            out.hasFloat = true;
            out.floatValue = sqlite3_column_double(statement, 2);
        } else if (key == "odd") {
            out.hasOdd = true;
            out.odd = sqlite3_column_int(statement, 1);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

class PrefStoreKill : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/veltrana-kill-XXXXXX";
        dir_ = mkdtemp(pattern);
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Kills `runs` writers in turn on the same file and checks what each left.
    // Returns the number of runs in which something was committed.
    int KillRepeatedly(int runs, double commitInterval, double minDelay, double maxDelay,
                       double lossSlack) {
        std::mt19937 random(20240611u);
        std::uniform_real_distribution<double> delays(minDelay, maxDelay);
        int previousN = 0;
        int runsThatCommitted = 0;
        for (int i = 0; i < runs; ++i) {
            WriterRun run = KillWriterAfter(path_, commitInterval, delays(random));
            SCOPED_TRACE("run " + std::to_string(i));
            EXPECT_EQ(run.startN, previousN) << "the writer did not open the last state";
            if (run.startN < 0) return runsThatCommitted;

            Stored stored = ReadStored(path_);
            EXPECT_EQ(stored.integrity, "ok");
            if (run.lastCommitted >= 0) ++runsThatCommitted;
            if (!stored.hasN) {
                EXPECT_EQ(run.lastCommitted, -1);
                EXPECT_EQ(previousN, 0);
                continue;
            }
            const int n = stored.n;
            EXPECT_EQ(stored.str, Text(n)) << "n=" << n;
            EXPECT_TRUE(stored.hasFloat);
            EXPECT_EQ(stored.floatValue, Fraction(n)) << "n=" << n;
            EXPECT_EQ(stored.hasOdd, n % 2 == 1) << "n=" << n;
            if (stored.hasOdd) {
                EXPECT_EQ(stored.odd, n);
            }
            EXPECT_GE(n, previousN);
            // Reported only after the commit returned, so it must be on disk.
            EXPECT_GE(n, run.lastCommitted);
            // The writer commits at least once an interval: what it lost is the last interval.
            if (lossSlack > 0 && run.killedAt - run.started > commitInterval + lossSlack) {
                EXPECT_LE(run.killedAt - run.lastCommittedAt, commitInterval + lossSlack)
                    << "the last commit was too long before the kill";
            }
            previousN = n;
        }
        // The store must also open cleanly through the game's own path.
        std::vector<std::string> errors;
        PrefStore::SetLogger([&](int severity, const std::string& line) {
            if (severity == PrefStore::SeverityError) errors.push_back(line);
        });
        {
            PrefStore store(path_);
            EXPECT_EQ(store.GetInt("n"), previousN);
            EXPECT_EQ(store.GetString("str"), Text(previousN));
        }
        PrefStore::SetLogger(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return runsThatCommitted;
    }

    fs::path dir_;
    std::string path_;
};

// Many short lives with a short interval, so the kills land inside and between commits.
TEST_F(PrefStoreKill, KilledAtRandomMomentsTheFileHoldsOneWholeIterationAtOrAfterTheLastCommit) {
    constexpr double ShortInterval = 0.002;
    int committed = KillRepeatedly(200, ShortInterval, 0.005, 0.060, 0.0);
    EXPECT_GT(committed, 150) << "too few runs committed anything for the kills to mean much";
}

// A few longer lives at the game's own interval: a kill loses at most about the last second.
TEST_F(PrefStoreKill, KilledWithTheDefaultIntervalLosesAtMostTheLastSecond) {
    constexpr double LossSlack = 0.5;
    int committed = KillRepeatedly(5, PrefStore::DefaultCommitInterval, 1.6, 2.6, LossSlack);
    EXPECT_EQ(committed, 5);
}

}  // namespace
