#include "Game/Logic/SaveFile.h"

#include "Game/Model/Player/SaveDocument.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/GameSettings.h"
#include "Utils/Codec/JSONUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"

namespace {

constexpr const char* kFileName = "user-data.dat";
/// Ends the search for a free name in a directory that cannot be examined, where every name seems taken.
constexpr int kMaxDamagedFiles = 10000;

std::optional<UserGameData> readState(const std::string& path) {
    const std::string text = Cryptor::decryptAES128FromFile(GameSettings::current().savePassphrase, path);
    const Variant document = JSONUtils::getInstance()->valueFromString(text);
    UserGameData state;
    if (!data::getGameDataFromMap(document.map(), state))
        return std::nullopt;
    return state;
}

/// Gives the file's new path, which is never that of an earlier one.
std::optional<std::string> moveAside(const std::string& path) {
    const FileAccess& files = *FileAccess::getInstance();
    for (int number = 1; number <= kMaxDamagedFiles; ++number) {
        const std::string aside = path + ".damaged" + (number > 1 ? "-" + std::to_string(number) : "");
        if (!files.exists(aside))
            return files.renameFile(path, aside) ? std::optional(aside) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string SaveFile::path() {
    return FileAccess::getInstance()->writablePath() + kFileName;
}

std::optional<UserGameData> SaveFile::load() {
    if (!FileAccess::getInstance()->exists(path()))
        return std::nullopt;
    if (auto state = readState(path()))
        return state;

    const auto aside = moveAside(path());
    unusableFileInTheWay = !aside;
    if (aside)
        ErrorLog("The save file cannot be used. It is kept as %s, and a new game starts.", aside->c_str());
    else
        ErrorLog("The save file %s cannot be used or moved. Nothing is saved while it is there.", path().c_str());
    return std::nullopt;
}

void SaveFile::store(const UserGameData& state) {
    if (unusableFileInTheWay && FileAccess::getInstance()->exists(path()) && !moveAside(path()))
        return;
    unusableFileInTheWay = false;

    VariantMap document;
    data::convertGameDataToMap(state, document);
    Cryptor::encryptAES128ToFile(GameSettings::current().savePassphrase,
                                 JSONUtils::getInstance()->JSONStringFromDictionary(document), path());
}
