#include "Utils/Codec/GameSettings.h"

#include <cstdlib>

GameSettings& GameSettings::current() {
    static GameSettings settings;
    return settings;
}

GameSettings GameSettings::fromEnvironment() {
    const auto read = [](const char* variable, std::string& setting) {
        if (const char* value = std::getenv(variable); value && *value)
            setting = value;
    };
    GameSettings settings;
    read("MORROWKEEP_SAVE_PASSPHRASE", settings.savePassphrase);
    read("MORROWKEEP_PAYLOAD_PASSPHRASE", settings.payloadPassphrase);
    read("MORROWKEEP_REQUEST_SALT", settings.requestSalt);
    read("MORROWKEEP_SERVER_URL", settings.serverUrl);
    read("MORROWKEEP_AD_REWARD_HOST", settings.adRewardHost);
    read("MORROWKEEP_APP_INFO_HOST", settings.appInfoHost);
    settings.setServerUrl(settings.serverUrl);
    return settings;
}

void GameSettings::setServerUrl(std::string url) {
    url.erase(url.find_last_not_of('/') + 1);
    serverUrl = std::move(url);
}
