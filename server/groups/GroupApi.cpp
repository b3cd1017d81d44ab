/*
 * Turns one HTTP request into one JSON reply about a group and its boss battle. The request is
 * routed by the end of its path to an operation, which decodes payloads, checks the signature and
 * reads or writes the store. A check that fails throws a Refusal, caught in one place and sent as
 * an error number, so the operations need no error returns. Payloads are stored as they were sent
 * and decoded again when their version or members are needed. Versions decide between competing
 * writes, and a lock with an end time holds the boss during a battle.
 */
#include "server/groups/GroupApi.h"

#include "Utils/Codec/JSONUtils.h"
#include "Utils/Codec/Md5.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <random>

namespace server {
namespace {

constexpr double kLongestLockSeconds = 60;
constexpr std::uint64_t kSmallestId = 100'000'000'000;
constexpr std::uint64_t kLargestId = 999'999'999'999;

// These numbers go out as the "error" member of the reply, so they are part of the protocol.
enum class Error {
    None = 0,
    Locked = 1,
    Stale = 12,
    Malformed = 400,
    BadSignature = 401,
    NotAMember = 403,
    NoSuchGroup = 404,
    ServerFault = 500,
};

struct Refusal {
    Error error;
};

void require(bool condition, Error otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

// Unwraps the value or refuses the request. The optional is taken by value so that its content can
// be moved out.
template <class T>
T require(std::optional<T> value, Error otherwise) {
    require(value.has_value(), otherwise);
    return std::move(*value);
}

// The member pointer chooses what is compared: lockBoss looks for an id, writeBoss for a name.
void requireMember(const GroupPayload& group, std::string GroupPayload::Member::*key, const std::string& value) {
    require(std::ranges::count(group.members, value, key) > 0, Error::NotAMember);
}

VariantMap reply(Error error, VariantMap members = {}) {
    members.emplace("error", static_cast<int>(error));
    return members;
}

/// Takes as long whichever byte differs.
bool isSameSecret(std::string_view given, std::string_view expected) {
    // A difference in length has to count from the start, because the loop covers only the shared
    // part: "abc" would otherwise equal "abcd".
    unsigned difference = given.size() != expected.size();
    for (std::size_t i = 0; i < std::min(given.size(), expected.size()); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

} // namespace

const std::string& GroupApi::Call::field(const std::string& name) const {
    // Without this check at() would throw its own exception, and the client would get ServerFault
    // instead of Malformed.
    require(form.contains(name), Error::Malformed);
    return form.at(name);
}

GroupApi::GroupApi(const std::string& databasePath, GameSettings settings, Clock clock)
    : store(databasePath), secrets(std::move(settings)), now(std::move(clock)) {}

std::string GroupApi::handle(const HttpRequest& request) {
    VariantMap answer;
    try {
        answer = route(request);
    } catch (const Refusal& refusal) {
        answer = reply(refusal.error);
    } catch (const std::exception& fault) {
        // The cause goes to the log only; the client gets just the number.
        ErrorLog("%s", fault.what());
        answer = reply(Error::ServerFault);
    }
    return JSONUtils::getInstance()->JSONStringFromDictionary(answer);
}

VariantMap GroupApi::route(const HttpRequest& request) {
    static const std::map<std::string_view, VariantMap (GroupApi::*)(const Call&)> kOperations{
        {"/group/info", &GroupApi::readGroup},    {"/group/info/update", &GroupApi::writeGroup},
        {"/status", &GroupApi::readBoss},         {"/lock", &GroupApi::lockBoss},
        {"/status/update", &GroupApi::writeBoss}, {"/delete", &GroupApi::deleteGroup},
    };
    constexpr std::string_view kRoot = "/group/";
    require(request.isPost && request.path.starts_with(kRoot), Error::Malformed);
    Form form = require(parseForm(request.body), Error::Malformed);

    // For "/group/123/status/update" the id is "123" and the operation "/status/update". Without a
    // second slash the operation is empty, which is not in the table, and the request is refused.
    const std::string_view rest = request.path.substr(kRoot.size());
    if (rest == "new")
        return createGroup({"", std::move(form)});
    const std::string_view id = rest.substr(0, rest.find('/'));
    const auto operation = kOperations.find(rest.substr(id.size()));
    require(operation != kOperations.end(), Error::Malformed);
    // Decoding after the split lets an id contain an encoded slash without changing the route.
    return (this->*operation->second)({require(percentDecode(id), Error::Malformed), std::move(form)});
}

VariantMap GroupApi::createGroup(const Call& call) {
    const std::string& groupInfo = call.field("group_info");
    const std::string& status = call.field("status");
    // The payloads only have to be readable; the decoded values are dropped and the texts stored.
    require(readGroupPayload(secrets.payloadPassphrase, groupInfo) &&
                readBossPayload(secrets.payloadPassphrase, status),
            Error::Malformed);
    // No id exists yet, so the signature is made with an empty one.
    checkSignature(call, {status});

    const std::string id = unusedId();
    store.save({id, groupInfo, status});
    return reply(Error::None, {{"id", id}});
}

VariantMap GroupApi::readGroup(const Call& call) {
    return reply(Error::None, {{"group_info", admit(call).groupInfo}});
}

VariantMap GroupApi::readBoss(const Call& call) {
    return reply(Error::None, {{"status", admit(call).status}});
}

VariantMap GroupApi::writeGroup(const Call& call) {
    const std::string& groupInfo = call.field("group_info");
    const GroupPayload sent = groupOf(groupInfo);
    // Keeps the payload of one group from being stored under the id of another.
    require(sent.id == call.groupId, Error::Malformed);
    // Both sides must write the number alike to get the same hash: version 7 is signed as "7"
    // here, but as "7.000000" in lockBoss.
    StoredGroup group = admit(call, {groupInfo, formatText("%.0f", sent.version)});

    // An equal version is stale too: over a stored 7 only 8 or more is written. The reply names
    // the stored version.
    if (const double version = groupOf(group.groupInfo).version; sent.version <= version)
        return reply(Error::Stale, {{"group_info_version", version}});
    group.groupInfo = groupInfo;
    store.save(group);
    return reply(Error::None, {{"group_info_version", sent.version}});
}

VariantMap GroupApi::lockBoss(const Call& call) {
    const std::string& status = call.field("status");
    const BossPayload sent = bossOf(status);
    // A status without an attack cannot ask for the lock, since the attack gives its length and
    // the member.
    const BossPayload::Attack attack = require(sent.lastAttack, Error::Malformed);
    StoredGroup group = admit(call, {formatText("%f", attack.seconds), call.field("player_name"),
                                     call.field("password"), status, formatText("%f", sent.version)});
    requireMember(groupOf(group.groupInfo), &GroupPayload::Member::id, attack.memberId);

    // The version must be higher than the stored one, so of two members who both send version 6
    // over a stored 5, only the first gets the lock. The other receives the status that won.
    if (isLocked(group) || sent.version <= bossOf(group.status).version)
        return reply(Error::Locked, {{"status", group.status}});
    group.status = status;
    // An attack of 90 seconds locks for 60, and a negative one not at all. The upper limit also
    // keeps a new lock within the range that isLocked accepts.
    group.lockEnd = now() + std::clamp(attack.seconds, 0.0, kLongestLockSeconds);
    store.save(group);
    return reply(Error::None);
}

VariantMap GroupApi::writeBoss(const Call& call) {
    const std::string& status = call.field("status");
    const BossPayload sent = bossOf(status);
    StoredGroup group = admit(call, {status, call.field("player_name"), call.field("password")});
    requireMember(groupOf(group.groupInfo), &GroupPayload::Member::name, call.field("player_name"));

    // The lock records no holder, so until it ends a status is refused whoever sends it. Unlike in
    // lockBoss an equal version passes: the status stored with the lock at version 6 can be
    // replaced by another 6.
    if (isLocked(group) || sent.version < bossOf(group.status).version)
        return reply(Error::Locked, {{"status", group.status}});
    group.status = status;
    store.save(group);
    return reply(Error::None, {{"status", status}});
}

VariantMap GroupApi::deleteGroup(const Call& call) {
    const StoredGroup group = admit(call);
    // A read is signed like a delete, so whoever overhears one could otherwise wipe out a living group.
    require(groupOf(group.groupInfo).members.size() <= 1, Error::Stale);
    store.remove(group.id);
    return reply(Error::None);
}

// Serves sent and stored payloads alike, so a stored one that cannot be read is also answered with
// Malformed.
GroupPayload GroupApi::groupOf(const std::string& payload) const {
    return require(readGroupPayload(secrets.payloadPassphrase, payload), Error::Malformed);
}

BossPayload GroupApi::bossOf(const std::string& payload) const {
    return require(readBossPayload(secrets.payloadPassphrase, payload), Error::Malformed);
}

void GroupApi::checkSignature(const Call& call, const std::vector<std::string>& signedValues) const {
    require(isSameSecret(call.field("hash"), generateHash(call.groupId, signedValues, secrets.requestSalt)),
            Error::BadSignature);
}

StoredGroup GroupApi::admit(const Call& call, const std::vector<std::string>& signedValues) const {
    // The signature comes first, so a badly signed request gets the same answer whether or not the
    // group exists.
    checkSignature(call, signedValues);
    return require(store.find(call.groupId), Error::NoSuchGroup);
}

bool GroupApi::isLocked(const StoredGroup& group) const {
    // An end further off than any lock lasts means that the clock has been set back.
    const double time = now();
    // At time 1000 an end of 1045 is locked. With the clock set back to 900 the end lies beyond
    // 960 and no longer counts, so the group is not stuck.
    return time < group.lockEnd && group.lockEnd <= time + kLongestLockSeconds;
}

std::string GroupApi::unusedId() const {
    std::random_device entropy("/dev/urandom");
    std::uniform_int_distribution<std::uint64_t> ids(kSmallestId, kLargestId);
    std::string id;
    // Draws again while the id is taken. Nothing reserves the id until the caller saves the group.
    do {
        id = std::to_string(ids(entropy));
    } while (store.find(id));
    return id;
}

} // namespace server
