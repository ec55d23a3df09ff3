#include "Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;
using grevmir::Text;

namespace {

struct ShownCase
{
    Text full;
    Text shown;
};

void PrintTo(const ShownCase &c, std::ostream *os)
{
    *os << testing::PrintToString(c.full);
}

class ShownTextTest : public testing::TestWithParam<ShownCase>
{
};

TEST_P(ShownTextTest, CutsAtTheFirstNul)
{
    EXPECT_EQ(grevmir::shownText(GetParam().full), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest,
                         testing::Values(ShownCase{U"Test\0\0\0\0"s, U"Test"},
                                         ShownCase{U"ABC\0XY\0"s, U"ABC"},
                                         ShownCase{U"Partie  "s, U"Partie  "},
                                         ShownCase{U"\0Rest"s, U""}, ShownCase{U""s, U""}));

class UnpaddedTextTest : public testing::TestWithParam<ShownCase>
{
};

TEST_P(UnpaddedTextTest, CutsAtTheFirstNulAndDropsTrailingBlanks)
{
    EXPECT_EQ(grevmir::unpaddedText(GetParam().full), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnpaddedTextTest,
                         testing::Values(ShownCase{U"Test\0\0\0\0"s, U"Test"},
                                         ShownCase{U"Partie  "s, U"Partie"},
                                         ShownCase{U"  Fehde  \0\0"s, U"  Fehde"},
                                         ShownCase{U"Zwei  Worte"s, U"Zwei  Worte"},
                                         ShownCase{U"Rest \0hinter  "s, U"Rest"},
                                         ShownCase{U"Tab\t"s, U"Tab\t"},
                                         ShownCase{Text(20, U' '), U""}, ShownCase{U""s, U""}));

TEST(Utf8Test, DecodesEveryLength)
{
    Text out;
    ASSERT_TRUE(grevmir::fromUtf8("A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x97\xBA", out));
    EXPECT_EQ(out, U"A\u00E4\u20AC\U0001F5FA");
}

TEST(Utf8Test, RoundTripsThroughEncoding)
{
    const Text text =
        U"Gr\u00FCn \u20AC \u00DF \U0001F5FA \u007F\u0080\u07FF\u0800\uFFFF\U00010000";
    Text back;
    ASSERT_TRUE(grevmir::fromUtf8(grevmir::toUtf8(text), back));
    EXPECT_EQ(back, text);
}

TEST(Utf8Test, EncodesWhatCannotBeEncodedAsReplacement)
{
    EXPECT_EQ(grevmir::toUtf8(Text{U'a', char32_t{0xD800}, char32_t{0x110000}}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

class IllFormedUtf8Test : public testing::TestWithParam<std::string>
{
};

TEST_P(IllFormedUtf8Test, IsRefusedAndLeavesTheOutputAlone)
{
    Text out = U"before";
    EXPECT_FALSE(grevmir::isValidUtf8(GetParam()));
    EXPECT_FALSE(grevmir::fromUtf8(GetParam(), out));
    EXPECT_EQ(out, U"before");
}

INSTANTIATE_TEST_SUITE_P(Cases, IllFormedUtf8Test,
                         testing::Values("Gr\xFCn"s,             // an 8-bit umlaut
                                         "\xC3"s,                // cut at the end
                                         "\xC3(x"s,              // continuation missing
                                         "\xC0\xAF"s,            // overlong slash
                                         "\xE0\x80\xAF"s,        // overlong, three bytes
                                         "\xED\xA0\x80"s,        // surrogate
                                         "\xF4\x90\x80\x80"s,    // past U+10FFFF
                                         "\xF8\x88\x80\x80\x80"s // five-byte form
                                         ));

TEST(Utf8Test, LenientDecodingReplacesEachBrokenSequence)
{
    EXPECT_EQ(grevmir::fromUtf8Lenient("A\xFF"
                                       "B\xE2\x82"),
              U"A\uFFFDB\uFFFD");
    EXPECT_EQ(grevmir::fromUtf8Lenient("\xC3\xA4"), U"\u00E4");
}

TEST(CodePageTest, KeepsOneCharacterPerByte)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const Text text = grevmir::fromCodePage(all);
    ASSERT_EQ(text.size(), 256u);
    // ASCII, NUL included, is the same in every 8-bit code page.
    for (char32_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(text[c], c);
}

} // namespace
