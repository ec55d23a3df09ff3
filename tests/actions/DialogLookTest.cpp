/*
 * Opens the rename dialog and the zip dialog and compares their window, labels, fields, buttons,
 * fonts and keyboard handling with fixed expectations. Each test slot has a twin ending in _data,
 * and the twins all fill their table through addRows, so a slot runs once per dialog with the
 * names and captions of that row. A slot opens its own dialog through openDialog, finds the
 * controls by object name and lets the dialog go when it returns. No state passes from one slot to
 * the next, so each can run alone.
 */
#include "actions/RenameDialog.h"
#include "actions/ZipDialog.h"
#include "tests/support/FontFit.h"
#include "ui/Look.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace grevmir;

namespace {

// Hands over a dialog already opened for a sample file; the caller owns it. Whatever is not
// "rename" falls through to the zip dialog, so a row with a new kind needs a branch of its own
// here, or it would test ZipDialog under another name.
std::unique_ptr<QDialog> openDialog(const QString &kind)
{
    if (kind == QLatin1String("rename")) {
        auto dialog = std::make_unique<RenameDialog>();
        dialog->openFor(QStringLiteral("Runde 1.sav"));
        return dialog;
    }
    auto dialog = std::make_unique<ZipDialog>(QStringLiteral("."));
    dialog->openFor(QStringLiteral("Runde 1.sav"), QStringLiteral("ABC_Nordland"));
    return dialog;
}

// The caption as the eye reads it, without the mark of the access key: "&neue Datei:" becomes
// "neue Datei:". Taken by value because remove() changes the string in place.
QString shown(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

// Both file dialogs share one layout; each row names one of them.
class DialogLookTest : public QObject
{
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void controls_data();
    void controls();
    void fontsPerGroup_data();
    void fontsPerGroup();
    void keyboard_data();
    void keyboard();

private:
    void addRows();
};

void DialogLookTest::addRows()
{
    // The values streamed into a row must follow the order and types of these columns. The access
    // key travels as an int, and keyboard() casts it back to Qt::Key.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("upperCaption");
    QTest::addColumn<QString>("upperField");
    QTest::addColumn<QString>("lowerCaption");
    QTest::addColumn<QString>("lowerField");
    QTest::addColumn<int>("accessKey");

    // The ampersand in the lower caption and the key at the end of the row belong together: "&neue
    // Datei:" goes with Alt+N, "&ZIP-Archiv:" with Alt+Z. Change both or keyboard() fails.
    QTest::newRow("rename") << "rename"
                            << "frmRename"
                            << "Umbenennen"
                            << "alte Datei:"
                            << "txtOldFile"
                            << "&neue Datei:"
                            << "txtNewFile" << int(Qt::Key_N);
    QTest::newRow("zip") << "zip"
                         << "frmZip"
                         << "Datei zippen"
                         << "SAV-Datei:"
                         << "txtFile"
                         << "&ZIP-Archiv:"
                         << "txtZip" << int(Qt::Key_Z);
}

void DialogLookTest::window_data()
{
    addRows();
}

void DialogLookTest::window()
{
    QFETCH(QString, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    const auto dialog = openDialog(kind);

    QCOMPARE(dialog->objectName(), objectName);
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // geometry() leaves out the window frame, so these numbers hold whatever frame the platform
    // draws. Equal minimum and maximum sizes below keep the user from resizing the dialog.
    QCOMPARE(dialog->geometry(), QRect(342, 362, 310, 144));
    QCOMPARE(dialog->minimumSize(), QSize(310, 144));
    QCOMPARE(dialog->maximumSize(), QSize(310, 144));
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog->autoFillBackground());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0, 0, 0));
}

void DialogLookTest::controls_data()
{
    addRows();
}

void DialogLookTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, upperCaption);
    QFETCH(QString, upperField);
    QFETCH(QString, lowerCaption);
    QFETCH(QString, lowerField);
    const auto dialog = openDialog(kind);

    struct LabelRow
    {
        const char *name;
        QString caption;
        QString buddy;
        QRect geometry;
    };
    const LabelRow labels[] = {
        {"Label2", upperCaption, upperField, QRect(16, 16, 73, 25)},
        {"Label1", lowerCaption, lowerField, QRect(16, 56, 73, 25)},
    };
    for (const LabelRow &row : labels) {
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(row.name));
        QVERIFY2(label, row.name);
        QCOMPARE(label->text(), row.caption);
        QCOMPARE(label->geometry(), row.geometry);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        QCOMPARE(label->font().family(), Look::family());
        QVERIFY(label->font().pointSizeF() <= 14.25);
        // No caption is cut.
        QVERIFY(QFontMetricsF(label->font()).horizontalAdvance(shown(row.caption)) <=
                label->width());
        // The buddy is the widget that the label's access key leads to. It is checked for null
        // first because the next line dereferences it.
        QVERIFY(label->buddy());
        QCOMPARE(label->buddy()->objectName(), row.buddy);
    }

    struct FieldRow
    {
        QString name;
        QString accessibleName;
        bool readOnly;
        QRect geometry;
    };
    // A field takes its accessible name from the caption beside it, colon included but without the
    // ampersand: "&ZIP-Archiv:" gives "ZIP-Archiv:". Only the lower field can be edited.
    const FieldRow fields[] = {
        {upperField, shown(upperCaption), true, QRect(96, 16, 201, 29)},
        {lowerField, shown(lowerCaption), false, QRect(96, 56, 201, 29)},
    };
    for (const FieldRow &row : fields) {
        auto *field = dialog->findChild<QLineEdit *>(row.name);
        QVERIFY2(field, qPrintable(row.name));
        QCOMPARE(field->isReadOnly(), row.readOnly);
        QCOMPARE(field->geometry(), row.geometry);
        QCOMPARE(field->accessibleName(), row.accessibleName);
        QCOMPARE(field->palette().color(QPalette::Base), QColor(0, 0, 0));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(field->font().family(), Look::family());
        QVERIFY(field->font().pointSizeF() <= 14.25);
        // pointSizeF() is -1 for a font set in pixels, so this lower bound also rejects a font
        // that has no point size.
        QVERIFY(field->font().pointSizeF() >= 10.0);
    }

    struct ButtonRow
    {
        const char *name;
        const char *caption;
        QRect geometry;
        bool isDefault;
    };
    // The buttons line up with the rows above: cmdOK starts at 16 like the labels, and cmdCancel
    // ends at 168 + 129 = 297, where the fields end too (96 + 201).
    const ButtonRow buttons[] = {
        {"cmdOK", "&Ok", QRect(16, 104, 129, 25), true},
        {"cmdCancel", "ab&brechen", QRect(168, 104, 129, 25), false},
    };
    for (const ButtonRow &row : buttons) {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(row.name));
        QVERIFY2(button, row.name);
        const QString caption = QString::fromLatin1(row.caption);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), row.geometry);
        QCOMPARE(button->isDefault(), row.isDefault);
        QCOMPARE(button->accessibleName(), shown(caption));
        QCOMPARE(button->font().family(), Look::family());
        QVERIFY(button->font().pointSizeF() <= 12.0);
        QVERIFY(QFontMetricsF(button->font()).horizontalAdvance(shown(caption)) < button->width());
    }
}

void DialogLookTest::fontsPerGroup_data()
{
    addRows();
}

void DialogLookTest::fontsPerGroup()
{
    QFETCH(QString, kind);
    QFETCH(QString, upperField);
    QFETCH(QString, lowerField);
    const auto dialog = openDialog(kind);
    // A name without a widget is left out here, since QVERIFY returns without a value and cannot
    // stand in a lambda that returns a list. The callers therefore compare the number found with
    // the number asked for.
    const auto controls = [&dialog](const QStringList &names) {
        QList<const QWidget *> found;
        for (const QString &name : names) {
            if (const auto *widget = dialog->findChild<QWidget *>(name))
                found << widget;
        }
        return found;
    };

    // The two labels look alike, and so do the two buttons, each caption whole.
    const struct
    {
        QStringList names;
        qreal specified;
    } groups[] = {
        {{"Label2", "Label1"}, 14.25},
        {{"cmdOK", "cmdCancel"}, 12.0},
    };
    for (const auto &group : groups) {
        const QList<const QWidget *> members = controls(group.names);
        QCOMPARE(members.size(), group.names.size());
        const QString problem = FontFit::groupProblem(members, group.specified);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    const QList<const QWidget *> fields = controls({upperField, lowerField});
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields.at(0)->font().pointSizeF(), fields.at(1)->font().pointSizeF());
    for (const QWidget *field : fields) {
        QVERIFY2(QFontMetrics(field->font()).height() <= FontFit::textRoom(field).height(),
                 qPrintable(field->objectName()));
    }
}

void DialogLookTest::keyboard_data()
{
    addRows();
}

void DialogLookTest::keyboard()
{
    QFETCH(QString, kind);
    QFETCH(QString, upperField);
    QFETCH(QString, lowerField);
    QFETCH(int, accessKey);
    const auto dialog = openDialog(kind);
    // Without an active window QApplication::focusWidget() is null, and the lines below
    // dereference it.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

    // The editable field has the focus, and Tab walks the order of the window.
    const QStringList order = {lowerField, QStringLiteral("cmdOK"), QStringLiteral("cmdCancel"),
                               upperField, lowerField};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // Four presses for five names: from the lower field to cmdOK, cmdCancel, the upper field and
    // back. Ending where it began shows that the order is a ring, and that the read-only field is
    // a stop in it.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
    }

    // The access key of Label1 leads to the editable field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus has to be away from the field before the access key is tried, or the check after
    // it would pass even if the key did nothing.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(accessKey), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), lowerField);

    // Escape is cancel: the dialog hides.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Hidden, not destroyed: the unique_ptr still owns the dialog, so it can be asked here.
    QVERIFY(!dialog->isVisible());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DialogLookTest)
#include "DialogLookTest.moc"
