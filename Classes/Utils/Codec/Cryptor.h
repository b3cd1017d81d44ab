#pragma once

#include <string>

/// The cipher of the save file and of the online payloads: AES-128 in ECB mode, the last block filled with zeros,
/// keyed by the first 16 characters of the passphrase's MD5 text. A plaintext ends at its first zero byte.
/// A wrong passphrase is not noticed here; it gives other bytes.
class Cryptor {
public:
    /// As lowercase hexadecimal text.
    [[nodiscard]] static std::string encryptAES128(const std::string& passphrase, const std::string& plaintext);
    [[nodiscard]] static std::string decryptAES128(const std::string& passphrase, const std::string& hexText);

    /// As raw blocks. Whatever fails, the file keeps its old bytes or has all the new ones; false says that it has
    /// the old. An empty plaintext writes nothing.
    static bool encryptAES128ToFile(const std::string& passphrase, const std::string& plaintext,
                                    const std::string& path);
    /// "" for a file that cannot be read.
    [[nodiscard]] static std::string decryptAES128FromFile(const std::string& passphrase, const std::string& path);
    /// Of raw blocks, as such a file holds them.
    [[nodiscard]] static std::string decryptAES128Blocks(const std::string& passphrase, const std::string& blocks);

    /// The number that the leading digits spell, modulo 256.
    [[nodiscard]] static int hex2byte(std::string_view digits);
    /// One byte a pair of characters; an odd last character is a pair of its own.
    [[nodiscard]] static std::string hexString2byteArray(std::string_view hexText);
};
