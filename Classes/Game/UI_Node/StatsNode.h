#pragma once

#include "engine/scene/GraphNode.h"

#include <map>

class TextNode;

/// The framed panel of the player's figures. It follows the game's events until it first leaves the scene.
class StatsNode : public GraphNode {
public:
    enum class Type { EXP, EXPSpeed, Coin, CoinLevel, WaitCountdown };

    /// The rows from top to bottom, each kind at most once.
    static Ref<StatsNode> create(const std::vector<Type>& types) { return createNode<StatsNode>(types); }
    bool init(const std::vector<Type>& types);

    /// Also the row's font size. Rows shrink in a low window.
    [[nodiscard]] static float heightForType(Type type);

    /// Called once, when the wait countdown reaches 0.
    void setOnWaitOver(std::function<void()> callback) { onWaitOver = std::move(callback); }

    /// Each does nothing when the panel lacks the row.
    void updateEXP(double exp);
    void updateEXPSpeed(double expPerSecond);
    void updateCoin(double coin);
    void updateCoinLevel(int level);
    void updateWaitCountdown(double seconds);

protected:
    void onExit() override;

private:
    void addRow(Type type, Vec2 center);
    void follow(Type type);
    void writeRow(Type type, const std::string& text);

    void onEventEXPChangeCallback(const NamedEvent& event);
    void onEventEXPSpeedChangeCallback(const NamedEvent& event);
    void onEventCoinChangeCallback(const NamedEvent& event);
    void onEventCoinChangeCallback_forCoinLevel(const NamedEvent& event);
    void onEventWaitCountDownChangeCallback(const NamedEvent& event);
    void updateScheduleForCoin();

    /// Each row's label holds that row's listener, since two rows can follow the same event.
    std::map<Type, TextNode*> labels;
    double shownCoin = 0;
    double targetCoin = 0;
    double coinStep = 0; ///< Per frame.
    std::function<void()> onWaitOver;
};
