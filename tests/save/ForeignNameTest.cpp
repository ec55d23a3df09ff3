/*
 * Checks two judgements on file names. foreignNameProblem gets the raw bytes of a name and gives
 * one NameProblem, or None; each NameCase runs through the parameterised test. isSaveName asks
 * whether a name ends in .sav, and is tried with narrow, UTF-16 and wide strings, which have to
 * follow the same ASCII-only folding.
 */
#include "save/ForeignName.h"
#include "save/SaveName.h"

#include <gtest/gtest.h>

#include <string>

using namespace grevmir;

namespace {

using grevmir::NameProblem;

struct NameCase
{
    // GoogleTest takes this as part of the test's name, so it has to be unique and free of blanks
    // and punctuation.
    const char *label;
    std::string name;
    NameProblem problem;
};

class ForeignNameTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(ForeignNameTest, JudgesTheNameByWindowsRules)
{
    EXPECT_EQ(grevmir::foreignNameProblem(GetParam().name), GetParam().problem);
}

// A device name is compared up to the first dot, without its trailing blanks and in any letter
// case: "AUX .x.sav" leaves AUX and is reserved, while CONSOLE and COM10 are longer than a device
// name and pass. The superscript digits arrive as UTF-8, C2 B9 for one. A byte that is not UTF-8
// is no problem by itself. The Nul case gives its length of 7, since a plain literal would end at
// the NUL after the first letter.
INSTANTIATE_TEST_SUITE_P(
    Names, ForeignNameTest,
    testing::Values(NameCase{"Plain", "Runde 3.sav", NameProblem::None},
                    NameCase{"Umlaut", "M\xC3\xBCller.sav", NameProblem::None},
                    NameCase{"NotUtf8", "M\xFCller.sav", NameProblem::None},
                    NameCase{"DeviceLikeButLonger", "CONSOLE.sav", NameProblem::None},
                    NameCase{"Com10", "COM10.sav", NameProblem::None},
                    NameCase{"InnerDots", "Runde 1.2.sav", NameProblem::None},
                    NameCase{"Empty", "", NameProblem::NotPlain},
                    NameCase{"Slash", "a/b.sav", NameProblem::NotPlain},
                    NameCase{"Backslash", "a\\b.sav", NameProblem::NotPlain},
                    NameCase{"Parent", "..", NameProblem::NotPlain},
                    NameCase{"Drive", "C:b.sav", NameProblem::NotPlain},
                    NameCase{"Hidden", ".b.sav", NameProblem::NotPlain},
                    NameCase{"Con", "CON.sav", NameProblem::Reserved},
                    NameCase{"ConBlank", "CON .sav", NameProblem::Reserved},
                    NameCase{"NulBlanks", "NUL  .sav", NameProblem::Reserved},
                    NameCase{"ConinLower", "conin$.sav", NameProblem::Reserved},
                    NameCase{"Conout", "CONOUT$.sav", NameProblem::Reserved},
                    NameCase{"Com0", "COM0.sav", NameProblem::Reserved},
                    NameCase{"Lpt9", "lpt9.sav", NameProblem::Reserved},
                    NameCase{"ComSuperscriptOne", "COM\xC2\xB9.sav", NameProblem::Reserved},
                    NameCase{"LptSuperscriptThree", "LPT\xC2\xB3.sav", NameProblem::Reserved},
                    NameCase{"AuxTwoExtensions", "AUX .x.sav", NameProblem::Reserved},
                    NameCase{"Question", "Runde?.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Star", "*.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Angle", "<b>.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Pipe", "a|b.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Quote", "\"a\".sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Tab", "a\tb.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Escape", "a\x1B.sav", NameProblem::ForbiddenCharacter},
                    NameCase{"Nul", std::string("a\0b.sav", 7), NameProblem::ForbiddenCharacter},
                    NameCase{"TrailingDot", "Runde.sav.", NameProblem::TrailingDotOrBlank},
                    NameCase{"TrailingBlank", "Runde.sav ", NameProblem::TrailingDotOrBlank}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(SaveNameTest, EndsInSavInAnyCase)
{
    EXPECT_TRUE(grevmir::isSaveName("Runde.sav"));
    EXPECT_TRUE(grevmir::isSaveName("RUNDE1.SAV"));
    EXPECT_TRUE(grevmir::isSaveName(".sav"));
    EXPECT_FALSE(grevmir::isSaveName("Runde.sav.zip"));
    EXPECT_FALSE(grevmir::isSaveName("sav"));
}

// Names as Qt and Windows hold them follow the same rule: only ASCII letters fold, so a long s
// (which Qt's case folding takes for "s") or a fullwidth letter makes no save.
TEST(SaveNameTest, WideNamesFoldOnlyAsciiLetters)
{
    EXPECT_TRUE(grevmir::isSaveName(std::u16string_view(u"M\u00FCller.SaV")));
    EXPECT_TRUE(grevmir::isSaveName(std::wstring_view(L"Runde 2.sav")));
    EXPECT_FALSE(grevmir::isSaveName(std::u16string_view(u"Runde.\u017Fav")));
    EXPECT_FALSE(grevmir::isSaveName(std::wstring_view(L"Runde.\uFF33AV")));
    // The bytes C5 BF are the long s in UTF-8. The literal is split because a is a hex digit and
    // would otherwise join the escape before it.
    EXPECT_FALSE(grevmir::isSaveName(std::string_view("Runde.\xC5\xBF"
                                                      "av")));
    // Shorter than the suffix itself, so the check must not reach before the start of the name.
    EXPECT_FALSE(grevmir::isSaveName(std::u16string_view(u"av")));
}

} // namespace
