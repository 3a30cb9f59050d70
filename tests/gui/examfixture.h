// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole main window with category C chosen and the exam page shown, in virtual time, with
// helpers that run an examination slot by slot.
#include "exam/exampage.h"
#include "exam/examsupport.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "state/examrules.h"
#include "support/shellfixture.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

class ExamFixture : public ShellFixture {
public:
    ExamFixture() {
        for (const char* name : {"testkoniecok.jpg", "testkonieczle.jpg"}) {
            QImage image(48, 36, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPG");
            program.write(QStringLiteral("obrazki_kelvac/") + name, bytes);
        }
        chooseC();
        window().AdvSmoothButton37Click();
    }

    ExamPage& page() { return window().examPage(); }
    ProgramState& state() { return window().state(); }
    ExamSheet& sheet() { return state().sheet; }

    PictureButton* button(const QString& name) { return find<PictureButton>(name); }
    PictureButton* slotButton(int slot) {
        return button(QStringLiteral("AdvSmoothButton%1").arg(41 + slot));
    }
    QPlainTextEdit* box(const QString& name) { return find<QPlainTextEdit>(name); }
    QLabel* label(const QString& name) { return find<QLabel>(name); }
    Timer* timer(const QString& name) { return page().findChild<Timer*>(name); }
    AnswerGauge* gauge() { return find<AnswerGauge>(QStringLiteral("AdvSmoothGauge1")); }
    int numertest() { return page().numertest()->value(); }
    bool visible(const QString& name) { return find<QWidget>(name)->isVisibleTo(&page()); }
    bool enabled(const QString& name) { return find<QWidget>(name)->isEnabled(); }
    QString picture() { return label("ImageTest2")->property("picture").toString(); }
    QString clockText() { return label("labelmin")->text() + ":" + label("labelsec")->text(); }

    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickSlot(int slot) { QTest::mouseClick(slotButton(slot), Qt::LeftButton); }
    void draw() { click(QStringLiteral("nowytest")); }
    // "Przerwij", answered "Tak".
    void przerwij() {
        dialogs.queueAnswer(DialogButton::Yes);
        click(QStringLiteral("koniec"));
    }

    // The answer button of an answer code.
    static QString answerButton(const QString& code) {
        if (code == "T")
            return QStringLiteral("Taktest");
        if (code == "N")
            return QStringLiteral("Nietest");
        return code + QStringLiteral("test");
    }
    static QString wrong(const QString& code) {
        return code == "T" ? "N" : code == "N" ? "T" : code == "A" ? "B" : "A";
    }

    // Lets virtual time run until the answer time of the slot on screen is open; a film that is
    // playing ends.
    void waitForAnswerTime() {
        for (int i = 0; i < 1000 && !enabled(QStringLiteral("NextTestButton")); ++i) {
            if (player.isPlaying())
                player.setPlaying(false); // a film ends as soon as the test waits
            clock.advance(100);
        }
    }
    // Waits for the answer time, gives the answer (none when empty) and leaves with "Dalej";
    // returns after the advance step.
    void passSlot(const QString& code) {
        waitForAnswerTime();
        if (!code.isEmpty())
            click(answerButton(code));
        click(QStringLiteral("NextTestButton"));
        clock.advance(100);
    }
    // Runs the examination to its end, answering each slot right unless it is in `wrongSlots`,
    // left unanswered when it is in `blankSlots`.
    void runExam(const QList<int>& blankSlots = {}, const QList<int>& wrongSlots = {}) {
        while (state().testtrwa) {
            const int slot = state().globalint;
            const QString right = sheet().prawodp[slot];
            passSlot(blankSlots.contains(slot)   ? QString()
                     : wrongSlots.contains(slot) ? wrong(right)
                                                 : right);
        }
    }
    // Question n of the generated bank with the film as its media (answer and points kept).
    void makeFilm(int n) {
        if (n <= 1297)
            setBankLine("0wx.dll", n,
                        QStringLiteral("\"Film %1\",\"%2\",\"film.wmv\",\"%3\"")
                            .arg(n)
                            .arg(n % 2 ? "T" : "N")
                            .arg(n <= 764    ? 3
                                 : n <= 1111 ? 2
                                             : 1));
        else
            setBankLine("02xc.dll", n - 1297,
                        QStringLiteral("\"Film %1\",\"a\",\"b\",\"c\",\"%2\",\"film.wmv\","
                                       "\"%3\"")
                            .arg(n)
                            .arg(QChar(u'A' + ((n - 1297) % 3)))
                            .arg(n <= 1323   ? 3
                                 : n <= 1382 ? 2
                                             : 1));
    }
};
