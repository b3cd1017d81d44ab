#pragma once

#include "engine/scene/ImageNode.h"

/// The steps by which a sprite plays an egg that hatches, in the middle of the window.
namespace egg {

/// One stage of cracking: its picture, and how far the egg shakes, in points.
struct Crack {
    const char* frameName;
    float amplitude;
};

inline constexpr Crack kFirstCrack{"main_enemy_4_2.png", 4};
inline constexpr Crack kSecondCrack{"main_enemy_4_3.png", 6};

/// Shakes sideways a number of times, 0.1 s each, then rests for 0.3 s.
[[nodiscard]] Action tremble(float amplitude, int shakes);
/// One round of trembling at that stage.
[[nodiscard]] Action tremble(const Crack& crack);
/// Stops the sprite and shows the crack.
void showCrack(ImageNode& sprite, const Crack& crack);
/// Hides the sprite and leaves two half shells on its parent. The top one spins out of the window; then the
/// callback runs, if the sprite is still there.
void breakOpen(ImageNode& sprite, std::function<void()> callback);

} // namespace egg
