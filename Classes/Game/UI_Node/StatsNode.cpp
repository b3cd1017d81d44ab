/*
 * Builds a panel with one label per requested figure and keeps the labels up to date. For each
 * row, init adds the label, writes the game's present value where there is one to read, and
 * subscribes the label to an event. The event handlers pass new values to the update methods,
 * which format them and write them through writeRow. Coins take a detour: their event starts a
 * per-frame timer that counts from the shown amount to the new one.
 */
#include "Game/UI_Node/StatsNode.h"

#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/Format.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/text/TextNode.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBackgroundTag = 0;
constexpr float kPanelWidth = 180;
// Leaves 10 points free on each side: 180 - 20 = 160.
constexpr float kMaxLabelWidth = kPanelWidth - 2 * 10;
constexpr float kRowGap = 8;
/// How far below its row's top a label's centre lies, in row heights.
constexpr float kLabelDrop = 0.6F;
/// By StatsNode::Type.
constexpr std::array<float, 5> kRowHeights{20, 15, 25, 20, 20};
constexpr float kFullSizeWindowHeight = 572;

constexpr std::string_view kCoinCountTimer = "count coins";
constexpr int kCoinCountFrames = 10;

double numberOf(const NamedEvent& event) {
    return EventValueCustom::valueOf(event).toDouble();
}

} // namespace

bool StatsNode::init(const std::vector<Type>& types) {
    // There is a gap above, between and below the rows. At full size, EXP and Coin give 8 + (20 +
    // 8) + (25 + 8) = 69.
    float height = kRowGap;
    for (const Type type : types)
        height += heightForType(type) + kRowGap;
    setContentSize({kPanelWidth, height});
    setCascadeOpacity(true);
    addChild(theme::makePanel(theme::kHudPanel, getContentSize()), kBackgroundTag, kBackgroundTag)
        ->setAnchor(anchor::kBottomLeft);

    // Rows are placed downwards from the top gap. In the panel of height 69, the first row starts
    // at 61 and its label's centre lies at 61 - 0.6 * 20 = 49; the Coin row starts at 33, with its
    // centre at 18.
    float rowTop = height - kRowGap;
    for (const Type type : types) {
        addRow(type, {kPanelWidth / 2, rowTop - kLabelDrop * heightForType(type)});
        follow(type);
        rowTop -= heightForType(type) + kRowGap;
    }
    return true;
}

float StatsNode::heightForType(Type type) {
    const auto index = static_cast<std::size_t>(type);
    // A window 286 high halves the rows, so Coin gets 12.5 in place of 25. Taller windows do not
    // enlarge them, and the gaps keep their size.
    const float scale = std::min(1.0F, VisibleArea::size().height / kFullSizeWindowHeight);
    return index < kRowHeights.size() ? kRowHeights[index] * scale : 0;
}

void StatsNode::addRow(Type type, Vec2 center) {
    // Adding 1 keeps EXP, whose value is 0, off the background's tag and puts the labels above it
    // in z-order.
    const int rowTag = static_cast<int>(type) + 1;
    labels[type] = addChild(TextNode::create("", theme::kRegularFont, heightForType(type)), rowTag, rowTag);
    labels[type]->setPosition(center);
}

void StatsNode::follow(Type type) {
    const auto listenTo = [&](std::string_view eventName, void (StatsNode::*handler)(const NamedEvent&)) {
        labels[type]->listen(eventName, std::bind_front(handler, this));
    };
    GameLogicManager& game = *GameLogicManager::getInstance();
    switch (type) {
    case Type::EXP:
        updateEXP(game.getEXP());
        listenTo(game_event::kUpdateExp, &StatsNode::onEventEXPChangeCallback);
        break;
    case Type::EXPSpeed:
        updateEXPSpeed(game.getExpSpeedOnline());
        listenTo(game_event::kUpdateExpSpeed, &StatsNode::onEventEXPSpeedChangeCallback);
        break;
    case Type::Coin:
        // Going through updateCoin also sets shownCoin, so the first coin event counts up from the
        // real amount and not from 0.
        targetCoin = game.getCoin();
        updateCoin(targetCoin);
        listenTo(game_event::kUpdateCoin, &StatsNode::onEventCoinChangeCallback);
        break;
    case Type::CoinLevel:
        updateCoinLevel(game.getCoinLevel());
        listenTo(game_event::kUpdateCoin, &StatsNode::onEventCoinChangeCallback_forCoinLevel);
        break;
    case Type::WaitCountdown:
        // There is no starting value to read, so this row stays blank until its first event.
        listenTo(game_event::kBattleWaitCountdown, &StatsNode::onEventWaitCountDownChangeCallback);
        break;
    }
}

