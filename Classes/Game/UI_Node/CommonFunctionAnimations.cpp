// These shortcuts are declared with the utilities, which cannot see AnimateCreator.

#include "Game/Object/Animation/AnimateCreator.h"
#include "Utils/CommonFunction.h"

// Passes its arguments on unchanged, so AnimateCreator alone settles how the range is read.
AnimationRef CommonFunction::createAnimation(const char* nameFormat, int from, int to, float delay) {
    return AnimateCreator::createAnimation(nameFormat, from, to, delay);
}

AnimationRef CommonFunction::createAnimation(const std::vector<std::string>& frameNames, float delay) {
    return AnimateCreator::createAnimation(frameNames, delay);
}

// Takes the same arguments as createAnimation but returns an Action instead of an AnimationRef.
Action CommonFunction::createAnimate(const char* nameFormat, int from, int to, float delay) {
    return AnimateCreator::createAnimate(nameFormat, from, to, delay);
}

// The first argument picks the overload: a list of names here, a format above.
Action CommonFunction::createAnimate(const std::vector<std::string>& frameNames, float delay) {
    return AnimateCreator::createAnimate(frameNames, delay);
}
