/*
 * Checks the plain text helpers, which need no engine: amounts in Japanese units, speeds,
 * durations, number parsing and CSV. Most tests are tables of an input and its exact text, chosen
 * at the edges where rounding or a change of unit could go wrong. New edge cases belong in these
 * tables.
 */
#include "Utils/CSVParser.h"
#include "Utils/DataTypeHelper.h"
#include "Utils/Format.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Format, AmountsCountInUnitsOfTenThousand) {
    // Rounding comes before the split into units: 19999.6 becomes 20000 and then 2万, never 1万 with
    // a rest of 10,000. Empty units are skipped, and the fixed form pads the second unit to four
    // digits. Negative amounts are not split.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {9999.6, "10,000", "10,000"},
        {10000.4, "1万", "1万"},
        {10000.6, "1万1", "1万1"},
        {19999.6, "2万", "2万"},
        {99999999.7, "1億", "1億"},
        {100000005, "1億5", "1億5"},
        {100050000, "1億5万", "1億0,005万"},
        {1.5e16, "1京5,000兆", "1京5,000兆"},
        {12345e20 + 6789e16, "12,345垓6,789京", "12.345垓6,789京"},
        {-500000, "-500,000", "-500,000"},
    };
    for (const auto& [value, plain, fixed] : cases) {
        EXPECT_EQ(format::formatEXP_short(value), plain);
        EXPECT_EQ(format::formatEXP_short_fixed(value), fixed);
    }
}

TEST(Format, SpeedsKeepOneDecimalUpToAThousand) {
    // The choice of form follows the rounded value: 999.96 becomes 1,000 without a decimal. A zero
    // decimal is dropped, and from 10,000 only the unit remains.
    for (const auto& [value, text] :
         {std::pair{0.04, "0"}, {0.05, "0.1"}, {12.96, "13"}, {999.96, "1,000"}, {1234.6, "1,235"}, {12345.6, "1万"}})
        EXPECT_EQ(format::formatEXPSpeed_short(value), text);
}

TEST(Format, DurationsAreWordsOrAClock) {
    // Words are used while a part is zero and can be left out. With hours, minutes and seconds all
    // present, 3661 becomes a clock, whose hours may pass 99.
    for (const auto& [seconds, text] : {std::pair{-5.0, "00:00"},
                                        {0.9, "00:00"},
                                        {61, "1 分 1 秒"},
                                        {3601, "1 時間 1 秒"},
                                        {3661, "01:01:01"},
                                        {360061, "100:01:01"}})
        EXPECT_EQ(format::formatTime(seconds), text);
}

TEST(DataTypeHelper, OnlyWholeTextsAreNumbers) {
    // White space may lead but not follow, and a number too large stops at INT_MAX.
    for (const auto& [text, value] :
         {std::pair{"\n42", 42}, {"42\n", 0}, {"1e3", 0}, {"", 0}, {"99999999999", INT_MAX}})
        EXPECT_EQ(DataTypeHelper::intFromString(text), value) << text;
    EXPECT_EQ(DataTypeHelper::doubleFromString("1e3"), 1000);
    // The remainder takes the sign of the dividend.
    EXPECT_EQ(DataTypeHelper::getFloatRemainder(-7.0, 2.0), -1);
    EXPECT_GT(DataTypeHelper::getFloatRemainder(1e30, 1.0), 0);
}

TEST(CSVParser, LinesEndAtCarriageReturnsAndQuotesProtectCommas) {
    CSVParser table;
    // Rows end at a carriage return alone, so the line feed after the first row belongs to the
    // next cell, "\n7". Empty lines give no row, a doubled quote stands for one, and an unclosed
    // quote runs to the end.
    table.parse("\r,\"a,\"\"b\"c,\r\n7,x\ny\r\r\"open,end");
    ASSERT_EQ(table.getRows(), 3);
    const std::tuple<int, int, const char*> cells[] = {{0, 0, ""},     {0, 1, "a,\"bc"},   {1, 0, "\n7"},
                                                       {1, 1, "x\ny"}, {2, 0, "open,end"}, {3, 0, ""}};
    for (const auto& [row, column, text] : cells)
        EXPECT_STREQ(table.getData(row, column), text);
    // Row 2 has a single cell, and the missing one counts as empty.
    EXPECT_EQ(table.findColsData(1, ""), 2);
    EXPECT_FALSE(table.openFile("/no/such/table.csv"));
}
