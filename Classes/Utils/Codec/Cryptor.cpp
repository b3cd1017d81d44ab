#include "Utils/Codec/Cryptor.h"

#include "Utils/Codec/Md5.h"
#include "engine/files/FileAccess.h"

#include <mbedtls/aes.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr unsigned kKeyBits = 128;

/// Fills the bytes up to whole blocks and runs the cipher over each.
std::string runCipher(const std::string& passphrase, std::string bytes, int mode) {
    const std::string digest = md5(passphrase);
    const auto* key = reinterpret_cast<const unsigned char*>(digest.data());
    mbedtls_aes_context context;
    mbedtls_aes_init(&context);
    (mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec)(&context, key, kKeyBits);

    bytes.resize((bytes.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, '\0');
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBlockBytes) {
        auto* block = reinterpret_cast<unsigned char*>(&bytes[offset]);
        mbedtls_aes_crypt_ecb(&context, mode, block, block);
    }
    mbedtls_aes_free(&context);
    return bytes;
}

std::string encipher(const std::string& passphrase, const std::string& plaintext) {
    return runCipher(passphrase, plaintext.substr(0, plaintext.find('\0')), MBEDTLS_AES_ENCRYPT);
}

std::string decipher(const std::string& passphrase, std::string cipherBytes) {
    const std::string blocks = runCipher(passphrase, std::move(cipherBytes), MBEDTLS_AES_DECRYPT);
    std::string plaintext;
    for (std::size_t offset = 0; offset < blocks.size(); offset += kBlockBytes) {
        const std::string_view block = std::string_view(blocks).substr(offset, kBlockBytes);
        plaintext += block.substr(0, block.find('\0'));
    }
    return plaintext;
}

} // namespace

std::string Cryptor::encryptAES128(const std::string& passphrase, const std::string& plaintext) {
    return toHex(encipher(passphrase, plaintext));
}

std::string Cryptor::decryptAES128(const std::string& passphrase, const std::string& hexText) {
    return decipher(passphrase, hexString2byteArray(std::string_view(hexText).substr(0, hexText.size() / 2 * 2)));
}

bool Cryptor::encryptAES128ToFile(const std::string& passphrase, const std::string& plaintext,
                                  const std::string& path) {
    const std::string blocks = encipher(passphrase, plaintext);
    return !blocks.empty() && FileAccess::getInstance()->writeAtomically(path, blocks);
}

std::string Cryptor::decryptAES128FromFile(const std::string& passphrase, const std::string& path) {
    return decryptAES128Blocks(passphrase, FileAccess::getInstance()->readFile(path).value_or(""));
}

std::string Cryptor::decryptAES128Blocks(const std::string& passphrase, const std::string& blocks) {
    return decipher(passphrase, blocks);
}

int Cryptor::hex2byte(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\r\n"), digits.size()));
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return static_cast<int>(value % 256);
}

std::string Cryptor::hexString2byteArray(std::string_view hexText) {
    std::string bytes;
    for (std::size_t offset = 0; offset < hexText.size(); offset += 2)
        bytes += static_cast<char>(hex2byte(hexText.substr(offset, 2)));
    return bytes;
}
