/*
 * Decrypts the payloads that hold a group and its boss fight, and reads out the few fields the
 * server works with. Both readers take the same path: decode turns the hex text into a map,
 * versionOf checks the version, and holds checks the kinds of the other required fields before
 * values are taken out. A payload that is not well-formed hex becomes an empty map and is turned
 * down for its lack of a version, so the readers need no separate error path.
 */
#include "server/groups/Payloads.h"

#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONUtils.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// An AES block has 16 bytes, and each byte is written as two hex digits.
constexpr std::size_t kDigitsPerBlock = 32;
/// Beyond this, adding 1 to a float changes nothing, so no later write could ever be newer.
constexpr double kVersionLimit = 0x1p24;

bool isHexDigit(char digit) {
    return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
}

// A length that is not a multiple of 32, or a character other than 0-9 and a-f, ends here without
// reaching the cipher. Upper-case digits are refused too.
VariantMap decode(const std::string& passphrase, const std::string& payload) {
    if (payload.size() % kDigitsPerBlock != 0 || !std::ranges::all_of(payload, isHexDigit))
        return {};
    return JSONUtils::getInstance()->valueFromString(Cryptor::decryptAES128(passphrase, payload)).map();
}

bool holds(const VariantMap& record, Variant::Kind kind, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return valueAt(record, key).kind() == kind; });
}

std::optional<double> versionOf(const VariantMap& record) {
    const Variant& value = valueAt(record, "version");
    if (!value.isNumber() || value.toDouble() < 0 || value.toDouble() >= kVersionLimit)
        return std::nullopt;
    // The fraction is dropped, so 3.7 counts as version 3.
    return std::trunc(value.toDouble());
}

std::optional<BossPayload::Attack> attackOf(const VariantMap& record) {
    const Variant& start = valueAt(record, "start_time");
    const Variant& end = valueAt(record, "end_time");
    if (!start.isNumber() || !end.isNumber() || !holds(record, Variant::Kind::String, {"attack_member"}))
        return std::nullopt;
    // The duration is the end less the start: 100 and 130 give 30 seconds.
    return BossPayload::Attack{valueAt(record, "attack_member").toString(), end.toDouble() - start.toDouble()};
}

} // namespace

std::optional<GroupPayload> readGroupPayload(const std::string& passphrase, const std::string& payload) {
    const VariantMap record = decode(passphrase, payload);
    const auto version = versionOf(record);
    if (!version || !holds(record, Variant::Kind::String, {"id", "name"}))
        return std::nullopt;
    GroupPayload group{valueAt(record, "id").toString(), *version, {}};
    for (const Variant& entry : valueAt(record, "members").list()) {
        // A member without a text id and name is left out, and the rest of the group still counts.
        if (const VariantMap& member = entry.map(); holds(member, Variant::Kind::String, {"id", "name"}))
            group.members.push_back({valueAt(member, "id").toString(), valueAt(member, "name").toString()});
    }
    return group;
}

std::optional<BossPayload> readBossPayload(const std::string& passphrase, const std::string& payload) {
    const VariantMap record = decode(passphrase, payload);
    const auto version = versionOf(record);
    // These fields are checked but not returned. The four numbers must be of the Int kind, while
    // the version may be any number; the hit points must be text.
    if (!version || !holds(record, Variant::Kind::Int, {"id", "bf_bt_stt", "af_bt_stt", "max_boss_level"}) ||
        !holds(record, Variant::Kind::String, {"bf_bt_hp", "af_bt_hp"}))
        return std::nullopt;
    const VariantList& history = valueAt(record, "history").list();
    // Only the last entry of the history is read. If there is none, or it is incomplete, the boss
    // is still returned, just without an attack.
    return BossPayload{*version, history.empty() ? std::nullopt : attackOf(history.back().map())};
}

} // namespace server
