// What the save costs a frame: a Set and a Get touch only memory, a commit of a typical batch
// of dirty keys goes to a real file in WAL mode.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/PrefStore.h"

namespace {

using platform::PrefStore;

constexpr int BatchSize = 50;  // keys a busy interval of play leaves dirty

// The names differ only in their number, so Keys(1).front() is the same key as Keys(500)[0].
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Tasks.Tasks.Name." + std::to_string(i) + ".Resources.AmountOfResources.0");
    return keys;
}

// Owns a new directory, not just a file: SQLite in WAL mode keeps side files next to the database,
// and removing the directory takes them too.
class TempStoreFile {
public:
    TempStoreFile() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/veltrana-bench-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~TempStoreFile() {
        // With an error code the removal reports a file error instead of throwing it, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Path() const { return dir_ + "/prefs.db"; }

private:
    std::string dir_;
};

void BM_PrefStoreSetInt(benchmark::State& state) {
    PrefStore store("");
    const std::string key = Keys(1).front();
    int value = 0;
    // A new value each time, so no pass repeats the Set before it.
    for (auto _ : state) store.SetInt(key, ++value);
}
BENCHMARK(BM_PrefStoreSetInt);

void BM_PrefStoreSetString(benchmark::State& state) {
    PrefStore store("");
    const std::string key = "Survivor.Name";
    const std::string values[2] = {"Anna Karenina Petrovna", "Ivan Sergeyevich Ivanov"};
    int i = 0;
    // The first pass takes values[1], the next values[0], and so on, so each Set changes the
    // string.
    for (auto _ : state) store.SetString(key, values[++i & 1]);
}
BENCHMARK(BM_PrefStoreSetString);

// The first Set of a key after a commit also has to enter it in the dirty set.
void BM_PrefStoreSetIntFirstAfterCommit(benchmark::State& state) {
    PrefStore store("");
    const std::vector<std::string> keys = Keys(BatchSize);
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.Commit();
        state.ResumeTiming();
        ++value;
        for (const std::string& key : keys) store.SetInt(key, value);
    }
    // Makes the reported rate one of single Sets, not of batches of 50.
    state.SetItemsProcessed(state.iterations() * BatchSize);
}
BENCHMARK(BM_PrefStoreSetIntFirstAfterCommit);

void BM_PrefStoreGetInt(benchmark::State& state) {
    PrefStore store("");
    const std::vector<std::string> keys = Keys(500);
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
    size_t i = 0;
    // The index moves before the read: it starts at key 1 and wraps from 499 to 0, so reads go
    // round all 500 keys.
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[++i % keys.size()]));
}
BENCHMARK(BM_PrefStoreGetInt);

void BM_PrefStoreGetString(benchmark::State& state) {
    PrefStore store("");
    store.SetString("Survivor.Name", "Anna Karenina Petrovna");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Survivor.Name"));
}
BENCHMARK(BM_PrefStoreGetString);

void BM_PrefStoreCommitFiftyDirtyKeys(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it and the directory outlives the store
    // using it.
    TempStoreFile file;
    PrefStore store(file.Path());
    const std::vector<std::string> keys = Keys(500);
    for (const std::string& key : keys) store.SetInt(key, 0);
    store.Commit();
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (int i = 0; i < BatchSize; ++i) {
            // Steps of 10 over 500 keys give 50 distinct ones: value 1 dirties 7, 17, up to 497,
            // and value 2 dirties 14, 24, up to 4. A repeated key would make the batch smaller
            // than BatchSize.
            store.SetInt(keys[(value * 7 + i * 10) % keys.size()], value);
        }
        state.ResumeTiming();
        if (!store.Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_PrefStoreCommitFiftyDirtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
