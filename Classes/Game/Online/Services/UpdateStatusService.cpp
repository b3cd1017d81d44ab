/*
 * Sends the boss held by GameLogicManager and puts the server's answer back there. sendRequest
 * takes all its values from that singleton, so they must be current before the call.
 */
#include "Game/Online/Services/UpdateStatusService.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/PayloadCodec.h"
#include "engine/base/Log.h"

void UpdateStatusService::sendRequest() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    Request request{"update_status", game.getOnlineGroupInfo().id, "/status/update"};
    request.pushSigned("status", online::getJSONStringFromOnlineBoss(game.getOnlineBoss()));
    // Offers the next version: a stored 7 is sent as 8. The stored number is not changed here.
    request.pushVersion("status_version", game.getOnlineVersion() + 1);
    request.pushSigned("player_name", game.getOnlinePlayerInfo().name);
    request.pushSigned("password", game.getOnlineData().password);
    send(std::move(request));
}

void UpdateStatusService::onRequestDoneCallback(Reply reply) {
    if (reply.code != OnlineResultCode::Success) {
        reportToUI(reply.code);
        return;
    }
    GameLogicManager& game = *GameLogicManager::getInstance();
    // A reply without a readable boss leaves the stored one alone, and the delegate gets
    // NoValidResponse.
    if (const auto boss = reply.takeBoss())
        game.updateBossData(*boss);
    reportToUI(reply.code);
    // The delegate may have destroyed this service by now, so only the local reference is used.
    game.saveDataImmediately();
}

void UpdateStatusService::reportToUI(OnlineResultCode code) {
    if (delegate)
        delegate->didServiceUpdateStatusFinish(code);
    else
        DebugLog("Error code : %d", static_cast<int>(code));
}
