#pragma once

#include "engine/base/Variant.h"

struct NetResponse;

class ResponseHelper {
public:
    /// The JSON object or array of a reply with status 200. Everything else, null included, gives a none value.
    [[nodiscard]] static Variant dumpData(const NetResponse* response);
};
