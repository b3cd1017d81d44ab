/*
 * Converts the group, boss and player records to encrypted payloads and back. Outgoing records
 * pass from map to JSON to AES-128 in encode; decode runs the same steps backwards with the same
 * passphrase. Both log the record in readable form. The public functions add the conversion
 * between map and struct, and the readers return false when the record does not convert.
 */
#include "Game/Online/PayloadCodec.h"

#include "Game/Model/ModelManager.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/GameSettings.h"
#include "Utils/Codec/JSONUtils.h"
#include "engine/base/Log.h"

namespace online {
namespace {

constexpr const char* kLogRule = "___________________________";

std::string jsonOf(const VariantMap& record) {
    return JSONUtils::getInstance()->JSONStringFromDictionary(record);
}

// The record is taken by value on purpose: the password is erased from the copy for the log, while
// the caller's map keeps it.
void logRecord(const char* heading, VariantMap record) {
    record.erase("password");
    DebugLog("%s:\n%s", heading, jsonOf(record).c_str());
}

std::string encode(const char* logHeading, const VariantMap& record) {
    logRecord(logHeading, record);
    // The JSON is built again from the full record, because the logged text lacks the password.
    return Cryptor::encryptAES128(GameSettings::current().payloadPassphrase, jsonOf(record));
}

/// Empty for a payload that holds no JSON object.
VariantMap decode(const char* logHeading, const std::string& payload) {
    const std::string json = Cryptor::decryptAES128(GameSettings::current().payloadPassphrase, payload);
    // No text came out of the decryption, so parsing and logging are skipped. The empty map then
    // goes on to the caller's conversion.
    if (json.empty())
        return {};
    VariantMap record = JSONUtils::getInstance()->valueFromString(json).map();
    logRecord(logHeading, record);
    return record;
}

} // namespace

std::string getJSONStringFromOnlineBoss(const OnlineBoss& boss) {
    std::string payload = encode("______________online_boss", data::convertOnlineBossToMap(boss));
    // encode has logged the record by now, so this rule closes its entry in the log.
    DebugLog("%s", kLogRule);
    return payload;
}

bool getOnlineBossFromJSONString(const std::string& payload, OnlineBoss& boss) {
    const VariantMap record = decode("_______________online_boss", payload);
    DebugLog("%s", kLogRule);
    // The id is checked first. For a boss that the ModelManager does not have, the conversion is
    // not run and the caller's boss stays as it was.
    return ModelManager::getInstance()->haveMultiModeBoss(valueAt(record, "id").toInt()) &&
           data::getOnlineBossFromMap(record, boss);
}

std::string getJSONStringFromGroupInfo(const OnlineGroup& group) {
    return encode("REQUEST=========group", data::convertOnlineGroupToMap(group));
}

// Shares its name with the reader for OnlineData below; the type of the second argument decides
// which record is expected.
bool getOnlineDataFromJSONString(const std::string& payload, OnlineGroup& group) {
    return data::getOnlineGroupFromMap(decode("RESPONSE========status", payload), group);
}

std::string getJSONStringFromOnlineData(const OnlineData& data) {
    return encode("REQUEST========online_data", data::convertOnlineDataToMap(data));
}

bool getOnlineDataFromJSONString(const std::string& payload, OnlineData& data) {
    const VariantMap record = decode("RESPONSE________status", payload);
    DebugLog("%s", kLogRule);
    return data::getOnlineDataFromMap(record, data);
}

} // namespace online
