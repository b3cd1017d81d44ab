#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace {

constexpr int kDaySeconds = 24 * 3600;
/// Each is three trips from the hub and back: 102 changes of scene in all.
constexpr int kRounds = 17;
/// The first rounds fill the caches and unload the sheets that belong to one scene.
constexpr int kWarmUpRounds = 2;
constexpr int kSecondsAway = 60;
constexpr int kSecondsToArrive = 5;
/// The longest frame that the host lets the game see.
constexpr int kFramesPerSecond = 4;
constexpr int kSecondsPerDrawing = 30;
constexpr float kFadeSeconds = 0.5F;
constexpr double kBytesPerMB = 1e6;

double heapMB() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / kBytesPerMB;
}

double residentMB() {
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / kBytesPerMB;
}

void play(BenchGame& game, int seconds, bool tapping) {
    for (int second = 0; second < seconds; ++second) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
            game.step(1.0F / kFramesPerSecond);
        if (tapping)
            game.tap();
        if (second % kSecondsPerDrawing == 0)
            BenchGame::draw();
    }
}

/// Goes to each other scene and back, and ends on the battle page. Returns the changes of scene that it saw.
int playRound(BenchGame& game) {
    int changes = 0;
    const std::array<void (*)(), 3> trips{[] { LocalRootScene::getInstance()->showBoss(); },
                                          [] { fadeToScene(kFadeSeconds, SelectWorldScene::create()); },
                                          [] { fadeToScene(kFadeSeconds, OnlineRootScene::create()); }};
    const int secondsAtHome = kDaySeconds / kRounds / int(trips.size()) - kSecondsAway;
    for (const auto leave : trips) {
        // With nothing to strike with the boss fight is lost, and so the game never ends.
        GameLogicManager::getInstance()->getUserGameData()->currency[CurrencyType::EXP] = 0;
        leave();
        play(game, kSecondsToArrive, false);
        changes += LocalRootScene::getInstance() ? 0 : 2;
        play(game, kSecondsAway - kSecondsToArrive, false);
        if (!LocalRootScene::getInstance())
            fadeToScene(kFadeSeconds, LocalRootScene::create());
        play(game, kSecondsToArrive, false);
        for (const int tab : {LocalRootScene::kCoinTab, LocalRootScene::kBattleTab}) {
            LocalRootScene::getInstance()->changeToTab(tab);
            play(game, secondsAtHome / 2, GameLogicManager::getInstance()->isAlive());
        }
    }
    return changes;
}

/// Memory at the same point of the round, early and at the end of 24 hours of the game's time.
void Day(benchmark::State& state) {
    BenchGame game;
    game.launch();
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 1; round <= kRounds; ++round) {
            state.counters["scene_changes"].value += playRound(game);
            const std::string when = round <= kWarmUpRounds ? "early" : "end";
            state.counters["heap_MB_" + when] = heapMB();
            state.counters["resident_MB_" + when] = residentMB();
        }
    }
}

} // namespace

BENCHMARK(Day)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
