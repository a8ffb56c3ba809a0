// The save on a volume that fills up: a small tmpfs the test mounts of its own (root only; the
// test is skipped with the reason otherwise). Nothing set while the disk is full may be lost once
// space returns, and the write-ahead log must stay small.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "app/SaveNotice.h"
#include "localization/Localizator.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/ScriptDriver.h"

using platform::PrefStore;
namespace fs = std::filesystem;

namespace {

constexpr const char* VolumeSize = "size=1m";
// Well below SQLite's default of about 4 MB that would fill such a volume by itself.
constexpr uintmax_t MaxWalBytes = 256 * 1024;

class SmallVolume : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/veltrana-volume-XXXXXX";
        if (!mkdtemp(pattern)) GTEST_SKIP() << "no temporary folder";
        dir_ = pattern;
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small volume needs root";
        if (mount("veltrana-test", dir_.c_str(), "tmpfs", 0, VolumeSize) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // Takes every free byte of the volume.
    void Fill() {
        std::ofstream out(dir_ / "filler", std::ios::binary);
        std::string block(4096, 'f');
        while (out.write(block.data(), block.size())) {
        }
    }
    void FreeSpace() { fs::remove(dir_ / "filler"); }
    uintmax_t WalBytes() const {
        std::error_code ec;
        uintmax_t n = fs::file_size(dir_ / "prefs.db-wal", ec);
        return ec ? 0 : n;
    }

    fs::path dir_;
    bool mounted_ = false;
};

TEST_F(SmallVolume, ChangesMadeWhileTheDiskIsFullAreSavedOnceSpaceReturns) {
    const std::string path = (dir_ / "prefs.db").string();
    std::vector<std::string> log;
    PrefStore::SetLogger([&](int severity, const std::string& line) {
        if (severity == PrefStore::SeverityError) log.push_back(line);
    });
    std::map<std::string, std::string> expected;
    uintmax_t largestWal = 0;
    int failed = 0;
    {
        PrefStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        constexpr int Steps = 3000;
        for (int step = 0; step < Steps; ++step) {
            if (step == 1000) Fill();
            if (step == 2000) FreeSpace();
            // New keys while the disk is full make the file grow, so commits really fail.
            bool full = step >= 1000 && step < 2000;
            std::string key = full ? "full" + std::to_string(step) : "k" + std::to_string(step % 97);
            std::string value = std::to_string(step) + std::string(200, 'v');
            store.SetString(key, value);
            store.SetInt("step", step);
            expected[key] = value;
            if (!store.Commit()) ++failed;
            // The commit that writes everything kept while the disk was full is one large
            // transaction; the log is cut back after it.
            if (step != 2000) largestWal = std::max(largestWal, WalBytes());
        }
        EXPECT_FALSE(store.SavingFails());
    }
    PrefStore::SetLogger(nullptr);
    EXPECT_GT(failed, 0) << "the volume never filled, so the test proved nothing";
    EXPECT_LE(largestWal, MaxWalBytes);
    // One line each time saving stops working, none for the failed retries in between.
    ASSERT_FALSE(log.empty());
    EXPECT_LE(log.size(), 3u) << failed << " failed commits";
    EXPECT_NE(log.front().find("progress is not being saved"), std::string::npos) << log.front();
    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("step", -1), 2999);
    for (const auto& [key, value] : expected) EXPECT_EQ(reopened.GetString(key), value) << key;
}

TEST_F(SmallVolume, ChangesMadeWhileTheDiskIsFullSurviveAQuitOnceSpaceReturnsBeforeIt) {
    const std::string path = (dir_ / "prefs.db").string();
    PrefStore::SetLogger([](int, const std::string&) {});
    {
        PrefStore store(path);
        store.SetString("before", "1");
        ASSERT_TRUE(store.Commit());
        Fill();
        for (int i = 0; i < 200; ++i) store.SetString("during" + std::to_string(i), std::string(500, 'd'));
        EXPECT_FALSE(store.Commit());
        EXPECT_TRUE(store.SavingFails());
        FreeSpace();
    }  // closing commits what is still dirty
    PrefStore::SetLogger(nullptr);
    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetString("before"), "1");
    EXPECT_EQ(reopened.GetString("during199").size(), 500u);
}

