// The window's controls: placement, captions, fonts, colours, keys and names.
#include "tests/support/FontFit.h"
#include "tests/support/WindowHarness.h"
#include "ui/Look.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

using namespace grevmir;

namespace {

// Converts a position and size from twips to pixels at 15 twips to the pixel, which is 1440 twips
// to the inch at 96 dpi. The division drops a remainder, so table entries should be multiples of
// 15: twips(2760, 120, 4215, 375) gives QRect(184, 8, 281, 25).
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Looks for one pixel of exactly this colour and stops at the first. Alpha plays no part, because
// QColor::rgb() returns an opaque value on both sides. Smoothed text passes as long as one pixel
// inside a stroke has the full colour. An image without pixels gives false.
bool showsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// Both tables serve coloursOfFieldsAndLabels(), which casts each entry here to QLabel. lblVersion
// is in the list although it has a grey of its own, so the loop there picks the expected colour by
// name.
const char *const Labels[] = {"Label1", "lblDatei", "Label2", "Label7",
                              "Label3", "Label5",   "Label4", "lblVersion"};
const char *const Fields[] = {"File1",    "Dir1",    "Drive1",   "txtSpiel",
                              "txtKarte", "txtLast", "txtRunde", "lstSpieler"};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot named x_data()
// supplies the rows for x(). Each test function, and each row of it, builds its own WindowHarness,
// so no focus, selection or file carries over from one to the next.
class MainWindowLookTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFrameAndBackground();
    void controls_data();
    void controls();
    void tabOrderFollowsTable();
    void focusStartsOnFileList();
    void focusIsPlain_data();
    void focusIsPlain();
    void listSelectionGreenOnlyWithFocus();
    void accessKeys_data();
    void accessKeys();
    void captionsAndTextsFit();
    void playerListShowsFourLinesWhole();
    void coloursOfFieldsAndLabels();
    void folderPicturesAreTheStyles();
    void accessibleNames_data();
    void accessibleNames();
    void escapeAndEndeLeave_data();
    void escapeAndEndeLeave();
};

// The frame is checked before the pictures, so a program without the built-in background still has
// its title, geometry and buttons tested before the rest is skipped. Equal minimum and maximum
// sizes are what keep the player from resizing the window.
void MainWindowLookTest::windowFrameAndBackground()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    MainWindow &window = harness.window();
    QCOMPARE(window.objectName(), QStringLiteral("frmGrvSavAnz"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Grevmir PBM Tool"));
    QCOMPARE(window.geometry(), QRect(4, 23, 639, 480));
    QCOMPARE(window.minimumSize(), QSize(639, 480));
    QCOMPARE(window.maximumSize(), QSize(639, 480));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    const QImage picture(QStringLiteral(":/grevmir/background.png"));
    if (picture.isNull())
        QSKIP("The background picture is not built into this program");
    // Every size of the icon once the window has been painted, the largest too.
    QTRY_VERIFY(window.windowIcon().availableSizes().contains(QSize(256, 256)));
    // The wait above is for the 256 pixel icon alone. These sizes are looked up at once, so the
    // window has to have them no later than the largest one.
    for (const int side : {16, 24, 32, 48, 64, 128})
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(side, side)));
    // A spot that no control covers shows the picture.
    const QImage shown = window.grab().toImage();
    // Window and picture are compared at the same coordinates, so the picture has to be drawn
    // unscaled from the top left corner. A spot must stay clear of the rectangles in
    // controls_data(): (300, 460), for example, lies below Drive1, which ends at y = 408, and left
    // of lblVersion, which begins at x = 432.
    for (const QPoint spot : {QPoint(20, 300), QPoint(620, 20), QPoint(300, 460)})
        QCOMPARE(shown.pixelColor(spot).rgb(), picture.pixelColor(spot).rgb());
}

