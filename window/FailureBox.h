#pragma once

#include <QString>

class QWidget;

// The program's message boxes, in German whatever the locale.
class FailureBox
{
public:
    // The failure box: the platform's text, one "OK" button, no icon, titled "Grevmir PBM Tool".
    static void show(QWidget *parent, const QString &text);

    // A question with "&Ja" and "&Nein", a question-mark icon, "&Nein" the default. True for Ja.
    static bool ask(QWidget *parent, const QString &title, const QString &text);
};
