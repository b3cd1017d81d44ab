#include "Game/Logic/GameLogicManager.h"
#include "engine/files/FileAccess.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

/// A disk's speed drifts, so that only many short runs compare well.
void inShortRuns(benchmark::internal::Benchmark* runs) {
    runs->Iterations(20)->Repetitions(199)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void Save(benchmark::State& state) {
    const BenchGame game;
    GameLogicManager& logic = *GameLogicManager::getInstance();
    for ([[maybe_unused]] auto iteration : state)
        logic.saveUserData(true);
    state.counters["bytes"] = double(FileAccess::getInstance()->readFile(SaveFile::path()).value().size());
}

bool syncAndClose(int file) {
    const bool synced = fsync(file) == 0;
    return close(file) == 0 && synced;
}

void replaceSave(benchmark::State& state, bool syncDirectory) {
    const BenchGame game;
    const std::string& directory = FileAccess::getInstance()->writablePath();
    const std::string path = SaveFile::path();
    const std::string temporary = path + ".tmp";
    const std::string bytes = FileAccess::getInstance()->readFile(path).value();
    for ([[maybe_unused]] auto iteration : state) {
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || !syncAndClose(file) ||
            std::rename(temporary.c_str(), path.c_str()) != 0 ||
            (syncDirectory && !syncAndClose(open(directory.c_str(), O_RDONLY | O_DIRECTORY)))) {
            state.SkipWithError("Cannot write the file");
            break;
        }
    }
}

/// Write, sync and rename.
void SaveFloor(benchmark::State& state) {
    replaceSave(state, false);
}

/// The same and a sync of the directory, without which a power cut can undo the rename. The game's save does this too.
void SaveDurableFloor(benchmark::State& state) {
    replaceSave(state, true);
}

} // namespace

BENCHMARK(Save)->Apply(inShortRuns);
BENCHMARK(SaveFloor)->Apply(inShortRuns);
BENCHMARK(SaveDurableFloor)->Apply(inShortRuns);
