#pragma once

#include "Sight.h"
#include "support/TestServer.h"
#include "support/game/GameTest.h"

#include <array>

/// Plays the whole game at random, as two players who take turns, each with a device of his own. The test's
/// parameter is the seed, from which the saves, the windows, every event and the game's own chance follow.
/// MORROWKEEP_TEST_LOG=1 prints each event among the game's log.
class Monkey : public GameTest, public testing::WithParamInterface<unsigned> {
public:
    /// Seeds take these in turn.
    enum class Start { New, MidGame, Rich, Dead, InGroup, Prologue };
    static constexpr unsigned kStartCount = 6;

protected:
    /// What the monkey, as the store, said to the game.
    struct StoreAnswers {
        unsigned given = 0;
        /// To a purchase asked before the last restart, as a store does that delivers after the game was killed.
        unsigned late = 0;
        unsigned lateReachingTheGame = 0; ///< Late ones that found the game waiting on a request of its own.
    };

    Monkey();
    /// Settles the store's reports of the last run.
    void TearDown() override;

    /// The same run goes several times as fast, in a small window and without pictures.
    void hurry();
    /// Writes the players' saves and launches the game.
    void begin();
    /// Stops at the first failure.
    void play(unsigned events);
    /// Fails unless calm taps lead from whatever is showing to the hub, and turn a page there.
    void findWayHome();

    std::map<std::string, int> visits; ///< How often each screen came up, by its class name.
    static StoreAnswers storeAnswers;  ///< By every run of this process.

private:
    static constexpr std::array kPlayers{"Alice", "Bob"};

    enum class Link { Working, Failing, Down, Silent };

    struct Habit {
        float weight;
        void (Monkey::*act)();
    };

    // Chance.
    [[nodiscard]] unsigned below(std::size_t limit) { return static_cast<unsigned>(dice() % limit); }
    [[nodiscard]] bool oneIn(unsigned times) { return below(times) == 0; }
    [[nodiscard]] float between(float low, float high);
    [[nodiscard]] Vec2 pointIn(const Rect& box);
    template <class List>
    [[nodiscard]] auto anyOf(const List& list) {
        return *std::next(std::begin(list), below(std::size(list)));
    }

    // The saves.
    void takeDevice(const std::string& player);
    void writeSave(Start start);
    void formGroup();

    // The hands.
    [[nodiscard]] Vec2 anywhere();
    /// At a target, the less tried the likelier, and now and then at a covered one.
    [[nodiscard]] Vec2 aim();
    /// Gives the finger, which is one that was in the air.
    int putDown(Vec2 point);
    void lift(int finger);
    void liftAll();
    void tapTarget();
    void tapAnywhere();
    void tapTwice();
    void tapTwoTargets();
    void holdTarget();
    void moveFinger();
    void liftFinger();
    void swipe();
    void turnWheel();
    void useKeyboard();

    // The world around the game.
    void idle();
    void jumpClock();
    void leaveAndReturn();
    void restart();
    void startUp();
    void changeLink();
    void setLink(Link wanted);
    void answerAsStore();
    /// Fails on any report of a purchase that no request awaits, beyond one for each late answer that reached the
    /// game in this run, and counts the next run afresh.
    void settleStoreReports();
    void draw();

    /// Frames, with the server's answers, a look at the screen and at the wallet.
    void letPass(float seconds);
    void serve();
    void look();
    void checkWallet();

    std::mt19937 dice;
    TestServer server;
    Link link = Link::Working;
    bool homeward = false;
    std::optional<Sight> sight;
    std::map<std::string, unsigned> tries; ///< By the target's name.
    std::map<int, Vec2> fingers;           ///< Those that are down.
    std::string groupId;                   ///< The last one that either player saw.
    /// How many of the clock jumps, from the shortest, this run makes. The long ones leave nobody short of EXP.
    std::size_t jumpCount = 0;
    std::size_t answeredPurchases = 0;
    std::size_t purchasesBeforeRestart = 0; ///< Answers to these are late.
    int lateAnswersReachingTheGame = 0;     ///< In this run.
};
