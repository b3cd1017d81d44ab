/*
 * Posts a group's deletion and reduces the result code to one flag for the delegate.
 */
#include "Game/Online/Services/DeleteGroupService.h"

#include "engine/base/Log.h"

void DeleteGroupService::sendRequest(const std::string& groupId) {
    send({"status", groupId, "/delete"});
}

void DeleteGroupService::onRequestDoneCallback(Reply reply) {
    // GroupNotFound counts as success, so the caller can drop its own copy.
    const bool alreadyGone = reply.code == OnlineResultCode::GroupNotFound;
    if (alreadyGone)
        DebugLog("WARNING: force remove in local");
    if (delegate)
        delegate->onDeleteGroupServiceDone(alreadyGone || reply.code == OnlineResultCode::Success);
}
