/*
 * Reduces a finished request to its parsed JSON, with one none value for a time-out, a transport
 * error, another status and an empty body alike.
 */
#include "Game/Online/Http/ResponseHelper.h"

#include "Utils/Codec/JSONUtils.h"
#include "engine/base/Log.h"
#include "engine/net/NetClient.h"

Variant ResponseHelper::dumpData(const NetResponse* response) {
    constexpr long kHttpOk = 200;
    // ServicesManager passes null when its timer ran out before a reply came.
    if (!response)
        return {};
    DebugLog("==========Response, status %ld", response->statusCode);
    if (!response->succeeded || response->statusCode != kHttpOk) {
        DebugLog("Request failed: %s", response->error.c_str());
        return {};
    }
    DebugLog("%s", response->body.c_str());
    return response->body.empty() ? Variant() : JSONUtils::getInstance()->valueFromString(response->body);
}