// One row for each control, with the geometry in twips as the unit of the table. The name does
// double duty as row title and as the object name by which controls() finds the widget, so
// renaming a control means changing its row too.
void MainWindowLookTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("pointSize"); // 0: the toolkit's font
    QTest::addColumn<QKeySequence>("accessKey");

    const QKeySequence none;
    // Names and class names are plain ASCII, but captions hold umlauts and are therefore read as
    // UTF-8. Reading them as Latin-1 would turn each umlaut into two characters and fail the
    // caption comparison.
    auto row = [](const char *name, const char *kind, QRect geometry, const char *caption,
                  qreal pointSize, QKeySequence key) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << geometry
                            << QString::fromUtf8(caption) << pointSize << key;
    };
    row("Label1", "QLabel", twips(2760, 120, 4215, 375), "Grevmir Spielstände", 14.25, none);
    // The ampersand in the caption and the key in the last column say the same thing twice:
    // "&Datei:" must yield Alt+D. accessKeys() then tests that pressing it moves the focus to
    // File1.
    row("lblDatei", "QLabel", twips(720, 840, 495, 375), "&Datei:", 14.25,
        QKeySequence(Qt::ALT | Qt::Key_D));
    // The class name carries its namespace because QObject::inherits() compares it with the full
    // name in the meta-object. A plain "FileList" would not match.
    row("File1", "grevmir::FileList", twips(1320, 840, 2055, 2610), "", 12, none);
    row("Dir1", "grevmir::FolderList", twips(1320, 3600, 2055, 2025), "", 0, none);
    row("Drive1", "grevmir::DriveList", twips(1320, 5760, 2055, 375), "", 0, none);
    row("Label2", "QLabel", twips(3960, 840, 1455, 375), "Beschreibung:", 14.25, none);
    row("txtSpiel", "QLineEdit", twips(5640, 840, 3015, 435), "", 14.25, none);
    row("Label7", "QLabel", twips(3960, 1440, 1455, 375), "Karte:", 14.25, none);
    row("txtKarte", "QLineEdit", twips(5640, 1440, 3015, 435), "", 14.25, none);
    row("Label3", "QLabel", twips(3960, 2040, 1455, 375), "Mitspieler:", 14.25, none);
    row("lstSpieler", "QListWidget", twips(5640, 2040, 3015, 1320), "", 14.25, none);
    row("Label5", "QLabel", twips(3960, 3600, 1575, 375), "Zuletzt gezogen:", 14.25, none);
    row("txtLast", "QLineEdit", twips(5640, 3600, 3015, 435), "", 14.25, none);
    row("Label4", "QLabel", twips(3960, 4200, 1455, 375), "Runde:", 14.25, none);
    row("txtRunde", "QLineEdit", twips(5640, 4200, 495, 435), "", 14.25, none);
    row("cmdZip", "QPushButton", twips(6480, 4320, 2175, 375), "Datei &zippen", 12,
        QKeySequence(Qt::ALT | Qt::Key_Z));
    row("cmdDelete", "QPushButton", twips(6480, 4800, 2175, 375), "&löschen", 12,
        QKeySequence(Qt::ALT | Qt::Key_L));
    row("cmdRename", "QPushButton", twips(6480, 5280, 2175, 375), "&umbenennen", 12,
        QKeySequence(Qt::ALT | Qt::Key_U));
    row("cmdEnde", "QPushButton", twips(6480, 5760, 2175, 375), "be&enden", 12,
        QKeySequence(Qt::ALT | Qt::Key_E));
    // The caption is expected to be empty because controls() sets no version text.
    // captionsAndTextsFit() sets one before it measures this label.
    row("lblVersion", "QLabel", twips(6480, 6480, 2535, 255), "", 9, none);
}

void MainWindowLookTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(qreal, pointSize);
    QFETCH(QKeySequence, accessKey);
    WindowHarness harness;
    QVERIFY(harness.isReady());

    const auto *widget = harness.control<QWidget>(name.toLatin1().constData());
    QVERIFY(widget);
    // On failure the message is the class the widget really has, which tells a wrong type from a
    // missing control.
    QVERIFY2(widget->inherits(kind.toLatin1().constData()), widget->metaObject()->className());
    // Each control has to be a direct child of the window, because geometry() counts from the
    // parent. Inside a nested container the comparison below would measure from another corner.
    QCOMPARE(widget->parentWidget(), &harness.window());
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());
    QCOMPARE(FontFit::captionOf(widget), caption);
    // The key is worked out from the table's caption, which the line above has just found equal to
    // the widget's. A caption without an ampersand gives an empty sequence, which equals the
    // table's "none".
    QCOMPARE(QKeySequence::mnemonic(caption), accessKey);
    // Qt sets WA_SetFont when a widget is given a font of its own, so a clear attribute shows that
    // the control was left with the toolkit's font.
    if (pointSize == 0) {
        QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    } else {
        QCOMPARE(widget->font().family(), Look::family());
        // The size in the table is an upper limit, since text may be set smaller to fit its
        // control. With the intended font it must be met exactly; with a fallback font, whose
        // letters may be wider, a smaller size is accepted.
        QVERIFY(widget->font().pointSizeF() <= pointSize);
        if (!Look::usesFallback())
            QCOMPARE(widget->font().pointSizeF(), pointSize);
    }
    if (name == QLatin1String("Label1")) {
        QVERIFY(widget->font().bold());
        QCOMPARE(static_cast<const QLabel *>(widget)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }
    if (name == QLatin1String("lblVersion")) {
        QCOMPARE(static_cast<const QLabel *>(widget)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
    }
    if (kind == QLatin1String("QLineEdit"))
        QVERIFY(static_cast<const QLineEdit *>(widget)->isReadOnly());
}

// Follows the focus chain once round from File1 and keeps the controls that Tab would stop at. The
// chain is a ring, so the walk ends when it meets File1 again; the do loop is needed because it
// also starts there.
void MainWindowLookTest::tabOrderFollowsTable()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QWidget *window = &harness.window();
    QWidget *file1 = harness.control<QWidget>("File1");

    QStringList order;
    QWidget *widget = file1;
    do {
        // The chain also holds widgets that Tab passes over, such as labels, and the window
        // itself. Without these conditions they would appear in the order as extra entries.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->isEnabled() && widget->window() == window && widget != window)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != file1);
    // The expected order is not that of the layout: lstSpieler comes before Drive1, and txtKarte
    // comes last, after the buttons. A new control that takes Tab needs its place in this list.
    QCOMPARE(order,
             (QStringList{"File1", "Dir1", "lstSpieler", "Drive1", "txtSpiel", "txtRunde",
                          "txtLast", "cmdDelete", "cmdRename", "cmdZip", "cmdEnde", "txtKarte"}));
}

void MainWindowLookTest::focusStartsOnFileList()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QCOMPARE(QApplication::focusWidget(), harness.control<QWidget>("File1"));
}

