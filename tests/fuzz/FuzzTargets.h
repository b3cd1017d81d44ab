#pragma once

#include <string>
#include <string_view>

/// Feeds bytes from outside to what reads them, and then uses whatever was accepted. It aborts when something does
/// not hold. The targets are "save", "reply", "request", "table" and "plist"; README.md says what each takes.
void fuzz(std::string_view target, const std::string& bytes);
