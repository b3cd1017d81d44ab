#include "engine/render/AnimationStore.h"

AnimationStore* AnimationStore::getInstance() {
    static auto* instance = new AnimationStore;
    return instance;
}

AnimationRef AnimationStore::find(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second;
}
