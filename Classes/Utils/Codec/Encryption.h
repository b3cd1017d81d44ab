#pragma once

#include <string>

class Encryption {
public:
    /// Each byte of the text XOR the key's low 8 bits. A null text counts as empty.
    [[nodiscard]] static std::string xorCalc(int key, const char* text) {
        std::string bytes = text ? text : "";
        for (char& byte : bytes)
            byte = static_cast<char>(byte ^ key);
        return bytes;
    }
};