// The rows cover each kind of control in controls_data() that can take the focus: the three file
// system lists, a line edit, the player list and two buttons.
void MainWindowLookTest::focusIsPlain_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name :
         {"File1", "Dir1", "Drive1", "txtSpiel", "lstSpieler", "cmdZip", "cmdEnde"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowLookTest::focusIsPlain()
{
    // Two pixels deep on the control's left edge, half way down, as the player sees it.
    QFETCH(QString, control);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *widget = harness.control<QWidget>(qPrintable(control));
    // The focus has to rest on some other control first, so that the edge can be read without it.
    // txtSpiel serves for this, except in its own row, where txtRunde takes over.
    auto *other =
        harness.control<QWidget>(control == QLatin1String("txtSpiel") ? "txtRunde" : "txtSpiel");
    // Each call draws the control anew, so the same function gives the edge before, during and
    // after the focus. For cmdZip, 25 pixels high, it reads the pixels (0, 12) and (1, 12).
    const auto edge = [widget] {
        const QImage image = widget->grab().toImage();
        const int y = image.height() / 2;
        return QList<QRgb>{image.pixel(0, y), image.pixel(1, y)};
    };
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QList<QRgb> without = edge();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QList<QRgb> with = edge();
    const QRgb green = Look::fieldText().rgb();
    QCOMPARE(with, (QList<QRgb>{green, green}));
    // Both pixels must change. A control whose edge is green all the time would pass the
    // comparison above but would not show where the focus is.
    QVERIFY(without.at(0) != with.at(0) && without.at(1) != with.at(1));

    // Tab moves the frame on with the focus.
    QTest::keyClick(widget, Qt::Key_Tab);
    QTRY_VERIFY(!widget->hasFocus());
    QCOMPARE(edge(), without);
}

void MainWindowLookTest::listSelectionGreenOnlyWithFocus()
{
    // Dir1 always has its open folder selected: only the list with the focus shows it green.
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *dir1 = harness.control<QTreeWidget>("Dir1");
    auto *file1 = harness.control<QWidget>("File1");
    // Dir1 is checked without the focus first, which relies on the window starting with the focus
    // on File1.
    QVERIFY(file1->hasFocus());
    QVERIFY(dir1->palette().color(QPalette::Highlight) != Look::fieldText());
    dir1->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(dir1->hasFocus());
    QCOMPARE(dir1->palette().color(QPalette::Highlight), Look::fieldText());
    // The colour has to leave the list that loses the focus as well as reach the one that gains
    // it; otherwise two lists would show a green selection at once.
    QVERIFY(file1->palette().color(QPalette::Highlight) != Look::fieldText());
}

void MainWindowLookTest::accessKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("button"); // empty: the key moves the focus to File1
    QTest::newRow("Datei") << Qt::Key_D << QString();
    QTest::newRow("zippen") << Qt::Key_Z << QStringLiteral("cmdZip");
    QTest::newRow("loeschen") << Qt::Key_L << QStringLiteral("cmdDelete");
    QTest::newRow("umbenennen") << Qt::Key_U << QStringLiteral("cmdRename");
    QTest::newRow("beenden") << Qt::Key_E << QStringLiteral("cmdEnde");
}

// Sends Alt with the row's key to txtKarte, a control that none of the keys belongs to. File1 has
// the focus at the start, so without moving it away first the Alt+D row would pass even if the key
// did nothing.
void MainWindowLookTest::accessKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, button);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    auto *txtKarte = harness.control<QWidget>("txtKarte");
    txtKarte->setFocus();

    if (button.isEmpty()) {
        QTest::keyClick(txtKarte, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), harness.control<QWidget>("File1"));
        return;
    }
    // Nothing is selected, so the actions themselves do nothing.
    QSignalSpy clicked(harness.control<QPushButton>(button.toLatin1().constData()),
                       &QAbstractButton::clicked);
    QTest::keyClick(txtKarte, key, Qt::AltModifier);
    // Qt answers a button's access key with an animated click, which presses the button and
    // releases it a moment later. The signal therefore arrives after keyClick() has returned and
    // has to be waited for.
    QTRY_COMPARE(clicked.count(), 1);
}

void MainWindowLookTest::captionsAndTextsFit()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // This must come before the measuring below, since an empty label would fit at any size.
    harness.window().setVersionText(
        QStringLiteral("Vers. 1.0.2 Ein Werkzeug für Grevmir-Spieler, frei weiterzugeben"));

    // Controls of one kind share one size: the largest at which each caption of the group fits.
    const struct
    {
        QStringList names;
        qreal specified;
    } groups[] = {
        {{"Label1"}, 14.25},
        {{"lblDatei", "Label2", "Label7", "Label3", "Label5", "Label4"}, 14.25},
        {{"lblVersion"}, 9.0},
        {{"cmdZip", "cmdDelete", "cmdRename", "cmdEnde"}, 12.0},
    };
    // The group is handed over as a whole because its shared size is set by its longest caption:
    // if "Zuletzt gezogen:" needs a smaller font, the other five labels of that group must take it
    // too. A caption made longer can thus change the size of its neighbours.
    for (const auto &group : groups) {
        QList<const QWidget *> members;
        for (const QString &name : group.names) {
            const auto *widget = harness.control<QWidget>(name.toLatin1().constData());
            QVERIFY2(widget, qPrintable(name));
            members << widget;
        }
        const QString problem = FontFit::groupProblem(members, group.specified);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // For the fields only the height is checked, because their text depends on the save and may be
    // wider than the field, as longDescriptionShowsFromItsStart() in the summary test shows.
    for (const char *name : {"txtSpiel", "txtKarte", "txtLast", "txtRunde"}) {
        const auto *field = harness.control<QLineEdit>(name);
        QVERIFY2(QFontMetrics(field->font()).height() <= FontFit::textRoom(field).height(), name);
    }
}