// The write-ahead log may hold the very space a commit needs: a commit that fails on a full disk
// folds the log into the file, cuts it back and tries once more, so it saves with no byte freed.
TEST_F(SmallVolume, ACommitOnAFullDiskSavesInTheSpaceTheCutBackLogFrees) {
    const std::string path = (dir_ / "prefs.db").string();
    PrefStore::SetLogger([](int, const std::string&) {});
    constexpr int Keys = 40;
    const auto value = [](int key, char fill) { return std::to_string(key) + std::string(1500, fill); };
    {
        PrefStore store(path);
        for (int k = 0; k < Keys; ++k) store.SetString("k" + std::to_string(k), value(k, 'a'));
        // Room inside the file: the rewritten rows below move into these freed pages, so folding
        // the log in never needs the file to grow.
        for (int k = 0; k < Keys; ++k) store.SetString("pad" + std::to_string(k), value(k, 'p'));
        ASSERT_TRUE(store.Commit());
        for (int k = 0; k < Keys; ++k) store.DeleteKey("pad" + std::to_string(k));
        ASSERT_TRUE(store.Commit());
    }  // closing folds the log into the file
    PrefStore store(path);
    // Each commit rewrites a page that exists: the log grows, the file does not. Few enough that
    // the log is not folded in by itself, which would let the next commit reuse its space.
    for (int k = 0; k < 6; ++k) {
        store.SetString("k" + std::to_string(k), value(k, 'b'));
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_GT(WalBytes(), 20u * 1024) << "the log holds pages to give back";
    Fill();
    store.SetString("k30", value(30, 'c'));
    EXPECT_TRUE(store.Commit()) << "the log was cut back and the commit tried again";
    EXPECT_FALSE(store.SavingFails());
    FreeSpace();
    PrefStore::SetLogger(nullptr);
    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetString("k30"), value(30, 'c'));
    EXPECT_EQ(reopened.GetString("k5"), value(5, 'b'));
}

TEST_F(SmallVolume, AFullDiskIsToldOnScreenOnceWhileTheGameGoesOn) {
    PrefStore::SetLogger([](int, const std::string&) {});
    platform::EngineOptions options;
    options.dataDir = dir_.string();
    {
        platform::Engine engine{options};
        platform::Device::SetLanguageCode("en");
        Localizator::Init();
        SaveNotice::Install();
        engine.Frame();
        EXPECT_EQ(engine.ObjectAtPath("SaveNotice/SaveNoticeStrip(Clone)"), nullptr);
        Fill();
        for (int i = 0; i < 300; ++i)
            platform::PlayerPrefs::SetString("full" + std::to_string(i), std::string(400, 'f'));
        EXPECT_FALSE(platform::PlayerPrefs::Store().Commit());
        engine.Frame();
        auto texts = platform::ScriptDriver::VisibleTexts();
        bool told = false;
        for (auto& [object, text] : texts) told |= text.find("Progress is not being saved") != std::string::npos;
        EXPECT_TRUE(told);
        engine.Frame();
        EXPECT_FALSE(platform::PlayerPrefs::Store().Commit()) << "still full";
        for (int i = 0; i < 5; ++i) engine.Frame();
        int strips = 0;
        engine.VisitAll(true, [&](platform::GameObject* o) { strips += o->name() == "SaveNoticeStrip(Clone)"; });
        EXPECT_EQ(strips, 1) << "told once, not at every failed retry";
        double until = engine.realtime + SaveNotice::ShowSeconds + 2;
        while (engine.realtime < until) engine.Frame();
        strips = 0;
        engine.VisitAll(true, [&](platform::GameObject* o) { strips += o->name() == "SaveNoticeStrip(Clone)"; });
        EXPECT_EQ(strips, 0) << "the strip goes after a while and does not come back for the same cause";
        FreeSpace();
    }
    PrefStore::SetLogger(nullptr);
    EXPECT_EQ(PrefStore((dir_ / "prefs.sqlite").string()).GetString("full299").size(), 400u);
}

TEST_F(SmallVolume, ReadOnlyFolderShowsTheSavedGameAndAFolderInPlaceIsLeftAlone) {
    const std::string path = (dir_ / "prefs.db").string();
    PrefStore::SetLogger([](int, const std::string&) {});
    {
        PrefStore store(path);
        store.SetInt("kept", 5);
        ASSERT_TRUE(store.Commit());
    }
    fs::create_directories(dir_ / "folder.db");
    ASSERT_EQ(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    auto before = fs::last_write_time(path);
    struct Case {
        std::string where;
        int shown;
        platform::SaveProblem problem;
    };
    for (const Case& c : {Case{path, 5, platform::SaveProblem::ReadOnlyFolder},
                          Case{(dir_ / "folder.db").string(), 0, platform::SaveProblem::NotAFile}}) {
        SCOPED_TRACE(c.where);
        PrefStore store(c.where);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.ProgressUnsaved());
        EXPECT_EQ(store.Problem(), c.problem);
        EXPECT_EQ(store.GetInt("kept"), c.shown) << "the saved game is shown";
        store.SetInt("kept", 6);
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetInt("kept"), 6);
    }
    PrefStore::SetLogger(nullptr);
    EXPECT_EQ(fs::last_write_time(path), before);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
    ASSERT_EQ(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
    EXPECT_EQ(PrefStore(path).GetInt("kept"), 5);
}

