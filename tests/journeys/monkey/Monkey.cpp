#include "Monkey.h"

#include "App/LoadingScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "InApp/AppStoreUtil_Android.h"
#include "InApp/HostCallbacks.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/net/NetClient.h"
#include "engine/widgets/TextInputBox.h"
#include "support/game/HeadlessWindow.h"

#include <numeric>

namespace {

constexpr int kFingerCount = 4;
constexpr float kLongestFrameSeconds = 0.25F; ///< As the host has it.
constexpr float kLongestAbsenceSeconds = 20;
constexpr float kPopUpSeconds = 0.25F;
/// Many times what the longest way home takes: a fight, the ending, a help book and the choice of a world.
constexpr int kPatienceTaps = 2000;

/// In points, of which a window has two pixels each: from the oldest phones to 1080 x 1920, 1080 x 2340, 720 x 1600
/// and 1440 x 2560 pixels.
constexpr std::array kWindows{Size{320, 568}, Size{320, 480},  Size{320, 700}, Size{568, 320}, Size{512, 384},
                              Size{540, 960}, Size{540, 1170}, Size{360, 800}, Size{720, 1280}};
/// At most, pixels along a hurried window's longer side. It has a pixel a point where that is smaller.
constexpr float kHurriedLongestSide = 568;
constexpr std::array kJumpSeconds{2.0, 45.0, 600.0, 1900.0, 4 * 3600.0, 86'400.0, 6 * 86'400.0, 3650 * 86'400.0};
constexpr std::array kWords{"Monkey business", "さるのなかま", "a",  " ",    "123456789012",
                            "%s%n%d",          "\"\\<&>'",     "🐒🐒", "\n\t", "\xff\xe3\x81",
                            "../../x?y=&z"};
constexpr std::array kBadReplies{R"({"error":500})",
                                 R"({"error":404})",
                                 R"({"error":403})",
                                 R"({"error":12})",
                                 R"({"error":0})",
                                 "<html>Bad Gateway",
                                 "[]",
                                 "{}"};
/// What the game says of a purchase report that none of its requests awaits.
constexpr std::string_view kUnawaitedPurchase = "that no open request awaits";

/// How much more or less than others a target tempts.
struct Temptation {
    std::string_view partOfName;
    float atPlay;
    float onWayHome;
};

/// Left alone, a monkey quits its group long before the first fight, and may wander for an hour on its way home.
constexpr Temptation kTemptations[]{{"portal", 5, 0.1F},
                                    {"btn_yes", 2, 1},
                                    {"btn_withdraw", 0.05F, 0.05F},
                                    {"btn_fight", 1, 0.05F},
                                    {"OnlineRootScene main_btn_back", 0.5F, 20}};

float temptationOf(const Sight::Target& target, bool homeward) {
    for (const Temptation& temptation : kTemptations) {
        if (target.name.find(temptation.partOfName) != std::string::npos)
            return homeward ? temptation.onWayHome : temptation.atPlay;
    }
    return 1;
}

/// An index, each as likely as its weight.
std::size_t chooseByWeight(const std::vector<float>& weights, float share) {
    float left = share * std::accumulate(weights.begin(), weights.end(), 0.0F);
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) >= 0)
        ++index;
    return index;
}

/// None outside the hub.
std::optional<int> hubPage() {
    const auto* hub = dynamic_cast<LocalRootScene*>(SceneRunner::getInstance()->getRunningScene());
    return hub ? std::optional(hub->getCurrentTab()) : std::nullopt;
}

} // namespace

Monkey::StoreAnswers Monkey::storeAnswers;

Monkey::Monkey() : dice(GetParam()) {
    random.generator.seed(dice());
    jumpCount = oneIn(2) ? kJumpSeconds.size() : 1 + below(kJumpSeconds.size());
}

void Monkey::TearDown() {
    settleStoreReports();
}

