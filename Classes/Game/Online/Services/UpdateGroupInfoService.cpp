/*
 * Writes a group to the server and reports the outcome with the server's version of it. A stale
 * version also starts a background sync through OnlineDataManager.
 */
#include "Game/Online/Services/UpdateGroupInfoService.h"

#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/PayloadCodec.h"
#include "engine/base/Text.h"

void UpdateGroupInfoService::sendRequest(const OnlineGroup& group, const std::string& groupId) {
    Request request{"update_groupinfo", groupId, "/group/info/update"};
    request.pushSigned("group_info", online::getJSONStringFromGroupInfo(group));
    request.pushVersion("group_info_version", group.version);
    // Signed as a whole number, "7" for version 7, while the field carries a float.
    request.signedValues.push_back(formatText("%lld", static_cast<long long>(group.version)));
    send(std::move(request));
}

void UpdateGroupInfoService::onRequestDoneCallback(Reply reply) {
    // Set before the delegate runs, so that it can call wasGroupMissing.
    groupMissing = reply.code == OnlineResultCode::GroupNotFound;
    if (reply.code == OnlineResultCode::GroupVersionStale)
        OnlineDataManager::getInstance()->syncGroupInfoInBackground();
    const int version = Variant(valueAt(reply.members, "group_info_version").toFloat()).toInt();
    if (delegate)
        delegate->onUpdateGroupInfoDone(reply.code == OnlineResultCode::Success, static_cast<std::uint64_t>(version));
}
