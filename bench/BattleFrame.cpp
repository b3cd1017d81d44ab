/*
 * Times frames of the busy battle page, and as a floor the replay of equally many recorded frames.
 * Both benchmarks start from a warmed-up Battle; one plays on live, the other records its frames
 * before the timing starts and then only replays them.
 */
#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/SoldierLogic.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFramesPerTap = 6;
// At 60 frames a second this is 3 seconds, with 30 taps.
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 240;

/// The battle page under ten taps a second, warmed up.
class Battle {
public:
    Battle() {
        game.launch();
        while (frame < kWarmUpFrames)
            playFrame();
        BenchGame::renderer().texturesMade = 0;
        BenchGame::renderer().mostDrawCalls = 0;
    }

    void playFrame() {
        if (frame++ % kFramesPerTap == 0)
            game.tap();
        game.step();
        BenchGame::draw();
    }

private:
    BenchGame game;
    int frame = 0;
};

void BattleFrame(benchmark::State& state) {
    Battle battle;
    for ([[maybe_unused]] auto iteration : state)
        battle.playFrame();
    state.counters["draw_calls"] = BenchGame::renderer().mostDrawCalls;
    state.counters["textures_made"] = BenchGame::renderer().texturesMade;

    // A page that ignored taps or lacked soldiers would have less to do and look fast, so such a
    // run counts as an error.
    const UserGameData& played = *GameLogicManager::getInstance()->getUserGameData();
    if (played.tap_count == 0 || std::ssize(played.attacking) != logic::kPartySize)
        state.SkipWithError("The taps were not counted, or the party is not full");
}

/// The very frames that BattleFrame plays, with no game and no scene graph behind them.
void BattleFrameFloor(benchmark::State& state) {
    Battle battle;
    RecordingRenderer& renderer = BenchGame::renderer();
    renderer.keepsFrames = true;
    // The timed loop takes one recorded frame per iteration, so this count must not be lower than
    // the registered iterations.
    while (std::ssize(renderer.frames) < kMeasuredFrames)
        battle.playFrame();
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        renderer.replay(renderer.frames.at(next++));
}

} // namespace

BENCHMARK(BattleFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrameFloor)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
