// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/helpwindow.h"

#include <QShortcut>

#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/edition.h"
#include "windows/windowart.h"

#include <QPlainTextEdit>
#include <QTextDocument>

// Shows the exam rules and the keys as read-only text in a small tool window of fixed size. The
// text is put together once, in the constructor: lines() first, then keyLines(), joined with line
// breaks, so a change in either list shows only in a newly made window. OK and Esc both end in
// close(), which hides the window without destroying it, so the same object can be shown again.
// The window's colour comes from its palette and the text box's from its style sheet.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("helpform"));
    setWindowTitle(edition::title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(442, 396);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::skyBlue);
    setPalette(palette);

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(8, 8, 425, 305);
    memo1_->setFont(look::sans(11));
    memo1_->setReadOnly(true);
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line is broken inside, so no text runs out of the box sideways.
    memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo1_->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: white; color: rgb(20, 30, 60);"
        " border: 1px solid rgb(110, 145, 190); border-radius: 4px; padding: 1px; }"));
    memo1_->document()->setDocumentMargin(3);
    memo1_->setPlainText((lines() + keyLines()).join(QLatin1Char('\n')));

    ok_ = new PictureButton(QStringLiteral("AdvSmoothButton1"), QStringLiteral("OK"), this);
    ok_->setGeometry(160, 335, 120, 35);
    ok_->setColor(look::skyBlue);
    connect(ok_, &PictureButton::clicked, this, guarded([this] { close(); }));
    // Esc closes the window, as OK does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    windowart::centreOnScreen(this);
}

// The first entry is empty and makes the blank line between the rules and the keys. Apart from Esc
// for this window, the keys are not bound here, so this text has to be kept in step with the pages
// by hand.
QStringList HelpWindow::keyLines() {
    return {
        QString(),
        QStringLiteral("Klawiatura:"),
        QStringLiteral("- Tab i Shift+Tab przechodzą między przyciskami, Spacja lub Enter "
                       "naciska wybrany przycisk."),
        QStringLiteral("- T i N odpowiadają TAK i NIE, A, B i C wybierają odpowiedź."),
        QStringLiteral("- W nauce Enter sprawdza odpowiedź (SPRAWDŹ), strzałki w lewo i w prawo "
                       "przechodzą do poprzedniego i następnego pytania, a klawisz menu otwiera "
                       "menu listy pytań do powtórki."),
        QStringLiteral("- Na egzaminie Enter przechodzi dalej (Dalej)."),
        QStringLiteral("- Esc zamyka okna pomocnicze."),
    };
}

// One sentence may run over several entries, each of which becomes a line of its own in the box,
// so an entry must not be moved or dropped alone. The figures are plain text, tied to no constant:
// 20 and 12 questions make 32 in all, and a pass at 68 of 74 points leaves room to lose 6.
QStringList HelpWindow::lines() {
    return {
        QStringLiteral("Zasady nowego egzaminu:"),
        QString(),
        QStringLiteral(
            "- Pytania są podzielone na PODSTAWOWE - wspólne dla wszystkich kategorii oraz "),
        QStringLiteral("SPECJALISTYCZNE dla danej kategorii."),
        QStringLiteral("- Na pytania PODSTAWOWE odpowiadamy \"TAK\" albo \"NIE\""),
        QStringLiteral("- W pytaniach specjalistycznych wybieramy jedną z odpowiedzi A, B lub C."),
        QStringLiteral("- W każdym pytaniu tylko jedna odpowiedź jest prawidłowa."),
        QStringLiteral("- Podczas testu losowane jest 20 pytań PODSTAWOWYCH oraz 12 pytań "),
        QStringLiteral("specjalistycznych."),
        QStringLiteral(
            "- W pytaniach PODSTAWOWYCH masz 20 sekund na przeczytanie pytania, po czym "),
        QStringLiteral("pojawi się filmik, zdjęcie lub obrazek do pytania. Od tego momentu masz 15 "
                       "sekund na "),
        QStringLiteral("odpowiedź."),
        QStringLiteral("- W pytaniach SPECJALISTYCZNYCH masz 50 sekund na przeczytanie pytania i "),
        QStringLiteral("udzielenie odpowiedzi."),
        QStringLiteral("- Nie można wracać do wcześniejszych pytań."),
        QStringLiteral(
            "- Do pytań przypisana jest waga punktowa zależna od znaczenia pytania dla "),
        QStringLiteral("bezpieczeństwa ruchu drogowego. Pytania mają 1, 2 lub 3 punkty."),
        QStringLiteral(
            "- W teście można uzyskać maksymalnie 74 punkty. Wynik pozytywny uzyskuje się po "),
        QStringLiteral("zdobyciu minimum 68 punktów."),
    };
}