void Monkey::hurry() {
    runner().setWindowOpener([this](const std::string&) {
        const float scale = std::min(1.0F, kHurriedLongestSide / std::max(windowPoints.width, windowPoints.height));
        return std::make_unique<HeadlessWindow>(windowPoints * scale, HeadlessWindow::Pictures::Blank);
    });
}

void Monkey::play(unsigned events) {
    static constexpr std::array kHabits{
        Habit{450, &Monkey::tapTarget},    Habit{60, &Monkey::tapAnywhere},   Habit{40, &Monkey::tapTwice},
        Habit{60, &Monkey::tapTwoTargets}, Habit{50, &Monkey::holdTarget},    Habit{30, &Monkey::moveFinger},
        Habit{70, &Monkey::liftFinger},    Habit{50, &Monkey::swipe},         Habit{30, &Monkey::turnWheel},
        Habit{40, &Monkey::idle},          Habit{15, &Monkey::jumpClock},     Habit{15, &Monkey::leaveAndReturn},
        Habit{10, &Monkey::changeLink},    Habit{20, &Monkey::answerAsStore}, Habit{8, &Monkey::draw},
        Habit{2, &Monkey::restart}};
    // Each run drops some habits and overdoes others, which finds more than one mixture for all.
    std::vector<float> weights;
    weights.reserve(kHabits.size());
    for (const Habit& habit : kHabits)
        weights.push_back(habit.weight * (habit.act == &Monkey::tapTarget ? 1 : anyOf(std::array{0.0F, 1.0F, 3.0F})));

    for (unsigned event = 0; event < events && !HasFailure(); ++event) {
        DebugLog("monkey: event %u on %s", event, sight->screens.back().c_str());
        if (TextInputBox::focused() && !oneIn(3))
            useKeyboard();
        else
            (this->*kHabits.at(chooseByWeight(weights, between(0, 1))).act)();
        // Mostly a pop-up has time to open or close, but some events share a frame or catch it half-way.
        const bool nothingToTap = sight->firstUncovered == sight->targets.size();
        letPass(nothingToTap ? between(0, 2) : anyOf(std::array{0.0F, kFrameSeconds, 0.1F, kPopUpSeconds, 0.3F}));
    }
}

void Monkey::findWayHome() {
    DebugLog("monkey: looks for the way home");
    liftAll();
    setLink(Link::Working);
    homeward = true;
    for (int taps = 0; taps < kPatienceTaps && homeward; ++taps) {
        const std::optional<int> page = hubPage();
        oneIn(10) ? turnWheel() : tapTarget();
        homeward = !page || hubPage() == page;
        letPass(2 * kPopUpSeconds);
    }
    if (!homeward)
        return;
    shoot("monkey_" + std::to_string(GetParam()));
    ADD_FAILURE() << "No way leads out of " << testing::PrintToString(sight->screens) << ", which says "
                  << testing::PrintToString(texts());
}

float Monkey::between(float low, float high) {
    constexpr unsigned kSteps = 1 << 20;
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
}

Vec2 Monkey::pointIn(const Rect& box) {
    return box.at({between(0, 1), between(0, 1)});
}

Vec2 Monkey::anywhere() {
    return pointIn(scene().getContentRect());
}

Vec2 Monkey::aim() {
    const auto candidates = std::span(sight->targets).subspan(oneIn(10) ? 0 : sight->firstUncovered);
    if (candidates.empty())
        return anywhere();
    std::map<std::string, unsigned> alike;
    for (const Sight::Target& target : candidates)
        ++alike[target.name];
    std::vector<float> weights;
    for (const Sight::Target& target : candidates)
        weights.push_back(temptationOf(target, homeward) /
                          std::sqrt(static_cast<float>(alike[target.name] * (1 + tries[target.name]))));
    const Sight::Target& target = candidates[chooseByWeight(weights, between(0, 1))];
    ++tries[target.name];
    DebugLog("monkey: aims at %s", target.name.c_str());
    return pointIn(target.box);
}

