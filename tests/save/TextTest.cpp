/*
 * Checks how padded texts are cut, how UTF-8 and 8-bit bytes are decoded and encoded, and how
 * decodesTo compares bytes with a text. The first parts hold fixed inputs against fixed results.
 * The decodesTo part instead takes decodeText as its reference and crosses a list of byte strings
 * with a list of texts. Many literals carry the s suffix because they contain NULs that would
 * otherwise end them early.
 */
#include "save/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace grevmir;

using namespace std::string_literals;
using grevmir::Text;

namespace {

// Serves two suites: shown is what shownText gives in the one and what unpaddedText gives in the
// other.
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

// Only the first NUL matters: "ABC\0XY\0" gives "ABC" although letters follow. Trailing blanks
// stay, and a leading NUL leaves nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest,
                         testing::Values(ShownCase{U"Test\0\0\0\0"s, U"Test"},
                                         ShownCase{U"ABC\0XY\0"s, U"ABC"},
                                         ShownCase{U"Partie  "s, U"Partie  "},
                                         ShownCase{U"\0Rest"s, U""}, ShownCase{U""s, U""}));

// A fixture of its own, so that these cases run only through unpaddedText. Two of the inputs also
// appear above, and "Partie  " has a different result there.
class UnpaddedTextTest : public testing::TestWithParam<ShownCase>
{
};

TEST_P(UnpaddedTextTest, CutsAtTheFirstNulAndDropsTrailingBlanks)
{
    EXPECT_EQ(grevmir::unpaddedText(GetParam().full), GetParam().shown);
}

// The cut has to come before the trimming: "Rest \0hinter  " becomes "Rest " and then "Rest",
// while the other order would leave the blank before the NUL. Leading and inner blanks stay, and a
// tab does not count as a blank.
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
    // One character each of one, two, three and four bytes, so 10 bytes become 4 characters.
    ASSERT_TRUE(grevmir::fromUtf8("A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x97\xBA", out));
    EXPECT_EQ(out, U"A\u00E4\u20AC\U0001F5FA");
}

TEST(Utf8Test, RoundTripsThroughEncoding)
{
    // The second half sits on both sides of each change in length: U+007F and U+0080 (one to two
    // bytes), U+07FF and U+0800 (two to three), U+FFFF and U+10000 (three to four).
    const Text text =
        U"Gr\u00FCn \u20AC \u00DF \U0001F5FA \u007F\u0080\u07FF\u0800\uFFFF\U00010000";
    Text back;
    ASSERT_TRUE(grevmir::fromUtf8(grevmir::toUtf8(text), back));
    EXPECT_EQ(back, text);
}

