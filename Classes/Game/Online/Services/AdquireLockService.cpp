/*
 * Asks the server for the battle lock on a boss and passes the answer to the delegate. sendRequest
 * takes the lock's length from the boss's last attack and signs it along with the player and the
 * boss payload. The reply then goes through onRequestDoneCallback to reportToUI.
 */
#include "Game/Online/Services/AdquireLockService.h"

#include "Game/Online/PayloadCodec.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

void AdquireLockService::sendRequest(const OnlineBoss& boss, const OnlineGroup& group, const OnlineData& data) {
    OnlineAttack attack;
    data::getOnlineLastAttack(boss, attack);
    const double seconds = attack.end_time - attack.start_time;

    Request request{formatText("adquire_lock_%d", boss.id), group.id, "/lock"};
    request.fields.push("lock_seconds", formatText("%.0f", seconds));
    // The signed text differs from the field: 60 seconds travel as "60" but are signed as
    // "60.000000".
    request.signedValues.push_back(formatText("%f", seconds));
    request.pushSigned("player_name", data.player_info.name);
    request.pushSigned("password", data.password);
    request.pushSigned("status", online::getJSONStringFromOnlineBoss(boss));
    request.pushVersion("status_version", boss.version);
    // The cast repeats the rounding in pushVersion, so version 7 is signed as "7.000000".
    request.signedValues.push_back(formatText("%f", static_cast<float>(boss.version)));
    send(std::move(request));
}

void AdquireLockService::onRequestDoneCallback(Reply reply) {
    // takeBoss may change reply.code, so it has to run before the code is reported.
    const auto boss = reply.code == OnlineResultCode::Locked ? reply.takeBoss() : std::nullopt;
    reportToUI(reply.code, boss ? &*boss : nullptr);
}

void AdquireLockService::reportToUI(OnlineResultCode code, const OnlineBoss* boss) {
    if (delegate)
        delegate->didServiceAdquireLockFinish(boss, code);
    else
        DebugLog("Error code : %d", static_cast<int>(code));
}
