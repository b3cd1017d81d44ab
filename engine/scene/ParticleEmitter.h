#pragma once

#include "engine/base/Variant.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/GraphNode.h"

#include <random>

/// Sprays copies of one picture, in its own space, as a property list describes (assets/README.md gives the keys).
/// Its opacity applies to all of them.
class ParticleEmitter : public GraphNode {
public:
    /// Null, with an error line, when the file or its picture is missing.
    static Ref<ParticleEmitter> create(const std::string& plist) { return createNode<ParticleEmitter>(plist); }
    bool init(const std::string& plist);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float sizeFactor;
        float life;
        float age;
    };

    [[nodiscard]] float number(const std::string& key) const { return valueAt(recipe, key).toFloat(); }
    /// The value under the key, moved at random by up to the value under the key + "Spread".
    float varied(const std::string& key);
    void update(float seconds);
    void emit();

    VariantMap recipe;
    FrameRef picture;
    std::vector<Particle> particles;
    float secondsLeft = 0;
    float owed = 0; ///< The fraction of a particle that the last frame did not emit.
    /// Its own, so that what is only looked at never changes the game's luck.
    std::minstd_rand random;
};
