/*
 * Checks which zip name archiveNameFor proposes for a save's description and file name. Qt Test
 * runs each test once for each row of the table that its _data function fills. The first table
 * varies the description beside a fixed save name, the second varies the save name beside
 * descriptions that yield nothing. Together the rows fix how a description is cut, when the save
 * name steps in and which characters are replaced.
 */
#include "actions/ArchiveName.h"

#include <QTest>

using namespace grevmir;

class ArchiveNameTest : public QObject
{
    Q_OBJECT

private slots:
    void proposesName_data();
    void proposesName();
    void proposesSaveNameWhereDescriptionGivesNone_data();
    void proposesSaveNameWhereDescriptionGivesNone();
};

// The expected name is what follows the first underscore that is not the first character, or the
// whole description if there is none. "_AB_Nord" is thus cut at its second underscore, and
// "ABC_Nord_land" keeps its later one.
void ArchiveNameTest::proposesName_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");

    QTest::newRow("underscore at 4") << "ABC_Nordland"
                                     << "Nordland.zip";
    QTest::newRow("underscore first only") << "_Nordland"
                                           << "_Nordland.zip";
    QTest::newRow("underscore at 2") << "A_Nord"
                                     << "Nord.zip";
    QTest::newRow("two underscores") << "ABC_Nord_land"
                                     << "Nord_land.zip";
    QTest::newRow("first and later underscore") << "_AB_Nord"
                                                << "Nord.zip";
    // Nothing is left after the underscore, so the name comes from "Runde 1.sav", which
    // proposesName passes for each row.
    QTest::newRow("underscore last") << "Nordland_"
                                     << "Runde 1.zip";
    // An underscore in first place cuts nothing, so the description is not empty and the save name
    // is not used.
    QTest::newRow("single underscore") << "_"
                                       << "_.zip";
    QTest::newRow("empty") << ""
                           << "Runde 1.zip";
    QTest::newRow("no underscore") << "Runde 12 gegen Max"
                                   << "Runde 12 gegen Max.zip";
    QTest::newRow("trailing blanks") << "ABC_Nord  "
                                     << "Nord  .zip";
    // Blanks count as text: they are neither trimmed nor a reason to take the save name.
    QTest::newRow("blanks only after underscore") << "ABC_   "
                                                  << "   .zip";
    QTest::newRow("umlauts stay") << QString::fromUtf8("Spiel_Größe")
                                  << QString::fromUtf8("Größe.zip");
    // Separators become underscores while dots stay, which leaves one file name without folders.
    QTest::newRow("folder up") << "x_../../etc/passwd"
                               << ".._.._etc_passwd.zip";
    QTest::newRow("backslash") << "x_..\\Windows\\a"
                               << ".._Windows_a.zip";
    QTest::newRow("drive") << "x_C:evil"
                           << "C_evil.zip";
    QTest::newRow("folder up and colon") << "x_../a:b"
                                         << ".._a_b.zip";
    QTest::newRow("wildcards") << "x_a*b?c"
                               << "a_b_c.zip";
    // Each unfit character gets an underscore of its own; neighbours are not merged.
    QTest::newRow("quote and angles") << "x_\"a\"<b>|c"
                                      << "_a__b__c.zip";
    // Characters below 0x20 are replaced, 0x7F is kept. The literal is split after \x1f because
    // the d would otherwise be read as another hex digit.
    QTest::newRow("control characters") << QString::fromUtf8("x_a\tb\nc\x1f"
                                                             "d\x7f")
                                        << QString::fromUtf8("a_b_c_d\x7f.zip");
    QTest::newRow("unsafe in whole description") << "a/b"
                                                 << "a_b.zip";
    // Fixes the order of cutting before replacing: the other way round, "a_b_c" would give
    // "b_c.zip".
    QTest::newRow("separator before underscore dropped") << "a/b_c"
                                                         << "c.zip";
}

void ArchiveNameTest::proposesName()
{
    QFETCH(QString, description);
    QFETCH(QString, expected);
    QCOMPARE(archiveNameFor(description, QStringLiteral("Runde 1.sav")), expected);
}

void ArchiveNameTest::proposesSaveNameWhereDescriptionGivesNone_data()
{
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<QString>("expected");
    // The cut at an underscore is for descriptions only; a save name keeps its first part.
    QTest::newRow("plain") << "Nordmark_Runde12.sav"
                           << "Nordmark_Runde12.zip";
    QTest::newRow("ending in capitals") << "RUNDE1.SAV"
                                        << "RUNDE1.zip";
    // Only the last extension is dropped.
    QTest::newRow("dots inside") << "Runde 1.2.sav"
                                 << "Runde 1.2.zip";
    // A name from Linux may hold what Windows refuses.
    QTest::newRow("unfit characters") << "a:b?.sav"
                                      << "a_b_.zip";
}

void ArchiveNameTest::proposesSaveNameWhereDescriptionGivesNone()
{
    QFETCH(QString, saveName);
    QFETCH(QString, expected);
    // Covers both ways to get no name, an empty description and one that ends at its underscore. A
    // failed QCOMPARE leaves the function, so the second is then not tried for that row.
    for (const QString &description : {QString(), QStringLiteral("ABC_")})
        QCOMPARE(archiveNameFor(description, saveName), expected);
}

QTEST_APPLESS_MAIN(ArchiveNameTest)
#include "ArchiveNameTest.moc"
