/*
 * Posts a new group together with its first boss and gives the delegate the id found in the reply.
 * The payloads are built by the codec, and ServerService adds the hash and posts them.
 */
#include "Game/Online/Services/CreateGroupService.h"

#include "Game/Online/PayloadCodec.h"
#include "engine/base/Log.h"

void CreateGroupService::sendRequest(const OnlineGroup& group, const OnlineBoss& boss) {
    // The group id is empty because the server has yet to name one, so the path is passed to
    // sendTo directly.
    Request request{"create_group", "", ""};
    request.pushSigned("status", online::getJSONStringFromOnlineBoss(boss));
    request.pushVersion("status_version", boss.version);
    request.fields.push("group_info", online::getJSONStringFromGroupInfo(group));
    request.pushVersion("group_info_version", group.version);
    sendTo("/group/new", std::move(request));
}

void CreateGroupService::onRequestDoneCallback(Reply reply) {
    const bool accepted = reply.code == OnlineResultCode::Success;
    const std::string id = accepted ? valueAt(reply.members, "id").toString() : "";
    if (accepted && reply.members.contains("id"))
        DebugLog("game ID = %s", id.c_str());

    // With a delegate, the empty id is the only sign of failure. The branches below only log.
    if (delegate)
        delegate->didServiceCreateGroupFinish(id);
    else if (reply.code == OnlineResultCode::NoValidResponse)
        DebugLog("Create game failed! Error in return data");
    else if (!accepted)
        DebugLog("Create game failed! Error code %d", static_cast<int>(reply.code));
    else if (id.empty())
        DebugLog("Create game failed! Error in game id");
}
