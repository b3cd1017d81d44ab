/*
 * Shows one currency amount as an icon whose opacity doubles as its pickable state.
 */
#include "Game/Object/Coin/CoinSprite.h"

#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"

namespace {
constexpr float kFadeSeconds = 0.5F;
} // namespace

bool CoinSprite::init(const Currency& treasure) {
    // The coin picture comes first: without it creation fails, and a type that has no picture
    // still shows a coin.
    if (!setFrame(displayFrameNameForType(CurrencyType::Coin)))
        return false;
    model = treasure;
    changeType(treasure.type);
    return true;
}

std::string CoinSprite::displayFrameNameForType(CurrencyType type) {
    return currency::iconFrameName(type);
}

void CoinSprite::changeType(CurrencyType type) {
    model.type = type;
    setFrame(FrameCache::getInstance()->find(displayFrameNameForType(type)));
}

void CoinSprite::appear() {
    setOpacity(kOpaque);
    setVisible(true);
}

void CoinSprite::disappear() {
    // The fade leaves the opacity at zero, so appear has to restore both opacity and visibility.
    runAction(act::sequence(act::fadeOut(kFadeSeconds), act::call([this] { invisible(); })));
}
