/*
 * Turns sprite frame names into frame animations. The pattern overloads expand their numbers into
 * names and hand these to the list overload, which looks each one up in the FrameCache. The
 * createAnimate variants wrap the result in an action, while storedAnimation shares one animation
 * per key through the AnimationStore.
 */
#include "Game/Object/Animation/AnimateCreator.h"

#include "engine/base/Text.h"
#include "engine/render/AnimationStore.h"
#include "engine/render/FrameCache.h"

AnimationRef AnimateCreator::createAnimation(const char* format, int from, int to, float delay) {
    // Counting down works too: from 3 to 1 gives 3, 2, 1, and equal ends give a single name.
    const int step = from <= to ? 1 : -1;
    std::vector<std::string> names{formatText(format, from)};
    for (int number = from; number != to;)
        names.push_back(formatText(format, number += step));
    return createAnimation(names, delay);
}

AnimationRef AnimateCreator::createAnimation(const std::vector<std::string>& names, float delay) {
    auto animation = std::make_shared<FrameAnimation>();
    animation->secondsPerFrame = delay;
    for (const std::string& name : names) {
        if (FrameRef frame = FrameCache::getInstance()->require(name))
            animation->frames.push_back(std::move(frame));
    }
    return animation;
}

act::TweenAction AnimateCreator::createAnimate(const char* format, int from, int to, float delay) {
    return act::animate(createAnimation(format, from, to, delay));
}

act::TweenAction AnimateCreator::createAnimate(const std::vector<std::string>& names, float delay) {
    return act::animate(createAnimation(names, delay));
}

AnimationRef AnimateCreator::storedAnimation(const std::string& key, const char* format, int from, int to,
                                             float delay) {
    AnimationStore& store = *AnimationStore::getInstance();
    // Only the key decides: once it is stored, later calls ignore their format, range and delay.
    if (!store.find(key))
        store.add(key, createAnimation(format, from, to, delay));
    return store.find(key);
}
