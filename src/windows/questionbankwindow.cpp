// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/questionbankwindow.h"

#include "bank/questionbank.h"
#include "catalogue/bankchoice.h"
#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "catalogue/placement.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "state/edition.h"

#include <QComboBox>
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

// Lets the learner see, choose, remove and import question banks. The constructor lays out the
// widgets, and refresh() fills the list from the folders on disk and the remembered choice. An
// import is prepared on the window's thread and runs in a worker thread; its progress and its end
// come back as queued calls to importProgress() and importFinished(). A set worker_ marks a
// running import, cancel_ carries the wish to stop to the worker, and the worker's result fields
// are read only after it has finished. A changed choice is only written down, so the bank in use
// and the remembered one can differ until the program restarts.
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
    usunbutton = button(QStringLiteral("usunbutton"), QStringLiteral("Usuń wybraną bazę"), this);
    grid->addWidget(usunbutton, 2, 2);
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
    auto* kategorialabel = new QLabel(QStringLiteral("Kategoria:"), this);
    grid->addWidget(kategorialabel, 6, 0);
    kategoriabox = new QComboBox(this);
    kategoriabox->setObjectName(QStringLiteral("kategoriabox"));
    for (const QString& k : catalogue::categories())
        kategoriabox->addItem(QStringLiteral("Kategoria %1").arg(k), k);
    // "C" has to be among the categories: for a missing one indexOf gives -1, which would leave
    // nothing selected and an empty category code for the import.
    kategoriabox->setCurrentIndex(int(catalogue::categories().indexOf(QStringLiteral("C"))));
    kategorialabel->setBuddy(kategoriabox);
    grid->addWidget(kategoriabox, 6, 1);
    auto* jezyklabel = new QLabel(QStringLiteral("Język pytań:"), this);
    grid->addWidget(jezyklabel, 7, 0);
    // The item data holds the language code, which the import uses three times: to find the
    // language, to look for earlier imports and to name the new folder. The first entry added
    // becomes the selected one.
    jezykbox = new QComboBox(this);
    jezykbox->setObjectName(QStringLiteral("jezykbox"));
    // Each language by its own name, as a learner of it looks for it.
    jezykbox->addItem(QStringLiteral("polski"), QStringLiteral("pl"));
    jezykbox->addItem(QStringLiteral("English"), QStringLiteral("en"));
    jezykbox->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    jezykbox->addItem(QStringLiteral("українська"), QStringLiteral("uk"));
    jezyklabel->setBuddy(jezykbox);
    grid->addWidget(jezykbox, 7, 1);
    importujbutton = button(QStringLiteral("importujbutton"), QStringLiteral("Importuj"), this);
    grid->addWidget(importujbutton, 7, 2);
    anulujbutton = button(QStringLiteral("anulujbutton"), QStringLiteral("Anuluj"), this);
    anulujbutton->setEnabled(false);
    grid->addWidget(anulujbutton, 7, 3);
    importpasek = new QProgressBar(this);
    importpasek->setObjectName(QStringLiteral("importpasek"));
    importpasek->setRange(0, 100);
    importpasek->setValue(0);
    grid->addWidget(importpasek, 8, 0, 1, 4);
    etaplabel = new QLabel(this);
    etaplabel->setObjectName(QStringLiteral("etaplabel"));
    etaplabel->setWordWrap(true);
    grid->addWidget(etaplabel, 9, 0, 1, 4);
    raporttekst = new QPlainTextEdit(this);
    raporttekst->setObjectName(QStringLiteral("raporttekst"));
    raporttekst->setReadOnly(true);
    grid->addWidget(raporttekst, 10, 0, 1, 4);

    connect(katalogbutton, &QPushButton::clicked, this, guarded([this] { katalogbuttonClick(); }));
    connect(mediabutton, &QPushButton::clicked, this, guarded([this] { mediabuttonClick(); }));
    connect(mediazipbutton, &QPushButton::clicked, this,
            guarded([this] { mediazipbuttonClick(); }));
    connect(importujbutton, &QPushButton::clicked, this,
            guarded([this] { importujbuttonClick(); }));
    connect(anulujbutton, &QPushButton::clicked, this, guarded([this] { anulujbuttonClick(); }));
    connect(uzyjbutton, &QPushButton::clicked, this, guarded([this] { uzyjbuttonClick(); }));
    connect(usunbutton, &QPushButton::clicked, this, guarded([this] { usunbuttonClick(); }));
    // Comes last, as it fills the label and the list made above.
    refresh();
}

QuestionBankWindow::~QuestionBankWindow() {
    // An import still running is stopped, and its half-made folder removed, before we go.
    if (worker_) {
        cancel_ = true;
        // The worker writes into fields of this object, so the window must not go before the
        // thread has ended. Progress calls still in the queue have this window as their receiver
        // and are dropped with it.
        worker_->wait();
    }
}

