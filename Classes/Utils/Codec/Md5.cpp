/*
 * Computes MD5 digests and writes them as hexadecimal text. The message is padded to whole blocks
 * of 64 bytes, and each block in turn is mixed into a state of four 32-bit words that starts from
 * fixed values. The final state, lowest byte first, becomes the digest. Request signatures take
 * the same path once their parts are joined.
 */
#include "Utils/Codec/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using State = std::array<std::uint32_t, 4>;

// Built once, on first use: entry i is the whole part of 2^32 · |sin(i + 1)|, with the angle in
// radians. A sine of a whole number above 0 never reaches 1, so each entry fits 32 bits.
const std::array<std::uint32_t, 64>& sineTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 64> sines{};
        for (std::size_t i = 0; i < sines.size(); ++i)
            sines[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
        return sines;
    }();
    return table;
}

// Lowest byte first whatever the machine's byte order: 0x1234 with a count of 2 appends 34, then
// 12. The count may not exceed 8, or the shift would pass the width of the value.
void appendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

// Expects a full block of 64 bytes, which the padding in md5 guarantees.
void absorb(State& state, std::string_view block) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < kBlockBytes; ++i)
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(block[i])} << (8 * (i % 4));

    const auto& sines = sineTable();
    auto [a, b, c, d] = state;
    for (std::size_t step = 0; step < sines.size(); ++step) {
        const std::size_t round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // The step runs on to 63 instead of restarting each round. That does no harm, as the extra
        // multiples of 16 vanish in the remainder below.
        const std::size_t picks[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + sines[step] + words[picks[round] % words.size()];
        // The order matters: each word takes its neighbour's old value, and b changes last because
        // c needs it first.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Where char is signed, the shift drags sign bits in; the mask drops them. Byte 0x9c gives
        // 9, then c.
        text += kDigits[byte >> 4 & 0xF];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string md5(std::string_view text) {
    std::string message(text);
    message += '\x80';
    // Zeros up to 8 bytes short of a block's end. A text of 55 bytes needs none; one of 56 needs
    // 63 and so takes a second block.
    message.append((kBlockBytes - (message.size() + kLengthBytes) % kBlockBytes) % kBlockBytes, '\0');
    // The length is that of the text in bits, without the padding.
    appendLittleEndian(message, text.size() * 8, kLengthBytes);

    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t offset = 0; offset < message.size(); offset += kBlockBytes)
        absorb(state, std::string_view(message).substr(offset, kBlockBytes));

    std::string digest;
    for (const std::uint32_t word : state)
        appendLittleEndian(digest, word, sizeof word);
    return toHex(digest);
}

std::string generateHash(const std::string& prefix, const std::vector<std::string>& values, const std::string& salt) {
    std::string text = prefix;
    for (const std::string& value : values)
        text += value;
    return md5(text + salt);
}
