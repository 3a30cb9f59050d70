// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/categorypage.h"

#include "app/mainwindow.h"
#include "bank/numbering.h"
#include "catalogue/bankchoice.h"
#include "platform/artwork.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

struct CategoryRow {
    const char* code;
    const char* button;
    QPoint place;
};

constexpr CategoryRow rows[] = {
    {"A", "AdvSmoothButton24", {232, 173}}, {"B", "AdvSmoothButton25", {301, 372}},
    {"C", "AdvSmoothButton26", {464, 251}}, {"D", "AdvSmoothButton27", {576, 372}},
    {"T", "AdvSmoothButton28", {688, 173}},
};

// The category whose button is shown and enabled: the bank's own in a folder with its own
// numbering, this edition's C in a folder of the original layout; none, and the reason, where
// the folder's numbering cannot be read.
QString offeredCategory(QString* problem) {
    try {
        const bank::Numbering numbering = bank::numbering();
        return numbering.own ? numbering.kategoria : QStringLiteral("C");
    } catch (const KelvanaError& error) {
        *problem = error.message();
        return {};
    }
}

} // namespace

CategoryPage::CategoryPage(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("TabSheet1"));

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setPixmap(artwork::logo());
    logo_->setGeometry(258, 40, 420, 120);
    logo_->setAlignment(Qt::AlignCenter);

    QString problem;
    const QString offered = offeredCategory(&problem);
    for (int i = 0; i < 5; ++i) {
        const CategoryRow& row = rows[i];
        const QString code = QString::fromLatin1(row.code);
        auto* button = new PictureButton(QString::fromLatin1(row.button),
                                         QStringLiteral("Kategoria ") + code, this);
        button->setPicture(artwork::categoryPicture(code[0]));
        button->setFont(look::serif(16, true));
        // The one button shown stands in the middle, where this edition's C stands.
        const QPoint centre = rows[2].place;
        button->setGeometry(QRect(code == offered ? centre : row.place, QSize(157, 150)));
        button->setVisible(code == offered);
        button->setEnabled(code == offered);
        connect(button, &PictureButton::clicked, this,
                guarded([this, code] { categoryClick(code); }));
        buttons_[i] = button;
    }

    Label7 = new QLabel(
        // The sample's note, or where an imported bank's questions come from.
        catalogue::categoryNote(), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(look::serif(13));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignCenter);
    QPalette palette = Label7->palette();
    palette.setColor(QPalette::WindowText, QColor(60, 70, 100));
    Label7->setPalette(palette);
    Label7->setGeometry(118, 560, 700, 48);

    // A folder without a usable bank says why, once the window runs.
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [problem] { ErrorHandler::report(problem); });
}

void CategoryPage::categoryClick(const QString& code) {
    window_.categoryChosen(code);
}

void CategoryPage::showChosen(const QString& code) {
    for (int i = 0; i < 5; ++i)
        buttons_[i]->setEnabled(QString::fromLatin1(rows[i].code) != code);
}
