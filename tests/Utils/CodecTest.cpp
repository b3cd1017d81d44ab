/*
 * Pins down the exact bytes and texts of the codecs: MD5, AES with hex text or files, the JSON
 * writer and the JSON readers. Expected values are written out in full, because stored files and
 * messages depend on them to the letter. The tests share the one JSONUtils instance and use the
 * profile folder for files.
 */
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONLoad.h"
#include "Utils/Codec/JSONUtils.h"
#include "Utils/Codec/Md5.h"
#include "support/EngineTest.h"

#include <rapidjson/document.h>

#include <cmath>

struct Codec : EngineTest {
    JSONUtils& json = *JSONUtils::getInstance();
};

TEST_F(Codec, DigestAndCipherMatchOutsideFigures) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Eighty bytes do not fit one 64-byte MD5 block, so this text covers the step from block to
    // block.
    EXPECT_EQ(md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(md5("pemvor580").substr(0, 16), "c98726d276e2ca98");
    EXPECT_EQ(Cryptor::encryptAES128("pemvor580", R"({"a":1})"), "a6dc935fe79d0d92849d15ba89e067dc");
    // Decryption takes capital hex digits and ignores the odd digit at the end, which forms no
    // whole byte.
    EXPECT_EQ(Cryptor::decryptAES128("pemvor580", "A6DC935FE79D0D92849D15BA89E067DC7"), R"({"a":1})");
}

TEST_F(Codec, FilesHoldWholeBlocksAndAnEmptyTextLeavesThemAlone) {
    // Five characters of three bytes make 15, which is filled up to 16. A text of exactly 16 gets
    // no extra block, and 17 bytes take two.
    for (const auto& [text, bytes] :
         {std::pair{"勇者の書は", 16U}, {"0123456789abcdef", 16U}, {"0123456789abcdefg", 32U}}) {
        ASSERT_TRUE(Cryptor::encryptAES128ToFile("key", text, profile.path("file")));
        // An empty text is refused before the file is touched, so the read below still finds the
        // earlier text.
        EXPECT_FALSE(Cryptor::encryptAES128ToFile("key", "", profile.path("file")));
        EXPECT_EQ(profile.read("file").size(), bytes);
        EXPECT_EQ(Cryptor::decryptAES128FromFile("key", profile.path("file")), text);
    }
    EXPECT_FALSE(Cryptor::encryptAES128ToFile("key", "text", profile.path("no/such/folder")));
    EXPECT_EQ(log.take("Cannot write"), 1);
}

TEST_F(Codec, JsonIsWrittenCompactly) {
    const VariantMap unwritable{{"x", Variant()}};
    // Doubles are written with up to 16 digits and floats with 7, so 0.1 + 0.2 becomes 0.3.
    // Infinity becomes 1e+308 and NaN becomes 0, as JSON has no word for either.
    const std::pair<VariantList, std::string> cases[] = {
        {{}, "[]"},
        {{1, VariantList{2, 3}, true, VariantMap{}}, "[1,[2,3],true,{}]"},
        {{5.0, 0.1 + 0.2, 1e16, 1.0 / 3, 16777216.0F}, "[5,0.3,1e+16,0.3333333333333333,1.677722e+07]"},
        {{std::string(70, 'x') + '"' + std::string(70, 'y')},
         "[\"" + std::string(70, 'x') + "\\\"" + std::string(70, 'y') + "\"]"},
        {{"a\"\\\n勇"}, R"(["a\"\\\u000a勇"])"},
        {{HUGE_VAL, std::nan(""), unwritable, Variant()}, "[1e+308,0,{}]"},
        {{Variant(), std::uint8_t{1}}, ""},
    };
    for (const auto& [list, text] : cases) {
        EXPECT_EQ(json.JSONStringFromArray(list), text);
        EXPECT_EQ(json.valueFromString(text).isList(), !text.empty()) << text;
    }
    const JSONUtils::Params params{{"b", 1.5}, {"a", VariantList{1, VariantList{2, 3}}}};
    // This writer has rules of its own: six fixed decimals for 1.5, and a list inside a list is
    // dropped.
    EXPECT_EQ(json.JSONStringFromParamsDictionary(&params), R"({"b":1.500000,"a":[1]})");
}

TEST_F(Codec, JsonIsReadByKindAndNoTextCrashesOrLeaks) {
    // Nulls are left out, a whole number above INT_MAX becomes a double, and of two equal keys the
    // first wins.
    EXPECT_EQ(json.valueFromString(R"({"n":null,"l":[1,null,2147483648,1.0],"d":1,"d":{"x":2}})"),
              Variant(VariantMap{{"l", VariantList{1, 2147483648.0, 1.0}}, {"d", 1}}));
    // A reader that called itself for each level would run out of stack here.
    EXPECT_TRUE(json.valueFromString(std::string(200'000, '[') + std::string(200'000, ']')).isList());
    for (const char* text : {"", "7", "{} x", R"({"password":"secret")"})
        EXPECT_TRUE(json.valueFromString(text).isNone()) << text;
    // The log must not repeat the text that failed to parse, since it may hold a password.
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(Codec, TypedReadersLeaveOutOrRefuseOtherKinds) {
    rapidjson::Document document;
    ASSERT_TRUE(json.parseJSONFromString(document, R"({"mixed":[1,"x",3],"numbers":[1.5,2],"text":" 12ab"})"));
    EXPECT_EQ(JSONLoad::loadArrayInt(document, "mixed"), (std::vector{1, 3}));
    EXPECT_EQ(log.count("Load mixed at 1 error"), 1);
    EXPECT_EQ(JSONLoad::loadArrayFloat(document, "numbers"), (std::vector{1.5F, 2.0F}));
    // The same list that loads as floats above is refused as a whole here.
    EXPECT_TRUE(json.vectorDoubleFromJSON(document["numbers"]).empty());
    // Leading space is skipped and reading stops at the first letter.
    EXPECT_EQ(JSONLoad::loadInt(document, "text"), 12);
    EXPECT_TRUE(JSONLoad::loadDictionary(document, "text").empty());
}
