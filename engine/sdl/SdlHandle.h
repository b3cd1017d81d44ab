#pragma once

#include <memory>

/// Owns an object of SDL's, given the function that frees it.
template <class Object, void (*Free)(Object*)>
struct SdlDeleter {
    void operator()(Object* object) const { Free(object); }
};

template <class Object, void (*Free)(Object*)>
using SdlHandle = std::unique_ptr<Object, SdlDeleter<Object, Free>>;
