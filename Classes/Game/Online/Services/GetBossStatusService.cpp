/*
 * Fetches a group's boss and hands it to the delegate with the result code.
 */
#include "Game/Online/Services/GetBossStatusService.h"

#include "Game/Model/Online/OnlineBoss.h"
#include "Game/Model/Online/OnlineGroup.h"
#include "Utils/Codec/GameSettings.h"
#include "engine/base/Log.h"

void GetBossStatusService::sendRequest(const OnlineGroup& group) {
    // The first string is only the request's tag. The address that is posted to is built by send,
    // which also percent-encodes the id.
    send({GameSettings::current().serverUrl + "/group/" + group.id + "/status", group.id, "/status"});
}

void GetBossStatusService::onRequestDoneCallback(Reply reply) {
    // A payload that cannot be opened turns Success into NoValidResponse before the code is
    // reported.
    const auto boss = reply.code == OnlineResultCode::Success ? reply.takeBoss() : std::nullopt;
    reportToUI(boss ? &*boss : nullptr, reply.code);
}

void GetBossStatusService::reportToUI(const OnlineBoss* boss, OnlineResultCode code) {
    if (delegate)
        delegate->didServiceGetBossStatusFinish(boss, code);
    else
        DebugLog("Get boss status failed!");
}
