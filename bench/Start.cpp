#include "engine/files/FileAccess.h"
#include "engine/sdl/SdlAudio.h"
#include "support/BenchGame.h"

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// Notes the paths of the effects that are preloaded. Music is only opened, and decoded as it plays.
class PreloadList final : public AudioPlayer {
public:
    void preloadEffect(const std::string& file) override { paths.push_back(FileAccess::getInstance()->fullPath(file)); }

    std::vector<std::string> paths;
};

/// By the wall clock, with the loading scene drawn at the host's pace: what a player waits for.
void Start(benchmark::State& state) {
    const auto audio = openSdlAudio();
    AudioPlayer::install(audio.get());
    {
        BenchGame game;
        for ([[maybe_unused]] auto iteration : state)
            game.load();
    }
    AudioPlayer::install(nullptr);
    if (!audio)
        state.SkipWithError("There is no sound device");
}

/// The decoders alone, one file after another, on the sheets and effects that a launch was seen to load.
void StartFloor(benchmark::State& state) {
    PreloadList effects;
    AudioPlayer::install(&effects);
    BenchGame game;
    game.load();
    AudioPlayer::install(nullptr);
    std::vector<std::string> sheets = BenchGame::renderer().decodedPictures();
    std::erase_if(sheets, [](std::filesystem::path picture) { return !exists(picture.replace_extension("plist")); });

    const auto audio = openSdlAudio();
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& sheet : sheets)
            benchmark::DoNotOptimize(BenchGame::renderer().loadBitmap(sheet));
        for (const std::string& effect : effects.paths)
            Mix_FreeChunk(Mix_LoadWAV(effect.c_str()));
    }
    state.counters["sheets"] = double(sheets.size());
    state.counters["effects"] = double(effects.paths.size());
}

} // namespace

BENCHMARK(Start)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartFloor)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
