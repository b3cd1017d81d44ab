/*
 * Reads, checks and writes the player's save. Loading decrypts the file, parses it and fills a
 * state; a file that fails this is moved aside. What load finds is remembered in two flags, and
 * store consults them before it writes, so load has to run first on the same object for them to
 * protect an existing file.
 */
#include "Game/Logic/SaveFile.h"

#include "Game/Model/Player/SaveDocument.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/GameSettings.h"
#include "Utils/Codec/JSONUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kFileName = "user-data.dat";
/// Ends the search for a free name in a directory that cannot be examined, where every name seems taken.
constexpr int kMaxDamagedFiles = 10000;

/// What a look at the save found.
struct Contents {
    enum class Kind { Absent, Read, Unreadable };

    Kind kind;
    std::string bytes; ///< Of a file that was read.
};

/// A file that is there but cannot be read gets an error line.
Contents readContents(const std::string& path) {
    const FileAccess& files = *FileAccess::getInstance();
    if (!files.exists(path))
        return {Contents::Kind::Absent, {}};
    if (auto bytes = files.readFile(path))
        return {Contents::Kind::Read, std::move(*bytes)};
    // The file can vanish between the two calls, which counts as absent. errno has to be read
    // before another call can change it.
    if (errno == ENOENT)
        return {Contents::Kind::Absent, {}};
    ErrorLog("Cannot read the save file %s: %s. It is left as it is, and nothing is saved over it.", path.c_str(),
             std::strerror(errno));
    return {Contents::Kind::Unreadable, {}};
}

// Decryption and parsing are not checked one by one: the final conversion decides whether the
// document is usable. The state is local, so a partly filled one never reaches the caller.
std::optional<UserGameData> decodeState(const std::string& bytes) {
    const std::string text = Cryptor::decryptAES128Blocks(GameSettings::current().savePassphrase, bytes);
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
        // The names tried are "user-data.dat.damaged", then "user-data.dat.damaged-2", "-3" and so
        // on, until one is free.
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

// A missing file gives true as well, since a new game can then begin.
bool SaveFile::canBeRead() {
    return readContents(path()).kind != Contents::Kind::Unreadable;
}

std::optional<UserGameData> SaveFile::load() {
    const Contents contents = readContents(path());
    // Set anew by each load, so a later successful read lifts the block on storing.
    unreadableFileInTheWay = contents.kind == Contents::Kind::Unreadable;
    if (contents.kind != Contents::Kind::Read)
        return std::nullopt;
    if (auto state = decodeState(contents.bytes))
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
    // The file may be intact behind a passing fault, so it is neither moved nor replaced.
    if (unreadableFileInTheWay)
        return;
    // Tries again to move the bad file on each store. Saving resumes once the move succeeds or the
    // file is gone.
    if (unusableFileInTheWay && FileAccess::getInstance()->exists(path()) && !moveAside(path()))
        return;
    unusableFileInTheWay = false;

    VariantMap document;
    data::convertGameDataToMap(state, document);
    Cryptor::encryptAES128ToFile(GameSettings::current().savePassphrase,
                                 JSONUtils::getInstance()->JSONStringFromDictionary(document), path());
}