TEST(Utf8Test, EncodesWhatCannotBeEncodedAsReplacement)
{
    // A surrogate and the first value past U+10FFFF. Each becomes one U+FFFD, which is the bytes
    // EF BF BD, and the "a" before them is kept.
    EXPECT_EQ(grevmir::toUtf8(Text{U'a', char32_t{0xD800}, char32_t{0x110000}}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

class IllFormedUtf8Test : public testing::TestWithParam<std::string>
{
};

TEST_P(IllFormedUtf8Test, IsRefusedAndLeavesTheOutputAlone)
{
    // Filled beforehand to show that a refusal writes nothing, not even the good part: "Gr\xFCn"
    // has two valid bytes before the broken one.
    Text out = U"before";
    EXPECT_FALSE(grevmir::isValidUtf8(GetParam()));
    EXPECT_FALSE(grevmir::fromUtf8(GetParam(), out));
    EXPECT_EQ(out, U"before");
}

// Plain bit arithmetic would give values for some of these: C0 AF yields 2F, ED A0 80 yields D800
// and F4 90 80 80 yields 110000. They are refused for their form or range, so a decoder must check
// both.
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
    // The literal is split because a hex escape takes every hex digit that follows, and "B" is
    // one. The cut-off E2 82 counts as one broken sequence and gives one replacement, not two.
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
    // Stops before the loop indexes text if a byte was dropped or merged.
    ASSERT_EQ(text.size(), 256u);
    // ASCII, NUL included, is the same in every 8-bit code page.
    for (char32_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(text[c], c);
}

// Bytes of every kind that decoding treats apart, and texts that some of them decode to.
const std::vector<std::string> decodedBytes = {
    ""s,
    "A"s,
    "AB"s,
    "ABC"s,
    "\0"s,
    "A\0"s,
    "\xE4"s,
    "\xC3\xA4"s,
    "\xC3"s,
    "\xE2\x82"s,
    "\xE2\x82\xAC"s,
    "\xEF\xBF\xBD"s,
    "\xFF"s,
    "\xFF\xFE"s,
    "\xED\xA0\x80"s,
    "\xF0\x9F\x97\xBA"s,
    "\xF4\x90\x80\x80"s,
    "\xC0\xAF"s,
    "A\xE2\x82"s,
    "\xE2\x82"
    "A"s,
    "\x80\x81"s,
};

// Texts that begin alike ("A", "AB", "ABC") and runs of one to four replacements catch a
// comparison that stops too early. The last two hold values that decoding does not produce, so
// they must match nothing.
const std::vector<Text> decodedTexts = {
    U""s,
    U"A"s,
    U"AB"s,
    U"ABC"s,
    U"\0"s,
    U"A\0"s,
    U"\u00E4"s,
    U"\u00C3\u00A4"s,
    U"\u00C3"s,
    U"\uFFFD"s,
    U"\uFFFD\uFFFD"s,
    U"\uFFFD\uFFFD\uFFFD"s,
    U"\uFFFD\uFFFD\uFFFD\uFFFD"s,
    U"A\uFFFD"s,
    U"\uFFFDA"s,
    U"\u20AC"s,
    U"\u00E2\u201A\u00AC"s,
    U"\U0001F5FA"s,
    U"\u00FF"s,
    U"\u00FF\u00FE"s,
    U"\u20AC\u0081"s,
    Text(1, char32_t(0xD800)),
    Text(1, char32_t(0x110000)),
};

// The comparison without a decoded text must give what comparing the decoded text gives, in
// both encodings, for every pair of the lists.
TEST(DecodesToTest, AnswersAsComparingTheDecodedText)
{
    for (const grevmir::TextEncoding encoding :
         {grevmir::TextEncoding::CodePage, grevmir::TextEncoding::Utf8}) {
        for (const std::string &bytes : decodedBytes) {
            const Text decoded = grevmir::decodeText(bytes, encoding);
            for (const Text &text : decodedTexts)
                EXPECT_EQ(grevmir::decodesTo(bytes, encoding, grevmir::windows1252(), text),
                          decoded == text)
                    << testing::PrintToString(bytes) << " "
                    << (encoding == grevmir::TextEncoding::Utf8 ? "UTF-8 " : "8-bit ")
                    << testing::PrintToString(text);
            // Guarantees a match for every byte string, even where decodedTexts lacks its decoded
            // form.
            EXPECT_TRUE(grevmir::decodesTo(bytes, encoding, grevmir::windows1252(), decoded))
                << testing::PrintToString(bytes);
        }
    }
}

TEST(DecodesToTest, UsesTheCodePageItIsGiven)
{
    grevmir::CodePageTable page = grevmir::windows1252();
    // Byte 41 is ASCII "A", so this shows that even ASCII bytes go through the given table: "AB"
    // must now match only with the changed first letter.
    page[0x41] = U'\u00C4';
    const auto codePage = grevmir::TextEncoding::CodePage;
    EXPECT_TRUE(grevmir::decodesTo("AB", codePage, page, U"\u00C4B"));
    EXPECT_FALSE(grevmir::decodesTo("AB", codePage, page, U"AB"));
}

} // namespace
