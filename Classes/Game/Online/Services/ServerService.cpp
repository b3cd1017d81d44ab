/*
 * Carries every service's request from signing to reply. send builds the group's path, and sendTo
 * adds the hash, cancels the request before it and posts the fields. The reply becomes a code and
 * a map of members for onRequestDoneCallback. pendingTag links these steps, as it names the one
 * request that cancel can withdraw.
 */
#include "Game/Online/Services/ServerService.h"

#include "Game/Online/Http/ServicesManager.h"
#include "Game/Online/PayloadCodec.h"
#include "Utils/Codec/GameSettings.h"
#include "Utils/Codec/Md5.h"

namespace {

unsigned lastSerial = 0;

OnlineResultCode codeOf(const Variant& reply) {
    if (!reply.isMap())
        return OnlineResultCode::NoValidResponse;
    const Variant& error = valueAt(reply.map(), "error");
    return error.isScalar() ? OnlineResultCode{error.toInt()} : OnlineResultCode::MissingError;
}

} // namespace

void ServerService::Request::pushSigned(const std::string& name, const std::string& value) {
    fields.push(name, value);
    signedValues.push_back(value);
}

void ServerService::Request::pushVersion(const std::string& name, std::uint64_t version) {
    // A float holds whole numbers exactly only up to 16777216.
    fields.push(name, static_cast<float>(version));
}

std::optional<OnlineBoss> ServerService::Reply::takeBoss() {
    const Variant& payload = valueAt(members, "status");
    if (OnlineBoss boss; payload.isString() && online::getOnlineBossFromJSONString(payload.toString(), boss))
        return boss;
    // Callers must read code after this call, not before.
    code = OnlineResultCode::NoValidResponse;
    return std::nullopt;
}

// Serials start at 1 and keep apart the tags of services that use the same one, as in "status#1"
// and "status#2".
ServerService::ServerService() : serial(++lastSerial) {}

ServerService::~ServerService() {
    cancel();
}

void ServerService::send(Request request) {
    const std::string path = "/group/" + RequestDataBuilder::percentEncode(request.groupId) + request.operation;
    sendTo(path, std::move(request));
}

void ServerService::sendTo(const std::string& path, Request request) {
    const GameSettings& settings = GameSettings::current();
    request.fields.push("hash", generateHash(request.groupId, request.signedValues, settings.requestSalt));
    // Must come before pendingTag is overwritten, or the old request could no longer be named.
    cancel();
    pendingTag = request.tag + "#" + std::to_string(serial);
    const auto onReply = [this](const Variant& reply, const NetResponse*) {
        // Cleared first, because the callback may send again or destroy this service.
        pendingTag.clear();
        onRequestDoneCallback({codeOf(reply), reply.map()});
    };
    ServicesManager::getInstance()->sendPostRequest(pendingTag, onReply, settings.serverUrl + path, request.fields);
}

void ServerService::cancel() {
    // The exchange empties pendingTag, so a second cancel does nothing.
    if (!pendingTag.empty())
        ServicesManager::getInstance()->cancelRequest(std::exchange(pendingTag, {}));
}
