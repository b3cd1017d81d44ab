#pragma once

#include <cstdint>

/// Where all of the game's chance comes from. This class itself draws on the system; tests install their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    static RandomSource& current();
    /// Not owned. Null goes back to the system.
    static void install(RandomSource* source);

    /// Any 32-bit value.
    virtual std::uint32_t next32();
    /// The 48-bit generator: a value below 2^31.
    virtual long next48();
    virtual void seed48(long seed);
};