void StatsNode::onExit() {
    for (const auto& [type, label] : labels)
        label->stopListening();
}

void StatsNode::writeRow(Type type, const std::string& text) {
    const auto row = labels.find(type);
    if (row == labels.end())
        return;
    row->second->setText(text);
    // The width changes with the text, so the fit is redone on each write.
    theme::fitToWidth(*row->second, kMaxLabelWidth);
}

void StatsNode::updateEXP(double exp) {
    writeRow(Type::EXP, format::formatEXP_short_fixed(exp) + " EXP");
}

void StatsNode::updateEXPSpeed(double expPerSecond) {
    writeRow(Type::EXPSpeed, format::formatEXPSpeed_short_fixed(expPerSecond) + " EXP/sec");
}

void StatsNode::updateCoin(double coin) {
    writeRow(Type::Coin, format::formatCoin(coin) + " G");
    // The counting timer goes on from this amount, so it must change together with the text.
    shownCoin = coin;
}

void StatsNode::updateCoinLevel(int level) {
    const bool isMax = GameLogicManager::getInstance()->isMaxCoinLevel(level);
    writeRow(Type::CoinLevel, isMax ? "Max Lv." : formatText("Lv.%d", level));
}

void StatsNode::updateWaitCountdown(double seconds) {
    writeRow(Type::WaitCountdown, format::formatTime(std::max(seconds, 0.0)));
}

void StatsNode::onEventEXPChangeCallback(const NamedEvent& event) {
    updateEXP(numberOf(event));
}

void StatsNode::onEventEXPSpeedChangeCallback(const NamedEvent& event) {
    updateEXPSpeed(numberOf(event));
}

void StatsNode::onEventCoinChangeCallback(const NamedEvent& event) {
    targetCoin = numberOf(event);
    // Going from 100 to 150 gives steps of 5 over ten frames. A smaller amount gives a negative
    // step, and an event in mid-count sets out from the amount shown at that moment.
    coinStep = (targetCoin - shownCoin) / kCoinCountFrames;
    schedule(kCoinCountTimer, FrameScheduler::kEveryFrame, [this](float) { updateScheduleForCoin(); });
}

void StatsNode::onEventCoinChangeCallback_forCoinLevel(const NamedEvent&) {
    // The coin event carries the amount of coins, not the level, so the level is read from the
    // game.
    updateCoinLevel(GameLogicManager::getInstance()->getCoinLevel());
}

void StatsNode::onEventWaitCountDownChangeCallback(const NamedEvent& event) {
    const double seconds = numberOf(event);
    updateWaitCountdown(seconds);
    if (seconds > 0)
        return;
    // Listening ends before the callback runs, so a further event at 0 cannot call it again.
    labels[Type::WaitCountdown]->stopListening();
    if (onWaitOver)
        onWaitOver();
}

void StatsNode::updateScheduleForCoin() {
    const double next = shownCoin + coinStep;
    // A step too small to change a huge amount would never arrive.
    const bool arrived = next == shownCoin || (coinStep > 0 ? next >= targetCoin : next <= targetCoin);
    // Writing the target itself on arrival removes any rounding error or overshoot of the steps.
    updateCoin(arrived ? targetCoin : next);
    if (arrived)
        unschedule(kCoinCountTimer);
}
