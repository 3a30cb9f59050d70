// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/importer.h"

#include "catalogue/bankwriter.h"
#include "catalogue/buildfolder.h"
#include "catalogue/catalogue.h"
#include "catalogue/folderfiles.h"
#include "catalogue/importerror.h"
#include "catalogue/mediafiles.h"
#include "catalogue/mediasource.h"
#include "catalogue/picturefit.h"
#include "catalogue/placement.h"
#include "catalogue/workbook.h"
#include "catalogue/workerpool.h"

#include "platform/errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace catalogue {
namespace {

// Turns a question workbook and its media into a new program folder. importCatalogue checks the
// request, reads and places the questions, maps their media names to files, and then fills a
// hidden build folder beside the target that is renamed into place last. During the media step the
// calling thread copies films and feeds a pool that fits pictures; the two sides share the stop
// flag, the done counter and the list of failures. Errors and cancelling leave by exception, so
// the cleaning up rests on destructors and on the order in which the locals are declared.
const QString mediaFolder = QStringLiteral("obrazki_kelvac");
const QString filmFolder = QStringLiteral("obrazki_kelvac/filmy");

// Leaves importCatalogue by exception, which lets the destructors stop the pool and remove the
// build folder. The message is complete before the throw, so an errno text in it still belongs to
// the call that failed.
[[noreturn]] void fail(const QString& message) {
    throw ImportError(message);
}

QString name(const QString& path) {
    return QFileInfo(path).fileName();
}

// A null pointer means that the caller offers no way to cancel. This runs only on the calling
// thread, between steps; the pool's tasks look at the stop flag instead.
void checkCancel(const std::atomic<bool>* cancel) {
    if (cancel && cancel->load())
        throw ImportCancelled();
}

} // namespace

QString fileDigest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the device to its end and gives false if it cannot. An empty result therefore
    // means failure and not an empty file, whose digest still has 64 digits.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

