#include "engine/actions/Tween.h"

#include <algorithm>
#include <utility>

namespace {
/// Thirty float frames of 1/60 s must end a tween of half a second.
constexpr double kToleranceSeconds = 1e-5;
} // namespace

std::optional<double> Tween::advance(ActionRun& run, double seconds) {
    if (!apply)
        apply = begin(run.node);
    elapsed += seconds;
    if (elapsed + kToleranceSeconds < duration) {
        const auto fraction = static_cast<float>(elapsed / duration);
        apply(easing ? easing(fraction) : fraction);
        return std::nullopt;
    }
    std::exchange(apply, nullptr)(1);
    return std::clamp(std::exchange(elapsed, 0) - duration, 0.0, seconds);
}