// A store that cannot be written at start (the volume, the folder or the file) is read without
// writing, every change waits in memory, and all of it reaches the file once it can be written.
TEST_F(SmallVolume, AStoreThatCannotBeWrittenAtStartShowsTheSaveAndKeepsEveryChangeUntilItCan) {
    const std::string path = (dir_ / "prefs.db").string();
    auto remount = [&](unsigned long flags) {
        return mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
    };
    // The file alone read-only: bound onto itself read-only (root ignores permission bits).
    auto fileReadOnly = [&](bool on) {
        if (!on) return umount2(path.c_str(), 0) == 0;
        return mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    };
    struct Case {
        const char* name;
        std::function<bool(bool)> block;
        platform::SaveProblem problem;
    };
    const std::vector<Case> cases = {
        {"full disk",
         [&](bool on) {
             on ? Fill() : FreeSpace();
             return true;
         },
         platform::SaveProblem::NoSpace},
        {"read-only folder", [&](bool on) { return remount(on ? MS_RDONLY : 0); },
         platform::SaveProblem::ReadOnlyFolder},
        {"read-only file", fileReadOnly, platform::SaveProblem::ReadOnlyFile},
    };
    std::vector<std::string> log;
    PrefStore::SetLogger([&](int severity, const std::string& line) {
        if (severity == PrefStore::SeverityError) log.push_back(line);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        {
            PrefStore store(path);
            store.SetInt("crystals", 250);
            store.SetString("gone", "x");
            ASSERT_TRUE(store.Commit());
        }
        const std::string saved = [&] {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        ASSERT_TRUE(c.block(true)) << std::strerror(errno);
        log.clear();
        {
            PrefStore store(path, 0.0);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.Problem(), c.problem);
            EXPECT_EQ(store.GetInt("crystals"), 250) << "the saved crystals are shown";
            store.SetInt("crystals", 300);
            store.DeleteKey("gone");
            for (int i = 0; i < 50; ++i) store.SetString("new" + std::to_string(i), std::string(300, 'n'));
            EXPECT_FALSE(store.Commit());
            store.Tick(1.0);
            store.Tick(2.0);
            EXPECT_TRUE(store.SavingFails());
            EXPECT_EQ(log.size(), 1u) << "told once, not at each retry";
            ASSERT_TRUE(c.block(false)) << std::strerror(errno);
            store.SetInt("after", 1);
            store.Tick(3.0);
            EXPECT_FALSE(store.SavingFails()) << "the next commit writes it all";
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.Problem(), platform::SaveProblem::None);
        }
        PrefStore reopened(path);
        EXPECT_EQ(reopened.GetInt("crystals"), 300);
        EXPECT_FALSE(reopened.HasKey("gone"));
        EXPECT_EQ(reopened.GetString("new49").size(), 300u);
        EXPECT_EQ(reopened.GetInt("after"), 1);
    }
    PrefStore::SetLogger(nullptr);
}

// The strip names the cause and the place, in the player's language.
TEST_F(SmallVolume, TheNoticeNamesTheRealCauseAndWhereTheOldSaveWasKept) {
    PrefStore::SetLogger([](int, const std::string&) {});
    auto toldOnScreen = [](const std::string& needle) {
        for (auto& [object, text] : platform::ScriptDriver::VisibleTexts())
            if (text.find(needle) != std::string::npos) return true;
        return false;
    };
    platform::EngineOptions options;
    options.dataDir = dir_.string();
    const std::string path = (dir_ / "prefs.sqlite").string();
    {
        std::ofstream(path) << "not a save at all, but long enough to be taken for a database file";
        platform::Engine engine{options};
        platform::Device::SetLanguageCode("en");
        Localizator::Init();
        SaveNotice::Install();
        engine.Frame();
        std::string kept = platform::PlayerPrefs::Store().MovedAsidePath();
        ASSERT_NE(kept.find("prefs.sqlite.corrupt-"), std::string::npos) << kept;
        EXPECT_TRUE(fs::exists(kept));
        EXPECT_TRUE(toldOnScreen("kept aside as " + kept)) << kept;
        platform::PlayerPrefs::SetInt("kept", 5);
        EXPECT_TRUE(platform::PlayerPrefs::Store().Commit());
    }
    ASSERT_TRUE(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) << std::strerror(errno);
    {
        platform::Engine engine{options};
        platform::Device::SetLanguageCode("ru");
        Localizator::Init();
        SaveNotice::Install();
        engine.Frame();
        EXPECT_EQ(platform::PlayerPrefs::GetInt("kept"), 5);
        EXPECT_TRUE(toldOnScreen("папка сохранений " + dir_.string() + " доступна только для чтения"));
    }
    ASSERT_TRUE(mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0) << std::strerror(errno);
    PrefStore::SetLogger(nullptr);
}

}  // namespace
