#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// Reads the balance tables. Lines end at carriage returns only, so in a CR LF file every line but the first begins
/// with a line feed. A field that begins with a quote is quoted; inside it two quotes stand for one.
class CSVParser {
public:
    using Fields = std::vector<std::string>;

    /// Any one character of the text separates fields.
    explicit CSVParser(std::string separatorCharacters = ",") : separator(std::move(separatorCharacters)) {}
    /// The stream is not read.
    CSVParser(std::istream&, std::string separatorCharacters) : CSVParser(std::move(separatorCharacters)) {}

    /// Appends the rows of a resource file. False when it cannot be read.
    [[nodiscard]] bool openFile(const std::string& fileName);
    /// Appends the rows of a text, which ends at its first zero byte.
    void parse(const std::string& text);

    [[nodiscard]] int getRows() const { return static_cast<int>(rows.size()); }
    /// "" outside the table.
    [[nodiscard]] const char* getData(unsigned row, unsigned column) const;
    /// The first row with that text in the column, or -1.
    [[nodiscard]] int findColsData(int column, const std::string& text) const;

    /// Appends the pieces between delimiters that are not empty.
    static void splitString(const std::string& text, Fields& pieces, char delimiter);
    /// Appends the fields of a line.
    void split(Fields& fields, const std::string& line) const;
    /// Each reads one field and returns the index of its end. A quoted one starts behind its opening quote.
    std::size_t advquoted(const std::string& line, std::string& field, std::size_t start) const;
    std::size_t advplain(const std::string& line, std::string& field, std::size_t start) const;

private:
    std::vector<Fields> rows;
    std::string separator;
};
