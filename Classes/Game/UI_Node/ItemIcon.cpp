/*
 * Builds a button from an item's miniature picture and blinks it with an endless fade on request.
 * Until then, and after each hiding, it is invisible at opacity 0.
 */
#include "Game/UI_Node/ItemIcon.h"

#include "Game/Model/ModelManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"

namespace {
constexpr float kBlinkPhaseSeconds = 0.5F;
} // namespace

bool ItemIcon::init(int itemId) {
    const ItemEffect& item = ModelManager::getInstance()->getItem(itemId);
    const FrameRef picture = FrameCache::getInstance()->require(item.miniIcon);
    if (!picture)
        return false;
    setFrames(picture);
    id = itemId;
    type = item.type;
    disappear();
    return true;
}

void ItemIcon::appear() {
    // Dropping the running actions first keeps a second call from leaving two blink loops on one
    // opacity, and makes the fade start from 0.
    disappear();
    setVisible(true);
    runAction(act::repeatForever(act::sequence(act::fadeIn(kBlinkPhaseSeconds), act::delay(kBlinkPhaseSeconds),
                                               act::fadeOut(kBlinkPhaseSeconds))));
}

void ItemIcon::disappear() {
    setVisible(false);
    stopAllActions();
    setOpacity(0);
}