void MainWindowLookTest::playerListShowsFourLinesWhole()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    SaveBuilder save;
    save.description = "Vier";
    save.mapId = "NORD01";
    // The names with g, j, p, q and y reach below the line, where a row that is too low would cut
    // them. The first name is long, since a horizontal scroll bar would take height from the rows.
    save.players = {"Aaaaaaaaaaaaaaaaaaaa", "Bgjpqy", "Cgjpqy", "Dgjpqy"};
    QVERIFY(harness.writeSave(QStringLiteral("vier.sav"), save));
    harness.refresh();
    QVERIFY(harness.clickFile(QStringLiteral("vier.sav")));

    auto *list = harness.control<QListWidget>("lstSpieler");
    QCOMPARE(list->count(), 4);
    QVERIFY(!list->verticalScrollBar()->isVisible());
    // QRect::bottom() is the last row of pixels inside the rectangle, so it must be less than the
    // height: in a viewport 84 pixels high, a fourth line ending at 83 is still whole. The control
    // itself has 88 pixels (1320 / 15) for four lines and its border.
    QVERIFY(list->visualItemRect(list->item(3)).bottom() < list->viewport()->height());
}

// Dir1 draws the style's own open and closed folders, pixel for pixel, in the size it draws them.
void MainWindowLookTest::folderPicturesAreTheStyles()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The subfolder is made before openFolder(), so that the tree finds it and the open folder has
    // one closed child to compare.
    QVERIFY(QDir(harness.savesFolder()).mkdir(QStringLiteral("Alte Runden")));
    QVERIFY(harness.window().openFolder(harness.savesFolder()));
    auto *dir1 = harness.control<QTreeWidget>("Dir1");
    QVERIFY(dir1);
    const QTreeWidgetItem *open = dir1->currentItem();
    QVERIFY(open && open->childCount() == 1);
    const int side = dir1->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, dir1);
    // Brings both pictures to the same size and pixel format, so that comparing the images
    // compares what is seen and not how each icon happens to be stored.
    const auto picture = [side](const QIcon &icon) {
        return icon.pixmap(QSize(side, side))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QStyle *style = dir1->style();
    QCOMPARE(picture(open->icon(0)), picture(style->standardIcon(QStyle::SP_DirOpenIcon)));
    // The folder above the open one must show the open picture as well. If the open folder is at
    // the top of the tree and has no parent item, this repeats the check before it.
    QCOMPARE(picture(open->parent() ? open->parent()->icon(0) : open->icon(0)),
             picture(style->standardIcon(QStyle::SP_DirOpenIcon)));
    QCOMPARE(picture(open->child(0)->icon(0)),
             picture(style->standardIcon(QStyle::SP_DirClosedIcon)));
    // Guards the checks above: if the style drew open and closed folders alike, they would pass
    // even with the two icons mixed up.
    QVERIFY(picture(open->icon(0)) != picture(open->child(0)->icon(0)));
}