// Rebuilds the label and the list from scratch. The label names the bank the program runs on,
// while the selected row is the remembered choice, which takes effect at the next start.
void QuestionBankWindow::refresh() {
    obecnabaza->setText(QStringLiteral("Program korzysta teraz z bazy: %1.")
                            .arg(catalogue::bankInfo(bank::programFolder()).description()));
    const QString remembered = catalogue::rememberedFolder(userFolder_);
    bazylista->clear();
    // Each row keeps its folder as item data, and the other methods go by that, not by the text.
    // Paths are compared as strings, so the remembered folder must be spelled as in the list;
    // without a match no row is selected.
    auto add = [&](const QString& text, const QString& folder) {
        auto* item = new QListWidgetItem(text, bazylista);
        item->setData(Qt::UserRole, folder);
        if (folder == remembered)
            bazylista->setCurrentItem(item);
    };
    // An empty folder stands for the built-in sample questions. usunbuttonClick() knows this row
    // by it, and an empty remembered folder selects it.
    add(QStringLiteral("Pytania przykładowe"), QString());
    for (const QString& folder : catalogue::importedFolders(banksFolder_))
        add(catalogue::bankInfo(folder).description(), folder);
}

// The pickers are shown without waiting for them: the chosen path comes back by a signal. They
// open in the home folder (the program folder is no place for the learner's downloads).
void QuestionBankWindow::katalogbuttonClick() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Katalog pytań"), QDir::homePath(),
                                   QStringLiteral("Skoroszyt Excel (*.xlsx)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The signal comes only when a file is accepted, so closing the picker leaves the typed or
    // earlier path as it was.
    connect(dialog, &QFileDialog::fileSelected, katalogpole, &QLineEdit::setText);
    dialog->open();
}

void QuestionBankWindow::mediabuttonClick() {
    auto* dialog =
        new QFileDialog(this, QStringLiteral("Folder z obrazami i filmami"), QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, mediapole, &QLineEdit::setText);
    dialog->open();
}

