#pragma once

#include "engine/base/Variant.h"

#include <cstdint>
#include <type_traits>

/// What the converters of the online records share. Their maps come from other players, so kinds are tested strictly.
namespace record_fields {

/// Each takes the value under a key. False, with the field untouched, when it is absent or of another kind.
bool read(const VariantMap& map, const char* key, int& field);
bool read(const VariantMap& map, const char* key, bool& field);
bool read(const VariantMap& map, const char* key, std::string& field);
/// Takes a number of any kind, since JSON gives whole numbers back as ints.
bool read(const VariantMap& map, const char* key, double& field);

template <class Enum>
requires std::is_enum_v<Enum>
bool read(const VariantMap& map, const char* key, Enum& field) {
    int value = 0;
    if (!read(map, key, value))
        return false;
    field = Enum{value};
    return true;
}

/// Versions travel in single precision. A negative or non-finite one reads as 0.
[[nodiscard]] Variant writeVersion(std::uint64_t version);
bool readVersion(const VariantMap& map, const char* key, std::uint64_t& version);

/// Hit points travel as decimal text. A text that does not begin with a finite decimal number reads as 0.
[[nodiscard]] Variant writeHitPoints(double hitPoints);
bool readHitPoints(const VariantMap& map, const char* key, double& hitPoints);

template <class Record>
[[nodiscard]] VariantList writeRecords(const std::vector<Record>& records, VariantMap (*writeOne)(const Record&)) {
    VariantList list;
    for (const Record& record : records)
        list.emplace_back(writeOne(record));
    return list;
}

/// The elements of a list that their reader accepts. Anything but a list has none.
template <class Record>
[[nodiscard]] std::vector<Record> readRecords(const Variant& list, bool (*readOne)(const VariantMap&, Record&)) {
    std::vector<Record> records;
    for (const Variant& element : list.list()) {
        if (Record record; readOne(element.map(), record))
            records.push_back(record);
    }
    return records;
}

} // namespace record_fields
