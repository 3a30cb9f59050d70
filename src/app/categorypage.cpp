#include "app/categorypage.h"

#include "app/mainwindow.h"
#include "catalogue/bankchoice.h"
#include "exam/exampage.h"
#include "learn/learnpage.h"
#include "platform/artwork.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/userstore.h"

#include <QLabel>
#include <QPainter>

namespace {

struct CategoryRow {
    const char* code;
    const char* button;
    QPoint place;
    bool offered; // shown and enabled in this edition
};

constexpr CategoryRow rows[] = {
    {"A", "AdvSmoothButton24", {232, 173}, false}, {"B", "AdvSmoothButton25", {301, 372}, false},
    {"C", "AdvSmoothButton26", {464, 251}, true},  {"D", "AdvSmoothButton27", {576, 372}, false},
    {"T", "AdvSmoothButton28", {688, 173}, false},
};

} // namespace

CategoryPage::CategoryPage(MainWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("TabSheet1"));

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setPixmap(artwork::logo());
    logo_->setGeometry(258, 40, 420, 120);
    logo_->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < 5; ++i) {
        const CategoryRow& row = rows[i];
        const QString code = QString::fromLatin1(row.code);
        auto* button = new PictureButton(QString::fromLatin1(row.button),
                                         QStringLiteral("Kategoria ") + code, this);
        button->setPicture(artwork::categoryPicture(code[0]));
        button->setFont(look::serif(16, true));
        button->setGeometry(QRect(row.place, QSize(157, 150)));
        button->setVisible(row.offered);
        button->setEnabled(row.offered);
        connect(button, &PictureButton::clicked, this,
                guarded([this, code] { chooseCategory(code); }));
        buttons_[i] = button;
    }

    Label7 = new QLabel(
        // The sample's note, or where an imported bank's questions come from.
        catalogue::categoryNote(),
        this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(look::serif(13));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignCenter);
    QPalette palette = Label7->palette();
    palette.setColor(QPalette::WindowText, QColor(60, 70, 100));
    Label7->setPalette(palette);
    Label7->setGeometry(118, 560, 700, 48);
}


void CategoryPage::chooseCategory(const QString& code) {
    ProgramState& state = window_.state();
    LearnPage& learn = window_.learnPage();
    ExamPage& exam = window_.examPage();
    UserStore& store = window_.services().store;

    state.kategoria = code;                                         // 1
    window_.showPage(Page::Learn);                                  // 2
    for (int i = 0; i < 5; ++i)                                     // 3
        buttons_[i]->setEnabled(QString::fromLatin1(rows[i].code) != code);
    exam.clearPointsLabel();                                        // 4
    window_.setWindowTitle(QStringLiteral("Kelvana 2013 - Zanbor - Kategoria ") + code); // 5
    window_.showLeftMenu();                                         // 6
    learn.loadRepetitionList(store.readRepetition(code).value_or(QStringList())); // 7
    const QString stored = store.readini(UserStore::statsFile(code), QStringLiteral("last"),
                                         QStringLiteral("pytanie"), QStringLiteral("1"));
    try {                                                           // 8
        state.pytanie = StrToInt(stored);
    } catch (const ConvertError&) {
        state.pytanie = 1;
    }
    learn.setNumberText(QString::number(state.pytanie));            // 9
    learn.clearTexts();                                             // 10
    learn.resetAnswerButtons();                                     // 11
    learn.clearAnswerLabel();                                       // 12
    state.canadd = false;                                           // 13
    window_.highlight(window_.menuButton(0));                       // 14
    learn.showCategoryLabel(QStringLiteral("kategoria ") + code);   // 15
    learn.showPicturePanel();                                       // 16
    learn.setNumber(state.pytanie);                                 // 17
    exam.gwiazdki();                                                // 18
}
