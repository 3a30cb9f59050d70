// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shellfixture.h"

#include "app/startup.h"
#include "platform/textfile.h"
#include "platform/widgets/picturebutton.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

// Generates a small program folder and drives a main window on it in virtual time. The constructor
// writes the bank files and pictures, while the window is built only at the first call of
// window(), which find() and the helpers using it also go through. Bank files can therefore be
// changed and values stored before the window exists. Later calls return the same window.
int basicPoints(int n) {
    return n <= 764 ? 3 : n <= 1111 ? 2 : 1;
}
// The file's numbers run from 1298 to 1498: 26 questions give three points, 59 give two and 116
// give one.
int specialistPointsC(int n) {
    return n <= 1323 ? 3 : n <= 1382 ? 2 : 1;
}

QByteArray picture(const QColor& color) {
    QImage image(48, 36, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray png(const QColor& color) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList specialistFile(int count, int (*points)(int)) {
    QStringList lines{QStringLiteral("\"naglowek\"")};
    for (int i = 1; i <= count; ++i) {
        // Specialist numbers continue after the 1297 basic ones, so the first row is 1298. Its
        // correct answer is B, since i starts at 1.
        const int n = 1297 + i;
        lines << QStringLiteral("\"Pytanie specjalistyczne %1\",\"odp A %1\",\"odp B %1\",\"odp C "
                                "%1\",\"%2\",\"s.jpg\",\"%3\"")
                     .arg(n)
                     .arg(QChar(u'A' + (i % 3)))
                     .arg(points(n));
    }
    return lines;
}

} // namespace

QString basicText(int n) {
    return QStringLiteral("Pytanie podstawowe %1").arg(n);
}

ShellFixture::ShellFixture() : ServicesFixture(12345) {
    QStringList basic{QStringLiteral("\"naglowek\",\"X\",\"\",\"0\"")};
    for (int n = 1; n <= 1297; ++n)
        basic << QStringLiteral("\"%1\",\"%2\",\"p.jpg\",\"%3\"")
                     .arg(basicText(n), n % 2 ? QStringLiteral("T") : QStringLiteral("N"))
                     .arg(basicPoints(n));
    program.writeLines(QStringLiteral("0wx.dll"), basic);
    program.writeLines(QStringLiteral("02xc.dll"), specialistFile(201, specialistPointsC));
    // These 182 questions are numbered 1298 to 1479: 88 give three points, 51 give two and 43 give
    // one.
    program.writeLines(QStringLiteral("02x.dll"), specialistFile(182, [](int n) {
                           return n <= 1385 ? 3 : n <= 1436 ? 2 : 1;
                       }));
    program.write(QStringLiteral("obrazki_kelvac/filmy/p.jpg"), picture(Qt::darkGreen));
    program.write(QStringLiteral("obrazki_kelvac/filmy/s.jpg"), picture(Qt::darkBlue));
    program.write(QStringLiteral("obrazki_kelvac/filmy/film.wmv"), "not a film");
    program.write(QStringLiteral("obrazki_kelvac/empty.jpg"), picture(Qt::white));
    program.write(QStringLiteral("obrazki_kelvac/empty2.jpg"), picture(Qt::lightGray));
    program.write(QStringLiteral("obrazki_kelvac/redstar.png"), png(Qt::red));
    program.write(QStringLiteral("obrazki_kelvac/greenstar.png"), png(Qt::green));
    program.write(QStringLiteral("obrazki_kelvac/greystar.png"), png(Qt::gray));
}

ShellFixture::~ShellFixture() {
    // The window goes first, while the program folder and the base's clock, dialogs, store and
    // player still exist.
    window_.reset();
}

MainWindow& ShellFixture::window() {
    if (!window_) {
        // The window is built when the splash's second has passed.
        showSplashThen(clock, [this] {
            window_ =
                std::make_unique<MainWindow>(Services{clock, dialogs, userStore, player, random});
        });
        // Advancing the virtual clock by the splash's second runs the callback above, which sets
        // window_. Without it the next line would dereference a null pointer.
        clock.advance(1000);
        window_->resize(1366, 768);
        // All pages at once, as they are a moment after start-up (mainwindow_test checks when
        // they come by themselves).
        if (buildAllPages)
            window_->ensurePages();
    }
    return *window_;
}

void ShellFixture::setBankLine(const QString& file, int line, const QString& text) {
    QStringList lines = TextFile::readLines(program.file(file)).lines;
    lines[line] = text;
    program.writeLines(file, lines);
}

void ShellFixture::store(const QString& section, const QString& key, const QString& value,
                         const QString& file) {
    userStore.writeini(file, section, key, value);
}

QString ShellFixture::stored(const QString& section, const QString& key, const QString& file) {
    // The default "<brak>" lets a test tell a key that was never written from one stored with an
    // empty value.
    return userStore.readini(file, section, key, QStringLiteral("<brak>"));
}

void ShellFixture::chooseC() {
    // find() builds the window if needed. It is then shown before the click, so the mouse event
    // reaches a visible button.
    auto* button = find<PictureButton>(QStringLiteral("AdvSmoothButton26"));
    window().show();
    QTest::mouseClick(button, Qt::LeftButton);
}

void ShellFixture::fillRepetitionList(const QStringList& entries) {
    auto* list = find<QListWidget>(QStringLiteral("dopowtorkilistbox1"));
    // Entries already in the list are removed first, so the list holds exactly those given.
    list->clear();
    list->addItems(entries);
}