ImportResult importCatalogue(const ImportRequest& request,
                             const std::function<void(const ImportProgress&)>& progress,
                             const std::atomic<bool>* cancel) {
    // The callback may be left empty, and calling an empty std::function would throw, hence the
    // test.
    auto report = [&](const QString& stage, qint64 done, qint64 total) {
        if (progress)
            progress({stage, done, total});
    };

    // What is asked for, checked before anything is written.
    if (!categories().contains(request.kategoria))
        fail(QStringLiteral("Nieznana kategoria „%1”; program zna kategorie %2.")
                 .arg(request.kategoria, categories().join(QStringLiteral(", "))));
    const QFileInfo workbookInfo(request.workbook);
    if (!workbookInfo.isFile())
        fail(QStringLiteral("Nie ma pliku katalogu \"%1\".").arg(request.workbook));
    // Tested on the size alone, before readAll brings the whole file into memory.
    if (workbookInfo.size() > xmlPartLimit)
        fail(QStringLiteral("Plik \"%1\" jest zbyt duży jak na katalog pytań.")
                 .arg(request.workbook));
    const QString target = QFileInfo(request.target).absoluteFilePath();
    const QFileInfo targetInfo(target);
    // Hidden and system entries count too. Without them a folder holding just a dot file would
    // pass here and fail at the rmdir near the end, after all the work.
    if (targetInfo.exists() &&
        (!targetInfo.isDir() || !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System)))
        fail(QStringLiteral("Folder docelowy \"%1\" już istnieje i nie jest pusty. "
                            "Podaj nowy albo pusty folder.")
                 .arg(target));
    // The parent must exist already, because the build folder is made in it; as siblings, the
    // build folder and the target can be swapped by a plain rename.
    const QString parent = targetInfo.absolutePath();
    if (!QFileInfo(parent).isDir())
        fail(QStringLiteral("Nie ma folderu \"%1\", w którym ma powstać nowy folder.").arg(parent));
    const QString programPictures = request.programFolder + u'/' + mediaFolder;
    if (!QFileInfo::exists(programPictures + QStringLiteral("/empty.jpg")))
        fail(QStringLiteral("W folderze \"%1\" nie ma stron i obrazków programu (%2).")
                 .arg(request.programFolder, mediaFolder));
    // Comes after the checks of the request, so a refused one removes nothing, and before this
    // import makes a build folder of its own.
    removeStaleBuildFolders(parent);

    // The workbook.
    report(QStringLiteral("Czytanie katalogu"), 0, 1);
    QFile workbookFile(request.workbook);
    if (!workbookFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Nie można otworzyć pliku \"%1\": %2.")
                 .arg(request.workbook, fileErrorText(workbookFile)));
    // The digest and the parser both use these bytes, so the recorded SHA-256 belongs to the
    // content imported even if the file changes meanwhile.
    const QByteArray workbookBytes = workbookFile.readAll();
    const QString workbookName = workbookInfo.fileName();
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(workbookBytes, QCryptographicHash::Sha256).toHex());
    const Catalogue catalogue = readCatalogue(workbookBytes, workbookName);
    const Placement placement = place(catalogue, request.kategoria, request.language);
    const auto& questions = catalogue.questions;
    checkCancel(cancel);

    // The media the placed questions name.
    report(QStringLiteral("Szukanie mediów"), 0, 1);
    MediaSource media(request.media);
    checkCancel(cancel);
    // Keyed by file so that a shared file is processed once. If questions 4 and 9 both name file
    // 2, needed[2] is {4, 9}: one unit of progress, but two notes should it fail.
    std::map<int, std::vector<int>> needed; // media file -> questions naming it
    std::vector<Note> mediaNotes, otherKindNotes, untranslated;
    // Numbers run from 1 to wszystkich and map to indexes into questions. The set handles a
    // repeated index once: 7, 3, 7 becomes {3, 7} and counts as two imported questions.
    std::set<int> placed;
    for (int n = 1; n <= placement.wszystkich; ++n)
        placed.insert(placement.at(n));
    for (const int i : placed) {
        const auto& q = questions[size_t(i)];
        if (!q.hasLanguage(request.language))
            untranslated.push_back({i, QStringLiteral("brak tłumaczenia; tekst po polsku")});
        if (q.media.trimmed().isEmpty())
            continue;
        // Tested before the search, so a name of an unsupported kind gets this note and is not
        // also reported as missing.
        if (mediaFieldName(q.media).isEmpty()) {
            otherKindNotes.push_back(
                {i, QStringLiteral("plik „%1” ma rodzaj, którego program nie pokazuje (pokazuje "
                                   "obrazy .jpg i filmy .wmv, .mp4); pytanie bez mediów")
                        .arg(q.media.trimmed())});
            continue;
        }
        // A negative index means not found. The question is still imported, later with an empty
        // media field.
        const int source = media.find(q.media);
        if (source < 0)
            mediaNotes.push_back(
                {i, QStringLiteral("brak pliku „%1” w mediach").arg(q.media.trimmed())});
        else
            needed[source].push_back(i);
    }

    // The new folder, built beside the target; removed unless it is moved into place. Its lock
    // file, held while the import runs, tells a later import that it is not a leftover.
    QTemporaryDir building(parent + QStringLiteral("/.") + targetInfo.fileName() +
                           QStringLiteral(".import-XXXXXX"));
    if (!building.isValid())
        fail(QStringLiteral("Nie można utworzyć folderu w \"%1\": %2.")
                 .arg(parent, systemErrorText(errno)));
    const QString root = building.path();
    const QByteArray lockPath = QFile::encodeName(root + u'/' + lockFileName);
    // The kernel drops a flock when its last descriptor closes, even if the process is killed,
    // which is what tells a leftover from a folder in use. O_CLOEXEC keeps a program started from
    // this process from holding the lock on.
    const Fd lock(::open(lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX) != 0)
        fail(QStringLiteral("Nie można utworzyć pliku w \"%1\": %2.")
                 .arg(root, systemErrorText(errno)));
    copyTree(programPictures, root + u'/' + mediaFolder, {QStringLiteral("filmy")});
    if (!QDir().mkpath(root + u'/' + filmFolder))
        fail(QStringLiteral("Nie można utworzyć folderu \"%1\".").arg(root + u'/' + filmFolder));

    // Pictures are fitted on every core while films are copied on this thread. The pool is
    // declared after the folder, so it has finished every task before the folder goes.
    std::atomic<bool> stop{false};
    // Guards failures while tasks run. The tasks hold this mutex, failures, done and stop by
    // reference, so all four must stay declared above the pool to outlive it.
    std::mutex failuresLock;
    std::vector<std::pair<int, QString>> failures; // media file, reason
    std::atomic<qint64> done{0};
    const int workers =
        request.threads > 0 ? request.threads : std::max(1, QThread::idealThreadCount());
    WorkerPool pool(workers, workers * 2);
    // Declared after the pool and so destroyed before it: when an exception leaves the function,
    // stop is already true as the pool shuts down, and tasks still queued skip their work.
    struct StopGuard {
        std::atomic<bool>& stop;
        ~StopGuard() { stop = true; }
    } stopGuard{stop};

    ImportResult result;
    result.workers = pool.threadCount();
    const qint64 mediaTotal = qint64(needed.size());
    const QString mediaStage = QStringLiteral("Obrazy i filmy");
    std::deque<int> pictures, films;
    for (const auto& [source, users] : needed)
        (isFilmField(media.field(source)) ? films : pictures).push_back(source);
    std::set<int> written; // media files in the new folder
    auto startPicture = [&](int source) {
        const QString out = root + u'/' + filmFolder + u'/' + media.field(source);
        // From a zip the bytes are read here (the archive serves one reader); a folder's files
        // are read by the workers themselves.
        QByteArray bytes = media.inZip() ? media.read(source) : QByteArray();
        const QString file = media.file(source);
        // The path, index and bytes are captured by value because startPicture's locals are gone
        // when the task runs. It is mutable so that a worker can read a folder's file into its own
        // bytes.
        pool.start([&, source, out, file, bytes = std::move(bytes)]() mutable {
            if (!stop) {
                QString reason;
                const bool read =
                    file.isEmpty() || readMediaFile(file, pictureFileLimit, &bytes, &reason);
                // A failed read skips the fitting, so reason comes from the first step that went
                // wrong.
                if (!read || !writeFittedPicture(bytes, out, &reason)) {
                    std::lock_guard guard(failuresLock);
                    failures.emplace_back(source, reason);
                }
            }
            // Counted for failed and skipped pictures as well, so that progress can reach the
            // total.
            ++done;
        });
        // Entered when the task is queued, not when it succeeds; failures are taken out again
        // after the pool is done. Only the calling thread touches this set, so it needs no lock.
        written.insert(source);
    };
    while (!pictures.empty() || !films.empty()) {
        checkCancel(cancel);
        report(mediaStage, done, mediaTotal);
        // While films remain, the pool is asked with a wait of 0, and a full pool means copying
        // one film instead. With only pictures left it is asked with 100, and a refusal just goes
        // round the loop again, past the cancel check and the progress report.
        if (!pictures.empty() && (films.empty() ? pool.waitForRoom(100) : pool.waitForRoom(0))) {
            startPicture(pictures.front());
            pictures.pop_front();
        } else if (!films.empty()) {
            const int source = films.front();
            films.pop_front();
            QString reason;
            if (media.copy(source, root + u'/' + filmFolder + u'/' + media.field(source),
                           &reason)) {
                written.insert(source);
                ++result.films;
            } else {
                for (const int i : needed[source])
                    mediaNotes.push_back(
                        {i, QStringLiteral("film „%1”: %2")
                                .arg(questions[size_t(i)].media.trimmed(), reason)});
            }
            ++done;
        }
    }
    // A cancel here sets stop instead of throwing, so the queued tasks run out quickly; the
    // exception follows once the pool is done.
    while (!pool.waitForDone(100)) {
        if (cancel && cancel->load())
            stop = true;
        report(mediaStage, done, mediaTotal);
    }
    // Must come before the results are used: pictures skipped because of stop are still in written
    // and have no entry in failures, so they would pass as imported.
    checkCancel(cancel);
    report(mediaStage, done, mediaTotal);
    // No lock is needed now that the tasks have ended.
    for (const auto& [source, reason] : failures) {
        written.erase(source);
        for (const int i : needed[source])
            mediaNotes.push_back({i, QStringLiteral("obraz „%1”: %2")
                                         .arg(questions[size_t(i)].media.trimmed(), reason)});
    }
    // written holds films and pictures together. With 3 films copied and 1 of 7 pictures failed it
    // has 9 entries, which leaves 6 pictures.
    result.pictures = int(written.size()) - result.films;
    std::map<int, QString> fieldOf; // question -> its media field
    // Turns the map round, for files that reached the new folder only. A question whose file
    // failed gets no entry.
    for (const auto& [source, users] : needed)
        if (written.count(source))
            for (const int i : users)
                fieldOf[i] = media.field(source);

    // The bank files, the numbering and the facts for the bank list.
    report(QStringLiteral("Zapisywanie banku pytań"), 0, 1);
    // The three empty lists are filled after sorting, just before the report; writeBankFiles sees
    // them empty.
    ImportFacts facts{catalogue,
                      placement,
                      request.language,
                      workbookName,
                      digest,
                      name(request.media),
                      QDateTime::currentDateTime(),
                      {},
                      {},
                      {},
                      media.notes()};
    writeBankFiles(
        root, facts,
        [&](int i) {
            const auto it = fieldOf.find(i);
            return it == fieldOf.end() ? QString() : it->second;
        },
        int(placed.size()));

    // The report.
    auto byRow = [&](const Note& a, const Note& b) {
        return questions[size_t(a.question)].row < questions[size_t(b.question)].row;
    };
    // Failures arrive in the order in which the workers finished, which differs between runs.
    // Sorting by workbook row gives the report a steady order.
    std::stable_sort(mediaNotes.begin(), mediaNotes.end(), byRow);
    std::stable_sort(otherKindNotes.begin(), otherKindNotes.end(), byRow);
    std::stable_sort(untranslated.begin(), untranslated.end(), byRow);
    facts.mediaNotes = std::move(mediaNotes);
    facts.otherKindNotes = std::move(otherKindNotes);
    facts.untranslated = std::move(untranslated);
    result.questionsImported = int(placed.size());
    result.leftOut = int(placement.leftOut.size());
    // Counts questions and not files: two questions naming the same missing picture add 2.
    result.missingMedia = int(facts.mediaNotes.size());
    result.unsupportedMedia = int(facts.otherKindNotes.size());
    result.untranslated = int(facts.untranslated.size());
    // reportText receives result, so the counts above have to be set first; summary and reportPath
    // are still empty at this point.
    writeFolderFile(root, reportFileName, reportText(facts, result).toUtf8());
    result.summary = summaryText(facts, result, target + u'/' + reportFileName);

    // Onto the disk once, then into place: an empty target folder gives way to the complete one.
    checkCancel(cancel);
    ::unlink(lockPath.constData());
    // QTemporaryDir creates its folder for the owner alone. Without this, other accounts could not
    // open the finished folder.
    QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // Has to precede the rename, or a crash could leave a folder under the final name whose
    // content had not reached the disk.
    makeDurable(root);
    // rmdir removes only an empty folder, so files put there during the import make it fail and
    // are not lost.
    if (targetInfo.exists() && !QDir().rmdir(target))
        fail(QStringLiteral("Nie można zastąpić pustego folderu \"%1\".").arg(target));
    if (!QDir().rename(root, target))
        fail(QStringLiteral("Nie można przenieść nowego folderu na miejsce \"%1\": %2.")
                 .arg(target, systemErrorText(errno)));
    // Only after the rename has succeeded; switched off earlier, a failed rename would leave the
    // build folder behind.
    building.setAutoRemove(false);
    syncFolder(parent);
    result.reportPath = target + u'/' + reportFileName;
    return result;
}

} // namespace catalogue
