/*
 * Turns names into pictures and actions through ObjectManager. The object name that init stores is
 * the key for the start frame and for each later animation lookup.
 */
#include "Game/Object/GameObjectSprite.h"

#include "Game/Object/Animation/ObjectManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

bool GameObjectSprite::init(const std::string& name) {
    // Must be set first, since showStartFrame looks the frame up by it.
    objectName = name;
    return showStartFrame();
}

bool GameObjectSprite::showStartFrame() {
    const std::string frameName = ObjectManager::getInstance()->getSpriteFrameNameForObject(objectName);
    return !frameName.empty() && setFrame(frameName);
}

void GameObjectSprite::animate(const std::string& animationName, std::function<void()> callback) {
    // The default goes through the virtual afterAnimate, so a subclass can react without passing a
    // callback.
    if (!callback)
        callback = [this] { afterAnimate(); };
    runAction(act::sequence(play(animationName), act::call(std::move(callback))));
}

void GameObjectSprite::animateForever(const std::string& animationName) {
    runAction(act::repeatForever(play(animationName)), kForeverActionTag);
}

Action GameObjectSprite::play(const std::string& animationName) const {
    AnimationRef animation = ObjectManager::getInstance()->getAnimationByName(animationName, objectName);
    // A missing animation is still wrapped in an action, so the callback after it runs.
    if (!animation)
        ErrorLog("The object %s has no animation %s", objectName.c_str(), animationName.c_str());
    return act::animate(std::move(animation));
}