// Writes to the same field as the folder picker, so the later pick wins. The import gets a single
// media path, whether it is a folder or an archive.
void QuestionBankWindow::mediazipbuttonClick() {
    auto* dialog = new QFileDialog(this, QStringLiteral("Archiwum z obrazami i filmami"),
                                   QDir::homePath(), QStringLiteral("Archiwum zip (*.zip)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, mediapole, &QLineEdit::setText);
    dialog->open();
}

// Checks the input, settles whether an earlier import is to be replaced, then starts the worker.
// Every return before the start leaves the buttons as they were, since they are switched only once
// nothing more can be refused.
void QuestionBankWindow::importujbuttonClick() {
    // One import at a time: the target, the folder to replace and the result are single fields
    // that a second run would overwrite.
    if (worker_)
        return;
    if (katalogpole->text().trimmed().isEmpty() || mediapole->text().trimmed().isEmpty()) {
        dialogs_.information(edition::title,
                             QStringLiteral("Wybierz plik katalogu (.xlsx) oraz folder albo "
                                            "archiwum .zip z obrazami i filmami."));
        return;
    }
    const QString kategoria = kategoriabox->currentData().toString();
    const QString jezyk = jezykbox->currentData().toString();
    // Polish is the value that stays if the lookup writes none, as its result is not looked at.
    catalogue::Language language = catalogue::Language::Pl;
    catalogue::languageFromCode(jezyk, &language);
    const QString workbook = katalogpole->text().trimmed();

    // The same workbook (by content) imported with the same choices before: replace it?
    replaced_.clear();
    // Content, category and language must all agree, so a renamed copy of the workbook still
    // matches, while the same workbook in another language counts as a different bank.
    const QStringList same =
        catalogue::sameImports(banksFolder_, catalogue::fileDigest(workbook), kategoria, jezyk);
    if (!same.isEmpty()) {
        const catalogue::BankInfo earlier = catalogue::bankInfo(same.first());
        // Canonical paths are compared, so links or dots in one spelling do not hide that both are
        // the same folder. The bank in use cannot be replaced, because importFinished() would
        // delete the folder the program is reading from.
        if (QDir(earlier.folder).canonicalPath() == QDir(bank::programFolder()).canonicalPath()) {
            dialogs_.information(
                edition::title,
                QStringLiteral("Ten katalog jest już zaimportowany z tymi samymi ustawieniami "
                               "(%1) i program właśnie z niego korzysta. Aby zaimportować go "
                               "ponownie, wybierz najpierw inną bazę i uruchom program ponownie.")
                    .arg(earlier.description()));
            return;
        }
        if (!dialogs_.question(edition::title,
                               QStringLiteral("Ten katalog jest już zaimportowany z tymi samymi "
                                              "ustawieniami: %1.\rZaimportować go ponownie i "
                                              "zastąpić tamten import nowym?")
                                   .arg(earlier.description())))
            return;
        // Only noted here. The old folder is removed in importFinished() after the new import has
        // succeeded, so a cancelled or failed one leaves the earlier bank in place.
        replaced_ = earlier.folder;
    }

    QDir().mkpath(banksFolder_);
    // A workbook baza.xlsx with category C and Polish gives baza-C-pl followed by the date and the
    // time to the second.
    const QString name = banksFolder_ + u'/' + QFileInfo(workbook).completeBaseName() + u'-' +
                         kategoria + u'-' + jezyk +
                         QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    target_ = name;
    // If that name is taken, -2 is added to it, then -3 and so on, always to the original name.
    // The field also serves importFinished(), which finds the new row by it.
    for (int k = 2; QFileInfo::exists(target_); ++k)
        target_ = name + u'-' + QString::number(k);
    catalogue::ImportRequest request{workbook, mediapole->text().trimmed(), target_,
                                     catalogue::sampleFolder(), 0};
    request.kategoria = kategoria;
    request.language = language;
    // The outcome of the last run is wiped before the thread starts: importFinished() looks at
    // these fields, and an old error text would make a good import look failed.
    cancel_ = false;
    cancelled_ = false;
    error_.clear();
    raporttekst->clear();
    importpasek->setValue(0);
    etaplabel->setText(QStringLiteral("Import..."));
    // The category and the language are locked for the run. The path fields stay open, as the
    // request already holds its own copies of them.
    importujbutton->setEnabled(false);
    kategoriabox->setEnabled(false);
    jezykbox->setEnabled(false);
    anulujbutton->setEnabled(true);
    // The body runs in the worker thread and must not touch widgets. The request is captured by
    // value because this method returns while the import is still running.
    worker_ = QThread::create([this, request] {
        try {
            result_ = catalogue::importCatalogue(
                request,
                [this](const catalogue::ImportProgress& p) {
                    // Widgets may be used only from the window's thread, so each report is copied
                    // into a queued call instead of being shown from here.
                    QMetaObject::invokeMethod(
                        this, [this, p] { importProgress(p); }, Qt::QueuedConnection);
                },
                &cancel_);
        } catch (const catalogue::ImportCancelled&) {
            // Kept apart from the errors and caught before them, so that a cancelled import ends
            // without an error box.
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
    // Started after the connection is made, so that even an import that ends at once is noticed.
    worker_->start();
}

void QuestionBankWindow::anulujbuttonClick() {
    if (!worker_)
        return;
    // Only a request: the thread goes on until the import notices it, and importFinished() then
    // frees the buttons. If the import completes before noticing, cancelled_ stays false and the
    // result is handled as a normal success.
    cancel_ = true;
    anulujbutton->setEnabled(false);
    etaplabel->setText(QStringLiteral("Przerywanie importu..."));
}

void QuestionBankWindow::importProgress(const catalogue::ImportProgress& progress) {
    // Reports already queued when the learner cancels still arrive, and must not overwrite the
    // message about stopping.
    if (!worker_ || cancel_)
        return;
    etaplabel->setText(progress.stage);
    // Without a known total the bar stays where it is, which also avoids dividing by zero.
    // Multiplying first keeps the fraction: 3 of 8 gives 300 / 8, shown as 37.
    if (progress.total > 0)
        importpasek->setValue(int(progress.done * 100 / progress.total));
}

// Runs in the window's thread once the worker has ended. Cancelling is looked at first, then an
// error; only when there was neither does result_ belong to this run.
void QuestionBankWindow::importFinished() {
    worker_->deleteLater();
    // Cleared before any message is shown, since the other methods take a set pointer to mean that
    // an import is running.
    worker_ = nullptr;
    importujbutton->setEnabled(true);
    kategoriabox->setEnabled(true);
    jezykbox->setEnabled(true);
    anulujbutton->setEnabled(false);
    if (cancelled_) {
        importpasek->setValue(0);
        etaplabel->setText(QStringLiteral("Import przerwany; nic nie zostało zapisane."));
        return;
    }
    if (!error_.isEmpty()) {
        importpasek->setValue(0);
        etaplabel->setText(QStringLiteral("Import nieudany."));
        dialogs_.error(edition::title, error_);
        return;
    }
    importpasek->setValue(100);
    // A summary of two lines and a path keeps the two lines; one of a single line would show
    // nothing.
    etaplabel->setText(result_.summary.section(u'\n', 0, -2)); // all but the report's path
    QFile report(result_.reportPath);
    // A report that cannot be opened only leaves the text box empty; the import still counts as
    // done.
    if (report.open(QIODevice::ReadOnly))
        raporttekst->setPlainText(QString::fromUtf8(report.readAll()));
    // The earlier import of the same workbook and choices goes; the choice follows to the new
    // one, whose numbering is the same.
    if (!replaced_.isEmpty()) {
        // The choice is moved before the old folder is deleted, so it does not point at a folder
        // that is gone. The stored clearing mark is passed on unchanged: with the same numbering
        // the replacement gives no new reason to clear the learner's lists.
        if (catalogue::rememberedFolder(userFolder_) == replaced_)
            catalogue::rememberChoice(userFolder_, target_,
                                      catalogue::rememberedClear(userFolder_));
        if (!catalogue::removeBank(replaced_))
            dialogs_.error(
                edition::title,
                QStringLiteral("Nie można usunąć poprzedniego importu \"%1\".").arg(replaced_));
        replaced_.clear();
    }
    refresh();
    // refresh() has selected the remembered bank; the new one is selected instead, ready for the
    // button that puts a bank to use.
    for (int i = 0; i < bazylista->count(); ++i)
        if (bazylista->item(i)->data(Qt::UserRole).toString() == target_)
            bazylista->setCurrentRow(i);
}

void QuestionBankWindow::uzyjbuttonClick() {
    const QListWidgetItem* item = bazylista->currentItem();
    if (!item)
        return;
    const QString folder = item->data(Qt::UserRole).toString();
    // Compared with the remembered choice, not with the bank in use, so choosing the same bank
    // twice neither asks nor marks the lists for clearing again.
    if (folder == catalogue::rememberedFolder(userFolder_))
        return;
    if (!dialogs_.question(edition::title,
                           QStringLiteral("Po zmianie bazy te same numery oznaczają inne pytania, "
                                          "dlatego listy pytań do powtórki i ostatnie pytania "
                                          "zostaną wyczyszczone.\nZmienić bazę pytań?")))
        return;
    // The last argument marks the lists for clearing, as the question has just announced. Nothing
    // changes in the running program, which keeps its bank until it is restarted.
    if (!catalogue::rememberChoice(userFolder_, folder, true)) {
        dialogs_.error(edition::title, QStringLiteral("Nie można zapisać wyboru bazy w \"%1\".")
                                           .arg(catalogue::choiceFile(userFolder_)));
        return;
    }
    dialogs_.information(edition::title,
                         QStringLiteral("Program użyje wybranej bazy pytań po ponownym "
                                        "uruchomieniu."));
    refresh();
}

void QuestionBankWindow::usunbuttonClick() {
    const QListWidgetItem* item = bazylista->currentItem();
    // Removal also waits for a running import, which may be about to replace one of the listed
    // folders.
    if (!item || worker_)
        return;
    // A copy of the path, as refresh() deletes the list items at the end.
    const QString folder = item->data(Qt::UserRole).toString();
    if (folder.isEmpty()) {
        dialogs_.information(edition::title,
                             QStringLiteral("Pytań przykładowych nie można usunąć: są częścią "
                                            "programu."));
        return;
    }
    const bool running =
        QDir(folder).canonicalPath() == QDir(bank::programFolder()).canonicalPath();
    // Two banks are protected: the one being read now and the one to be opened at the next start.
    // They differ between a change of choice and the restart, and each has its own message.
    if (running || folder == catalogue::rememberedFolder(userFolder_)) {
        dialogs_.information(edition::title,
                             running ? QStringLiteral("Tej bazy nie można usunąć: program właśnie "
                                                      "z niej korzysta.")
                                     : QStringLiteral("Tej bazy nie można usunąć: program użyje "
                                                      "jej po ponownym uruchomieniu. Wybierz "
                                                      "najpierw inną bazę."));
        return;
    }
    const catalogue::BankInfo info = catalogue::bankInfo(folder);
    // Shown with one decimal: 1572864 bytes give 1.5.
    const double megabytes = double(catalogue::folderSize(folder)) / (1024.0 * 1024.0);
    if (!dialogs_.question(edition::title,
                           QStringLiteral("Usunąć bazę pytań „%1”? Zajmuje %2 MB na dysku.")
                               .arg(info.description())
                               .arg(megabytes, 0, 'f', 1)))
        return;
    if (!catalogue::removeBank(folder))
        dialogs_.error(edition::title,
                       QStringLiteral("Nie można usunąć folderu \"%1\".").arg(folder));
    // Done after a failed removal too, so that the list shows what is really on the disk.
    refresh();
}
