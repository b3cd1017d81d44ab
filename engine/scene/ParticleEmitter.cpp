/*
 * Simulates and draws particles from a property list. init loads the recipe and picture and starts
 * a timer for every frame. Each update moves the living particles, drops the expired ones and
 * emits new ones by rate, while draw works out size and colour from age alone. Motion therefore
 * stops whenever the node's timers are paused.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameCache.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

constexpr std::size_t kMostParticles = 1000;

/// From "#RRGGBBAA".
Rgba parseColor(const Variant& value) {
    const std::string text = value.toString();
    // An empty text sets all bits and gives opaque white. "#FF800040" gives red 255, green 128,
    // blue 0, alpha 64.
    const unsigned long bits = text.empty() ? ~0UL : std::strtoul(text.c_str() + 1, nullptr, 16);
    const auto byte = [bits](int index) { return static_cast<std::uint8_t>(bits >> (8 * index)); };
    return {byte(3), byte(2), byte(1), byte(0)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float fraction, float factor = 1) {
    return static_cast<std::uint8_t>(std::lerp(float(from), float(to), fraction) * factor);
}

} // namespace

bool ParticleEmitter::init(const std::string& plist) {
    recipe = FileAccess::getInstance()->readPlistMap(plist);
    if (recipe.empty()) {
        ErrorLog("Cannot load the particle file %s", plist.c_str());
        return false;
    }
    picture = FrameCache::getInstance()->loadPicture(valueAt(recipe, "texture").toString());
    // Without a duration the time left is infinite, and subtracting frames from it leaves it so.
    secondsLeft = recipe.contains("duration") ? number("duration") : std::numeric_limits<float>::infinity();
    schedule("particles", FrameScheduler::kEveryFrame, [this](float seconds) { update(seconds); });
    return picture != nullptr;
}

float ParticleEmitter::varied(const std::string& key) {
    // A value of 10 with a spread of 2 gives 8 to 12.
    return number(key) + number(key + "Spread") * std::uniform_real_distribution<float>(-1, 1)(random);
}

void ParticleEmitter::update(float seconds) {
    const Vec2 gravity{0, number("gravity")};
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // The negated test also removes a particle whose age or life is not a number.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.life); });

    // Only time still left counts. At rate 50, frames of 0.016 s owe 0.8, then 1.6: one particle
    // comes out and 0.6 carries over.
    owed += number("rate") * std::clamp(secondsLeft, 0.0F, seconds);
    secondsLeft -= seconds;
    // At the cap the debt stays in owed and is paid as particles expire.
    for (; owed >= 1 && particles.size() < kMostParticles; owed -= 1)
        emit();
}

void ParticleEmitter::emit() {
    const float radians = varied("angle") * std::numbers::pi_v<float> / 180;
    // Life is held to at least 0.01, so that draw never divides age by 0.
    particles.push_back({{varied("x"), varied("y")},
                         Vec2{std::cos(radians), std::sin(radians)} * varied("speed"),
                         std::uniform_real_distribution<float>(0.7F, 1.3F)(random),
                         std::max(varied("life"), 0.01F),
                         0});
}

void ParticleEmitter::draw(Canvas& canvas, const Brush& brush) {
    const Rgba from = parseColor(valueAt(recipe, "startColor"));
    const Rgba to = parseColor(valueAt(recipe, "endColor"));
    const float startSize = number("startSize");
    const float endSize = number("endSize");
    Brush spray{brush.toPixels, {}, valueAt(recipe, "additive").toBool() ? Blend::Additive : Blend::Normal};
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(startSize, endSize, t) * particle.sizeFactor;
        // Only the brush's opacity is used; its colour does not tint the spray.
        spray.color = {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t),
                       mix(from.a, to.a, t, float(brush.color.a) / kOpaque)};
        canvas.drawQuad(spray, {particle.position.x - size / 2, particle.position.y - size / 2, size, size},
                        picture->texture.get(), picture->pixels);
    }
}