int Monkey::putDown(Vec2 point) {
    if (fingers.size() == kFingerCount)
        liftFinger();
    int finger = 0;
    while (fingers.contains(finger))
        ++finger;
    DebugLog("monkey: finger %d down at %.0f, %.0f", finger, point.x, point.y);
    fingers[finger] = point;
    runner().beginTouch({finger, point});
    return finger;
}

void Monkey::lift(int finger) {
    DebugLog("monkey: finger %d up", finger);
    runner().endTouch({finger, fingers.extract(finger).mapped()});
}

void Monkey::liftAll() {
    while (!fingers.empty())
        liftFinger();
}

void Monkey::tapTarget() {
    lift(putDown(aim()));
}

void Monkey::tapAnywhere() {
    lift(putDown(anywhere()));
}

void Monkey::tapTwice() {
    const Vec2 point = aim();
    lift(putDown(point));
    letPass(between(0, kPopUpSeconds));
    lift(putDown(point));
}

void Monkey::tapTwoTargets() {
    holdTarget();
    holdTarget();
    liftAll();
}

void Monkey::holdTarget() {
    putDown(aim());
}

void Monkey::moveFinger() {
    if (fingers.empty())
        return;
    const int finger = anyOf(fingers).first;
    DebugLog("monkey: finger %d moves", finger);
    runner().moveTouch({finger, fingers[finger] = aim()});
}

void Monkey::liftFinger() {
    if (!fingers.empty())
        lift(anyOf(fingers).first);
}

void Monkey::swipe() {
    const int finger = putDown(oneIn(2) ? aim() : anywhere());
    // A long stride takes the finger out of the window.
    const Vec2 stride{between(-60, 60), between(-120, 120)};
    for (unsigned moves = 1 + below(4); moves > 0; --moves) {
        runner().moveTouch({finger, fingers[finger] += stride});
        letPass(kFrameSeconds);
    }
    lift(finger);
}

void Monkey::turnWheel() {
    const Vec2 point = anywhere();
    DebugLog("monkey: wheel");
    runner().turnWheel(point, between(-12, 12));
}

void Monkey::useKeyboard() {
    TextInputBox& box = *TextInputBox::focused();
    const unsigned key = below(8);
    DebugLog("monkey: key %u", key);
    if (key == 0) {
        box.pressReturn();
    } else if (key == 1) {
        box.eraseLast();
    } else if (key == 2) {
        box.compose(anyOf(kWords));
    } else if (key <= 4) {
        box.type(anyOf(kWords));
    } else {
        // Something that a form accepts, as a name or as a group to join.
        for (std::size_t left = box.getText().size(); left > 0; --left)
            box.eraseLast();
        box.type(groupId.empty() ? kWords.front() : groupId);
        box.pressReturn();
    }
}

void Monkey::idle() {
    letPass(between(0, 7));
}

void Monkey::jumpClock() {
    const double span = anyOf(std::span(kJumpSeconds).first(jumpCount));
    const double seconds = oneIn(3) ? -span : span;
    DebugLog("monkey: the clock jumps by %.0f s", seconds);
    // No device's clock shows a time before 1970.
    if (clock.nowMs + seconds * 1000 > 0)
        clock.advance(seconds);
}

void Monkey::leaveAndReturn() {
    DebugLog("monkey: background");
    enterBackground();
    clock.advance(between(0, kLongestAbsenceSeconds));
    if (oneIn(2))
        jumpClock();
    enterForeground();
}

void Monkey::restart() {
    // Or restarts would hide every screen that takes no input.
    if (oneIn(2))
        findWayHome();
    const bool saves = oneIn(2);
    DebugLog("monkey: %s", saves ? "quit" : "kill");
    if (saves)
        quit();
    takeDevice(anyOf(kPlayers));
    settleStoreReports();
    fingers.clear();
    if (oneIn(2))
        jumpClock();
    startUp();
}

