#include "windows/questionbankwindow.h"

#include "bank/questionbank.h"
#include "catalogue/bankchoice.h"
#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QThread>

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

QuestionBankWindow::QuestionBankWindow(Dialogs& dialogs, QString userFolder, QString banksFolder,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), userFolder_(std::move(userFolder)),
      banksFolder_(std::move(banksFolder)) {
    setObjectName(QStringLiteral("bazaform"));
    setWindowTitle(QStringLiteral("Baza pytań"));
    resize(640, 560);
    // Esc closes the window; an import goes on meanwhile.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    auto* grid = new QGridLayout(this);

    obecnabaza = new QLabel(this);
    obecnabaza->setObjectName(QStringLiteral("obecnabaza"));
    obecnabaza->setWordWrap(true);
    grid->addWidget(obecnabaza, 0, 0, 1, 4);
    bazylista = new QListWidget(this);
    bazylista->setObjectName(QStringLiteral("bazylista"));
    grid->addWidget(bazylista, 1, 0, 1, 4);
    uzyjbutton = button(QStringLiteral("uzyjbutton"), QStringLiteral("Używaj wybranej bazy"), this);
    grid->addWidget(uzyjbutton, 2, 3);

    grid->addWidget(new QLabel(QStringLiteral("Import oficjalnego katalogu pytań (plik .xlsx ze "
                                              "strony Ministerstwa Infrastruktury):"),
                               this),
                    3, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Katalog:"), this), 4, 0);
    katalogpole = new QLineEdit(this);
    katalogpole->setObjectName(QStringLiteral("katalogpole"));
    grid->addWidget(katalogpole, 4, 1, 1, 2);
    katalogbutton = button(QStringLiteral("katalogbutton"), QStringLiteral("Wybierz..."), this);
    grid->addWidget(katalogbutton, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Media:"), this), 5, 0);
    mediapole = new QLineEdit(this);
    mediapole->setObjectName(QStringLiteral("mediapole"));
    grid->addWidget(mediapole, 5, 1);
    mediabutton = button(QStringLiteral("mediabutton"), QStringLiteral("Folder..."), this);
    grid->addWidget(mediabutton, 5, 2);
    mediazipbutton = button(QStringLiteral("mediazipbutton"), QStringLiteral("Plik .zip..."), this);
    grid->addWidget(mediazipbutton, 5, 3);
    importujbutton = button(QStringLiteral("importujbutton"), QStringLiteral("Importuj"), this);
    grid->addWidget(importujbutton, 6, 2);
    anulujbutton = button(QStringLiteral("anulujbutton"), QStringLiteral("Anuluj"), this);
    anulujbutton->setEnabled(false);
    grid->addWidget(anulujbutton, 6, 3);
    importpasek = new QProgressBar(this);
    importpasek->setObjectName(QStringLiteral("importpasek"));
    importpasek->setRange(0, 100);
    importpasek->setValue(0);
    grid->addWidget(importpasek, 7, 0, 1, 4);
    etaplabel = new QLabel(this);
    etaplabel->setObjectName(QStringLiteral("etaplabel"));
    grid->addWidget(etaplabel, 8, 0, 1, 4);
    raporttekst = new QPlainTextEdit(this);
    raporttekst->setObjectName(QStringLiteral("raporttekst"));
    raporttekst->setReadOnly(true);
    grid->addWidget(raporttekst, 9, 0, 1, 4);

    connect(katalogbutton, &QPushButton::clicked, this, guarded([this] { katalogbuttonClick(); }));
    connect(mediabutton, &QPushButton::clicked, this, guarded([this] { mediabuttonClick(); }));
    connect(mediazipbutton, &QPushButton::clicked, this,
            guarded([this] { mediazipbuttonClick(); }));
    connect(importujbutton, &QPushButton::clicked, this,
            guarded([this] { importujbuttonClick(); }));
    connect(anulujbutton, &QPushButton::clicked, this, guarded([this] { anulujbuttonClick(); }));
    connect(uzyjbutton, &QPushButton::clicked, this, guarded([this] { uzyjbuttonClick(); }));
    refresh();
}

QuestionBankWindow::~QuestionBankWindow() {
    // An import still running is stopped, and its half-made folder removed, before we go.
    if (worker_) {
        cancel_ = true;
        worker_->wait();
    }
}

void QuestionBankWindow::refresh() {
    obecnabaza->setText(QStringLiteral("Program korzysta teraz z bazy: %1.")
                            .arg(catalogue::bankInfo(bank::programFolder()).description()));
    const QString remembered = catalogue::rememberedFolder(userFolder_);
    bazylista->clear();
    auto add = [&](const QString& text, const QString& folder) {
        auto* item = new QListWidgetItem(text, bazylista);
        item->setData(Qt::UserRole, folder);
        if (folder == remembered)
            bazylista->setCurrentItem(item);
    };
    add(QStringLiteral("Pytania przykładowe"), QString());
    for (const QString& folder : catalogue::importedFolders(banksFolder_))
        add(catalogue::bankInfo(folder).description(), folder);
}

// The pickers are shown without waiting for them: the chosen path comes back by a signal.
void QuestionBankWindow::katalogbuttonClick() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Katalog pytań"), QString(),
                                   QStringLiteral("Skoroszyt Excel (*.xlsx)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, katalogpole, &QLineEdit::setText);
    dialog->open();
}

void QuestionBankWindow::mediabuttonClick() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Folder z obrazami i filmami"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, mediapole, &QLineEdit::setText);
    dialog->open();
}

void QuestionBankWindow::mediazipbuttonClick() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Archiwum z obrazami i filmami"), QString(),
                                   QStringLiteral("Archiwum zip (*.zip)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, mediapole, &QLineEdit::setText);
    dialog->open();
}

void QuestionBankWindow::importujbuttonClick() {
    if (worker_)
        return;
    if (katalogpole->text().trimmed().isEmpty() || mediapole->text().trimmed().isEmpty()) {
        dialogs_.information(QStringLiteral("Kelvana"),
                             QStringLiteral("Wybierz plik katalogu (.xlsx) oraz folder albo "
                                            "archiwum .zip z obrazami i filmami."));
        return;
    }
    QDir().mkpath(banksFolder_);
    target_ = banksFolder_ + u'/' + QFileInfo(katalogpole->text().trimmed()).completeBaseName() +
              QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    const catalogue::ImportRequest request{katalogpole->text().trimmed(),
                                           mediapole->text().trimmed(), target_,
                                           catalogue::sampleFolder(), 0};
    cancel_ = false;
    cancelled_ = false;
    error_.clear();
    raporttekst->clear();
    importpasek->setValue(0);
    etaplabel->setText(QStringLiteral("Import..."));
    importujbutton->setEnabled(false);
    anulujbutton->setEnabled(true);
    worker_ = QThread::create([this, request] {
        try {
            result_ = catalogue::importCatalogue(
                request,
                [this](const catalogue::ImportProgress& p) {
                    QMetaObject::invokeMethod(
                        this, [this, p] { importProgress(p); }, Qt::QueuedConnection);
                },
                &cancel_);
        } catch (const catalogue::ImportCancelled&) {
            cancelled_ = true;
        } catch (const KelvanaError& e) {
            error_ = e.message();
        } catch (const std::exception& e) {
            error_ = QString::fromLocal8Bit(e.what());
        } catch (...) {
            // Nothing may leave the worker: the program would end.
            error_ = QStringLiteral("Nieoczekiwany błąd importu.");
        }
    });
    // A slot without arguments: the signal's private tag is never bound to a reference.
    connect(worker_, &QThread::finished, this,
            [finished = guarded([this] { importFinished(); })]() mutable { finished(); });
    worker_->start();
}

void QuestionBankWindow::anulujbuttonClick() {
    if (!worker_)
        return;
    cancel_ = true;
    anulujbutton->setEnabled(false);
    etaplabel->setText(QStringLiteral("Przerywanie importu..."));
}

void QuestionBankWindow::importProgress(const catalogue::ImportProgress& progress) {
    if (!worker_ || cancel_)
        return;
    etaplabel->setText(progress.stage);
    if (progress.total > 0)
        importpasek->setValue(int(progress.done * 100 / progress.total));
}

void QuestionBankWindow::importFinished() {
    worker_->deleteLater();
    worker_ = nullptr;
    importujbutton->setEnabled(true);
    anulujbutton->setEnabled(false);
    if (cancelled_) {
        importpasek->setValue(0);
        etaplabel->setText(QStringLiteral("Import przerwany; nic nie zostało zapisane."));
        return;
    }
    if (!error_.isEmpty()) {
        importpasek->setValue(0);
        etaplabel->setText(QStringLiteral("Import nieudany."));
        dialogs_.error(QStringLiteral("Kelvana"), error_);
        return;
    }
    importpasek->setValue(100);
    etaplabel->setText(result_.summary.section(u'\n', 0, 0));
    QFile report(result_.reportPath);
    if (report.open(QIODevice::ReadOnly))
        raporttekst->setPlainText(QString::fromUtf8(report.readAll()));
    refresh();
    for (int i = 0; i < bazylista->count(); ++i)
        if (bazylista->item(i)->data(Qt::UserRole).toString() == target_)
            bazylista->setCurrentRow(i);
}

void QuestionBankWindow::uzyjbuttonClick() {
    const QListWidgetItem* item = bazylista->currentItem();
    if (!item)
        return;
    const QString folder = item->data(Qt::UserRole).toString();
    if (folder == catalogue::rememberedFolder(userFolder_))
        return;
    if (!dialogs_.question(QStringLiteral("Kelvana"),
                           QStringLiteral("Po zmianie bazy te same numery oznaczają inne pytania, "
                                          "dlatego listy pytań do powtórki i ostatnie pytania "
                                          "zostaną wyczyszczone.\nZmienić bazę pytań?")))
        return;
    if (!catalogue::rememberChoice(userFolder_, folder, true)) {
        dialogs_.error(QStringLiteral("Kelvana"),
                       QStringLiteral("Nie można zapisać wyboru bazy w \"%1\".")
                           .arg(catalogue::choiceFile(userFolder_)));
        return;
    }
    dialogs_.information(QStringLiteral("Kelvana"),
                         QStringLiteral("Program użyje wybranej bazy pytań po ponownym "
                                        "uruchomieniu."));
    refresh();
}
