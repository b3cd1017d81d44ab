#pragma once

#include "Game/Model/Balance/GameWorld.h"

#include <optional>

class GameLogicManager;
class ModelManager;
class TestClock;
struct Soldier;

/// Plays a new game to its end through GameLogicManager, as an attentive person would who buys no gold: taps for
/// ten seconds of every minute, picks up what drops, buys what pays best, and fights a boss once it is sure to win.
class SimulatedPlayer {
public:
    struct Habits {
        bool reviews = false; ///< Takes the reward for a review at the start.
        bool gambles = false; ///< Climbs the tower whenever that is worth the risk.
    };

    /// All in seconds of play.
    struct Diary {
        std::optional<double> firstHire;
        std::vector<double> bossesBeaten;
        double longestWithNothingToBuy = 0; ///< With no lasting gain in speed affordable. Items do not count.
    };

    SimulatedPlayer(TestClock& wallClock, Habits ways);

    /// Stops early in a world whose boss it cannot beat within the time limit of the whole game.
    Diary play(const std::vector<GameWorldID>& route, double limitSeconds);

private:
    /// One more level of a soldier.
    struct Offer {
        int id = 0;
        double price = 0; ///< EXP.
        double gain = 0;  ///< EXP/s.
    };

    void playOneMinute();
    void pass(double seconds);
    void tapAwhile();
    void collect();
    void spendGold();
    void spendEXP();
    void gamble();
    void arrangeParty();
    void noteWhetherAnythingIsAffordable(const std::vector<Offer>& choice);

    [[nodiscard]] std::vector<Offer> offers() const;
    [[nodiscard]] std::optional<int> monsterWorthSummoning() const;
    [[nodiscard]] double speedPerLevel(const Soldier& record) const;
    /// The speed per level that a newcomer has to beat; 0 while the party has room.
    [[nodiscard]] double speedPerLevelToJoin() const;
    [[nodiscard]] double tapIncome() const;
    [[nodiscard]] double income() const;
    [[nodiscard]] double expMissing() const;

    GameLogicManager& game;
    const ModelManager& model;
    TestClock& clock;
    Habits habits;
    Diary diary;
    double now = 0;
    double lastAffordable = 0;
};
