/*
 * Shows a party member with a level label and plays its attack. init takes the object name from
 * the soldier's model and hands it to the base class, then creates the label that setLevel writes
 * to. attack adds an endless lunge beside the idling, and the inherited animate and die end both.
 */
#include "Game/Object/Battle/FellowSprite.h"

#include "Game/Model/ModelManager.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/RandomHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

#include <numbers>

namespace {
constexpr int kLabelZOrder = 1;
constexpr float kLabelFontSize = 10;
constexpr float kMinPauseSeconds = 1;
constexpr float kMaxPauseSeconds = 4;
constexpr float kLungeDistance = 10;
constexpr float kLungeSeconds = 0.1F;
} // namespace

bool FellowSprite::init(const UserSoldier& soldier) {
    setFrameName(ModelManager::getInstance()->getSoldier(soldier.id).resource);
    if (!GameObjectSprite::init(frameName))
        return false;
    levelLabel = addChild(TextNode::create("", theme::kBoldFont, kLabelFontSize), kLabelZOrder);
    levelLabel->setOutline(theme::kInk);
    setLevel(soldier.level);
    levelLabel->setPosition({getContentSize().width / 2, -levelLabel->getContentSize().height / 2});
    animate();
    return true;
}

void FellowSprite::setLevel(int shownLevel) {
    levelLabel->setText(formatText("Lv %d", shownLevel));
}

void FellowSprite::attack(float angle) {
    attackAngle = angle;
    // The standard functions take radians: 90 degrees gives about 1.571, so the lunge is close to
    // (0, 10).
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const Vec2 lunge = Vec2{std::cos(radians), std::sin(radians)} * kLungeDistance;
    // Drawn once per call, so one fellow keeps its rhythm while several fall out of step with each
    // other.
    const float pause = RandomHelper::getRandomFloat(kMinPauseSeconds, kMaxPauseSeconds);
    // Call this while the fellow is at rest, because the position read here becomes the end of
    // every return.
    runAction(act::repeatForever(act::sequence(act::delay(pause), act::moveBy(kLungeSeconds, lunge),
                                               act::moveTo(kLungeSeconds, getPosition()))));
}
