#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace grevmir {

// The program's message boxes, in German whatever the locale, each wide enough for a window
// manager to show its title whole. They only show and ask: the actions and the window word their
// texts (FailureText), which show as plain text, never as markup.
class FailureBox
{
public:
    // The failure box: the text, one "OK" button, no icon, titled "Grevmir PBM Tool".
    static void show(QWidget *parent, const QString &text);
    // The failure box for a report of several lines, one for each file that failed: its first
    // lines, as many as the screen holds and at most ten, a long name in them cut in its middle,
    // then how many more there are (moreLinesText); the box's details hold every line whole.
    static void showReport(QWidget *parent, const QStringList &lines);
    // "… und 1.000 weitere"
    static QString moreLinesText(qsizetype count);

    // What becomes of new files whose names the folder has already.
    enum class TakenAnswer {
        Replace,  // the old ones go to the trash
        KeepBoth, // the new ones come in under names of their own
        Skip,     // the folder stays as it is
    };
    // The question with "&Ersetzen", "&Beide behalten" and "&Überspringen", a question-mark icon,
    // "&Überspringen" the default and Escape's answer.
    static TakenAnswer askTaken(QWidget *parent, const QString &text);

    // A question with "&Ja" and "&Nein", a question-mark icon, preferred the default and "&Nein"
    // Escape's answer. True for Ja.
    enum class Answer { Yes, No };
    static bool ask(QWidget *parent, const QString &title, const QString &text,
                    Answer preferred = Answer::No);
};

} // namespace grevmir
