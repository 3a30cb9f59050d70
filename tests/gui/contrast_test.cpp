// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast of the texts a learner reads, measured on the painted pixels: at least 4.5:1 against
// their background, 3:1 for large text (24 pixels, or 19 pixels bold); errors never in green.
#include "examfixture.h"
#include "platform/clock.h"
#include "windows/aboutwindow.h"
#include "windows/updatewindow.h"

#include <QHash>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double ratio(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Painted {
    QRgb background; // the commonest colour of the area
    QRgb text;       // the pixel that stands out from it most
    double contrast;
};

// What `widget` looks like inside its window: the window's pixels over the widget's area.
Painted painted(QWidget* widget) {
    QWidget* window = widget->window();
    const QImage image =
        window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    Painted result{background, background, 1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double r = ratio(it.key(), background);
        if (r > result.contrast)
            result = {background, it.key(), r};
    }
    return result;
}

void expectReadable(QWidget* widget, double least) {
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    const Painted p = painted(widget);
    EXPECT_GE(p.contrast, least) << widget->objectName().toStdString() << ": text #" << std::hex
                                 << (p.text & 0xffffff) << " on #" << (p.background & 0xffffff);
}

bool greenish(QRgb c) {
    return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30;
}

TEST(Contrast, TheExamPageDuringAndAfterAnExamination) {
    ExamFixture f;
    MainWindow& w = f.window();
    w.show();
    f.draw();
    f.clock.advance(100 + 3000);
    for (const char* name : {"labelmin", "labelsec"}) // 27 pixels: large text
        expectReadable(f.label(name), 3.0);
    expectReadable(f.label("pktylabel"), 3.0);
    expectReadable(f.label("readingLabel"), 4.5);
    f.click("startButton");
    f.waitForAnswerTime();
    expectReadable(f.gauge(), 4.5);

    f.przerwij(); // failed
    expectReadable(f.label("Label2"), 4.5);
    expectReadable(f.label("Label4"), 4.5);
    EXPECT_FALSE(greenish(painted(f.label("Label2")).text));

    f.draw();
    f.runExam(); // passed
    expectReadable(f.label("Label2"), 4.5);
}

TEST(Contrast, TheOtherPagesAndWindows) {
    ExamFixture f;
    MainWindow& w = f.window();
    w.show();
    w.AdvSmoothButton31Click(); // the learning page, with the category's label
    expectReadable(f.label("Label1"), 3.0);
    w.statystykibuttonClick();
    expectReadable(f.label("Label3"), 4.5);

    AboutWindow about;
    about.show();
    expectReadable(about.findChild<QPlainTextEdit*>("Memo1")->viewport(), 4.5);

    // No connection is an error: dark red, not green.
    ManualClock clock;
    UpdateWindow update(clock, QStringLiteral("http://127.0.0.1:9"));
    update.show();
    update.UpdateWebBrowserDocumentComplete();
    ASSERT_TRUE(update.label()->text().startsWith("Brak połączenia"));
    expectReadable(update.label(), 4.5);
    EXPECT_FALSE(greenish(painted(update.label()).text));
}

} // namespace