// Checks the colours twice, first as the palettes state them for every field and label, then as
// pixels of one field and one label. The second part is needed because a style may draw something
// other than what the palette says.
void MainWindowLookTest::coloursOfFieldsAndLabels()
{
    WindowHarness harness;
    QVERIFY(harness.isReady());
    const QColor green(0, 255, 0);
    const QColor black(0, 0, 0);
    for (const char *name : Fields) {
        const QPalette palette = harness.control<QWidget>(name)->palette();
        QCOMPARE(palette.color(QPalette::Base), black);
        QCOMPARE(palette.color(QPalette::Text), green);
        QCOMPARE(palette.color(QPalette::Button), black);
        QCOMPARE(palette.color(QPalette::ButtonText), green);
    }
    for (const char *name : Labels) {
        const auto *label = harness.control<QLabel>(name);
        const QColor expected = QLatin1String(name) == QLatin1String("lblVersion")
                                    ? QColor(128, 128, 128)
                                    : QColor(192, 192, 192);
        QCOMPARE(label->palette().color(QPalette::WindowText), expected);
        // A label that filled its own rectangle would cover the background picture behind its
        // text.
        QVERIFY(!label->autoFillBackground());
    }

    // As drawn: green on black in a field, silver on the background for a label.
    SaveBuilder save;
    save.description = "Gruene Schrift";
    QVERIFY(harness.writeSave(QStringLiteral("farbe.sav"), save));
    harness.refresh();
    QVERIFY(harness.clickFile(QStringLiteral("farbe.sav")));
    const QImage field = harness.control<QWidget>("txtSpiel")->grab().toImage();
    QVERIFY(showsColour(field, green));
    // Six pixels in from the right is beyond the end of this short text and inside the two pixel
    // frame that focusIsPlain() tests. In a field of 201 by 29 pixels the spot is (195, 14). A
    // much longer description could put a letter there.
    QCOMPARE(field.pixelColor(field.width() - 6, field.height() / 2).rgb(), black.rgb());
    // Cut out of the window's picture and not taken from the label alone, because the label fills
    // no background and is to be seen on top of the window's.
    const QImage label =
        harness.window().grab(harness.control<QWidget>("Label2")->geometry()).toImage();
    QVERIFY(showsColour(label, QColor(192, 192, 192)));
}

void MainWindowLookTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    // A field is announced with the caption of the label beside it, and a button with its own
    // caption, both without the ampersand. Dir1 and Drive1 have no label, so their names appear
    // nowhere else in these tables.
    const char *const rows[][2] = {
        {"File1", "Datei:"},
        {"Dir1", "Ordner"},
        {"Drive1", "Laufwerk"},
        {"txtSpiel", "Beschreibung:"},
        {"txtKarte", "Karte:"},
        {"lstSpieler", "Mitspieler:"},
        {"txtLast", "Zuletzt gezogen:"},
        {"txtRunde", "Runde:"},
        {"cmdZip", "Datei zippen"},
        {"cmdDelete", "löschen"},
        {"cmdRename", "umbenennen"},
        {"cmdEnde", "beenden"},
        {"Label2", "Beschreibung:"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

void MainWindowLookTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
        harness.control<QWidget>(name.toLatin1().constData()));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
}

void MainWindowLookTest::escapeAndEndeLeave_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("clickEnde");
    // Escape is sent to controls of different kinds because a widget with the focus gets the key
    // first and could keep it for itself.
    for (const char *name : {"File1", "Dir1", "Drive1", "lstSpieler", "txtSpiel", "cmdZip"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    QTest::newRow("cmdEnde clicked") << QStringLiteral("cmdEnde") << true;
}

void MainWindowLookTest::escapeAndEndeLeave()
{
    QFETCH(QString, focus);
    QFETCH(bool, clickEnde);
    WindowHarness harness;
    QVERIFY(harness.isReady());
    QSignalSpy leave(&harness.window(), &MainWindow::leaveRequested);
    auto *widget = harness.control<QWidget>(focus.toLatin1().constData());
    widget->setFocus();
    if (clickEnde)
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        QTest::keyClick(widget, Qt::Key_Escape);
    // The count is read without waiting, so the request has to be sent while the key or click is
    // being handled. Exactly one is expected: two would mean that the control and the window both
    // answered.
    QCOMPARE(leave.count(), 1);
}

QTEST_MAIN(MainWindowLookTest)
#include "MainWindowLookTest.moc"
