#include "Utils/CSVParser.h"

#include "engine/files/FileAccess.h"

#include <algorithm>

bool CSVParser::openFile(const std::string& fileName) {
    const auto text = FileAccess::getInstance()->readFile(fileName);
    if (text)
        parse(*text);
    return text.has_value();
}

void CSVParser::parse(const std::string& text) {
    Fields lines;
    splitString(text.substr(0, text.find('\0')), lines, '\r');
    for (const std::string& line : lines)
        split(rows.emplace_back(), line);
}

const char* CSVParser::getData(unsigned row, unsigned column) const {
    return row < rows.size() && column < rows[row].size() ? rows[row][column].c_str() : "";
}

int CSVParser::findColsData(int column, const std::string& text) const {
    for (int row = 0; row < getRows(); ++row) {
        if (getData(row, column) == text)
            return row;
    }
    return -1;
}

void CSVParser::splitString(const std::string& text, Fields& pieces, char delimiter) {
    for (std::size_t start = text.find_first_not_of(delimiter); start != std::string::npos;) {
        const std::size_t end = text.find(delimiter, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiter, end);
    }
}

void CSVParser::split(Fields& fields, const std::string& line) const {
    for (std::size_t start = 0; !line.empty() && start <= line.size(); ++start) {
        std::string& field = fields.emplace_back();
        start = line[start] == '"' ? advquoted(line, field, start + 1) : advplain(line, field, start);
    }
}

std::size_t CSVParser::advquoted(const std::string& line, std::string& field, std::size_t start) const {
    field.clear();
    for (std::size_t i = start; i < line.size(); ++i) {
        if (line[i] == '"' && line[++i] != '"') {
            std::string trailing;
            const std::size_t end = advplain(line, trailing, i);
            field += trailing;
            return end;
        }
        field += line[i];
    }
    return line.size();
}

std::size_t CSVParser::advplain(const std::string& line, std::string& field, std::size_t start) const {
    const std::size_t end = std::min(line.find_first_of(separator, start), line.size());
    field = start < end ? line.substr(start, end - start) : "";
    return end;
}
