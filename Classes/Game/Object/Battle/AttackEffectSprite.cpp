/*
 * Picks the hit animation by field level, so level 2 plays "animate2", and hands the callback to
 * the base class.
 */
#include "Game/Object/Battle/AttackEffectSprite.h"

#include "Game/Logic/GameLogicManager.h"
#include "engine/base/Text.h"

void AttackEffectSprite::animate(std::function<void()> callback) {
    const int fieldLevel = GameLogicManager::getInstance()->getFieldLevel();
    GameObjectSprite::animate(formatText("animate%d", fieldLevel), std::move(callback));
}