void Monkey::startUp() {
    windowPoints = anyOf(kWindows);
    DebugLog("monkey: opens a window of %g x %g points", windowPoints.width, windowPoints.height);
    startLoading();
    look();
    if (oneIn(4))
        leaveAndReturn();
    ASSERT_TRUE(waitForThreads(LoadingScene::hasFinished));
}

void Monkey::changeLink() {
    if (oneIn(40)) {
        DebugLog("monkey: the server loses everything");
        setLink(Link::Working);
        server.loseEverything();
    } else {
        setLink(link == Link::Working ? anyOf(std::array{Link::Failing, Link::Down, Link::Silent, Link::Working})
                                      : Link::Working);
    }
}

void Monkey::setLink(Link wanted) {
    DebugLog("monkey: link %d", static_cast<int>(wanted));
    if (link == Link::Down)
        server.start();
    link = wanted;
    if (link == Link::Down)
        server.stop();
    serve();
}

void Monkey::answerAsStore() {
    const auto purchases = host.callsOf("buyItem");
    if (answeredPurchases == purchases.size())
        return;
    const bool late = answeredPurchases < purchasesBeforeRestart;
    const auto product = std::get<std::string>(purchases[answeredPurchases++].front());
    DebugLog("monkey: the store answers%s for %s", late ? " late" : "", product.c_str());
    ++storeAnswers.given;
    if (!oneIn(3))
        host_callbacks::didBuyItem(product);
    host_callbacks::didFinishOperation(product);
    if (!late)
        return;
    ++storeAnswers.late;
    // The reports reach the store with the next frame, just before this, and go on to the game only while it waits
    // on a request of this run. There they may be taken for the answer to that request.
    FrameScheduler::getInstance()->post([this] {
        if (AppStoreUtil_Android::instance().getDelegate() != nullptr) {
            ++lateAnswersReachingTheGame;
            ++storeAnswers.lateReachingTheGame;
        }
    });
}

void Monkey::settleStoreReports() {
    const int unawaited = log.take(kUnawaitedPurchase);
    EXPECT_LE(unawaited, lateAnswersReachingTheGame)
        << "The store's reports of purchases that no request awaited are more than its late answers explain";
    lateAnswersReachingTheGame = 0;
    purchasesBeforeRestart = host.callsOf("buyItem").size();
}

void Monkey::draw() {
    runner().draw();
}

void Monkey::letPass(float seconds) {
    for (; seconds > 0; seconds -= kLongestFrameSeconds) {
        serve();
        step(std::min(seconds, kLongestFrameSeconds));
    }
    look();
    checkWallet();
}

// Every answer is waited for, so that it arrives in the same frame whenever the seed is played.
void Monkey::serve() {
    if (link == Link::Silent || NetClient::getInstance()->pendingCount() == 0)
        return;
    // A server that works still takes a frame or two. A refused connection cannot be held back.
    if (link != Link::Down && oneIn(2))
        return;
    server.cannedReplies.clear();
    for (int request = 0; link == Link::Failing && request < 3; ++request)
        server.cannedReplies.emplace_back(oneIn(2) ? anyOf(kBadReplies) : "");
    server.settle();
    if (const std::string& id = game().getOnlineGroupInfo().id; !id.empty())
        groupId = id;
}

void Monkey::look() {
    const std::vector<std::string> before = sight ? sight->screens : std::vector<std::string>();
    sight.emplace(scene());
    for (const std::string& screen : sight->screens) {
        if (std::find(before.begin(), before.end(), screen) == before.end())
            ++visits[screen];
    }
}

void Monkey::checkWallet() {
    for (const auto& [type, amount] : state().currency)
        EXPECT_TRUE(std::isfinite(amount) && amount >= 0) << "Currency " << static_cast<int>(type) << ": " << amount;
}
