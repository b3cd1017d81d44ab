// Taps, the fire gauge and the frame's step.

#include "Game/Layer/Local/Attack/AttackLayer.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Object/Battle/FireBeatSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/Object/Battle/TapEffectSprite.h"
#include "Game/UI_Node/Pool/FloatLabelManager.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/DataTypeHelper.h"
#include "Utils/RandomHelper.h"
#include "Utils/Saturate.h"
#include "Utils/SoundManager.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"

#include <algorithm>

namespace {

/// The gauge falls by this many taps' rise each second.
constexpr float kFallTapsPerSecond = 10;
constexpr int kMostHits = 5;
constexpr int kBandsPerScreen = 10;
constexpr int kLabelSpreadPerByte = 20;
constexpr float kLabelDropPoints = 10;

// Small bonuses keep enough digits to be seen: 0.05 stays 0.05, and 0.5 stays 0.5. From 1 upward
// the tenths are cut off, not rounded, and a zero is dropped: 12.56 becomes 12.5 and 12.04 becomes
// 12.
std::string bonusText(double bonus) {
    if (bonus < 0.099F)
        return formatText("%.02f", bonus);
    if (bonus < 1)
        return formatText("%.01f", bonus);
    const std::string whole = DataTypeHelper::formatNumber(std::floor(bonus), ',');
    const int tenths = saturate<int>(std::fmod(bonus, 1) * 10);
    return tenths == 0 ? whole : formatText("%s.%d", whole.c_str(), tenths);
}

/// One more for each band that the gauge has climbed. A gauge still below the screen's edge hits the most, too.
int hitsAt(float gaugeY) {
    // On a screen 800 high a band is 80: a gauge at 79 gives 1 hit, at 80 it gives 2, and from 320
    // upward it stays at 5.
    const int band = saturate<int>(gaugeY * kBandsPerScreen / VisibleArea::size().height);
    return gaugeY < 0 ? kMostHits : std::min(band + 1, kMostHits);
}

} // namespace

void AttackLayer::initTaps() {
    fireBeat = addChild(createOrBlank<FireBeatSprite>(), kGauge, kGauge);
    fireBeat->setPosition(VisibleArea::at(anchor::kBottom));
    // A whole height is more than the gauge may sink, so moveGauge stops it at its floor.
    moveGauge(-fireBeat->getBoundingBox().height);
    theme::stretchToWindowWidth(*fireBeat);
    fireBeat->fire();

    // Each finger counts as a tap of its own, so two that land together raise the gauge twice.
    // Touches at or below the lower edge of the area are ignored.
    multiTouchListener().began = [this](std::span<const Touch> touches) {
        for (const Touch& touch : touches) {
            if (GameLogicManager::getInstance()->isAlive() && touch.location.y > area.y)
                onTap(touch.location);
        }
    };
    // One lifted finger is enough to let the gauge fall, even if others stay down. The next tap
    // raises it again.
    multiTouchListener().ended = [this](std::span<const Touch>) { fireBeat->down(); };
    schedule("update", FrameScheduler::kEveryFrame, [this](float seconds) { update(seconds); });
}

void AttackLayer::update(float seconds) {
    // With a speed of 3 the gauge loses 30 points a second, or half a point in a frame of a
    // sixtieth of a second.
    if (fireBeat->isDown())
        moveGauge(-fireBeat->getSpeed() * kFallTapsPerSecond * seconds);
    // From the back, because a replacement joins the list's end.
    for (std::size_t index = shownEnemies.size(); index-- > 0;) {
        // Full transparency marks an enemy as finished. Putting it away first gives createNewEnemy
        // a free sprite, so the crowd keeps its size.
        if (shownEnemies[index]->getOpacity() == 0) {
            putAway(*shownEnemies[index]);
            createNewEnemy();
        }
    }
}

void AttackLayer::onTap(Vec2 location) {
    SoundManager::getInstance()->playSound("SE_Attack.mp3");
    createTapEffectAt(location);
    if (!fireBeat->isUp())
        fireBeat->up();
    // The gauge rises before hitEnemies reads it, so this tap already counts towards its own
    // number of hits.
    moveGauge(fireBeat->getSpeed());
    if (const double bonus = GameLogicManager::getInstance()->handleUserTap(); bonus > 0)
        floatBonus(bonus);
    hitEnemies();
}

void AttackLayer::createTapEffectAt(Vec2 location) {
    if (TapEffectSprite* effect = addChild(TapEffectSprite::create(), kTapEffect, kTapEffect))
        effect->setPosition(location);
}

void AttackLayer::moveGauge(float points) {
    const float height = fireBeat->getBoundingBox().height;
    // A gauge 330 high moves between -66 and 100.
    fireBeat->setPositionY(std::clamp(fireBeat->getPosition().y + points, -height / 5, height / 3.3F));
}

void AttackLayer::floatBonus(double bonus) {
    const std::string text = bonusText(bonus);
    // Longer texts scatter more widely. Four bytes give a spread of 80: dx runs from -40 to 39 and
    // dy from -20 to 19, before the label is lowered by 10.
    const int spread = kLabelSpreadPerByte * static_cast<int>(text.size());
    const int dx = RandomHelper::getRandInt(0, spread - 1) - spread / 2;
    const int dy = RandomHelper::getRandInt(0, spread - 1) / 2 - spread / 4;
    const Vec2 feet = playerSprite->getBoundingBox().at(anchor::kBottom);
    floatLabels->start(text, feet + Vec2{static_cast<float>(dx), static_cast<float>(dy) - kLabelDropPoints});
}

void AttackLayer::hitEnemies() {
    // Taking the first few of a shuffled list picks different enemies at random, so one tap never
    // hits the same enemy twice. At most 5 of the 8 numbers are taken, which keeps the span in
    // range.
    RandomHelper::shuffle(enemySlots);
    for (const std::size_t slot : std::span(enemySlots).first(hitsAt(fireBeat->getPosition().y))) {
        // The list can be shorter than 8 if a sprite could not be made; such a number is a miss
        // and is not drawn again.
        if (slot < shownEnemies.size())
            shownEnemies[slot]->damaged();
    }
}
