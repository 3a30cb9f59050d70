#include "catalogue/importer.h"

#include "catalogue/bankwriter.h"
#include "catalogue/catalogue.h"
#include "catalogue/importerror.h"
#include "catalogue/picturefit.h"
#include "catalogue/placement.h"
#include "catalogue/workbook.h"
#include "catalogue/ziparchive.h"

#include "bank/questionbank.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace catalogue {
namespace {

const QString mediaFolder = QStringLiteral("obrazki_kelvac");
const QString filmFolder = QStringLiteral("obrazki_kelvac/filmy");

[[noreturn]] void fail(const QString& message) {
    throw ImportError(message);
}

// Runs tasks on a fixed set of threads, with at most `limit` of them waiting or running. Built on
// the standard library's threads and locks, which ThreadSanitizer sees through (it cannot see
// inside Qt's thread pool). The destructor lets every task finish, then ends the threads.
class WorkerPool {
public:
    WorkerPool(int threads, int limit) : limit_(limit) {
        for (int i = 0; i < threads; ++i)
            threads_.emplace_back([this] { work(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }
    int threadCount() const { return int(threads_.size()); }

    // Waits up to `ms` for room for another task.
    bool waitForRoom(int ms) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms),
                                 [this] { return pending_ < limit_; });
    }
    void start(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            ++pending_;
        }
        wake_.notify_one();
    }
    // Waits up to `ms` for every task to finish.
    bool waitForDone(int ms) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms),
                                 [this] { return pending_ == 0; });
    }

private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
                if (tasks_.empty())
                    return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            try {
                task();
            } catch (...) {
                // A task reports its own failures; nothing may escape a worker.
            }
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            changed_.notify_all();
        }
    }

    const int limit_;
    std::mutex mutex_;
    std::condition_variable wake_;    // a task is queued, or the pool closes
    std::condition_variable changed_; // a task has finished
    std::deque<std::function<void()>> tasks_;
    int pending_ = 0; // queued or running
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

QString name(const QString& path) {
    return QFileInfo(path).fileName();
}

void checkCancel(const std::atomic<bool>* cancel) {
    if (cancel && cancel->load())
        throw ImportCancelled();
}

// Copies a folder's files and sub-folders, leaving out the sub-folders named in `skip`.
void copyTree(const QString& from, const QString& to, const QStringList& skip) {
    if (!QDir().mkpath(to))
        fail(QStringLiteral("Nie można utworzyć folderu \"%1\".").arg(to));
    const QDir source(from);
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (skip.contains(entry.fileName()))
            continue;
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir())
            copyTree(entry.filePath(), target, {});
        else if (!QFile::copy(entry.filePath(), target))
            fail(QStringLiteral("Nie można skopiować \"%1\" do \"%2\".")
                     .arg(entry.filePath(), target));
    }
}

// Where each media file the catalogue names can be found: a file of the media folder, or an
// entry of the media zip, by the name its bank field will have.
class MediaSource {
public:
    explicit MediaSource(const QString& path) : path_(path) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString key = mediaFieldName(it.fileName());
                if (!key.isEmpty() && (!files_.contains(key) || file < files_[key]))
                    files_[key] = file;
            }
        } else if (info.isFile()) {
            zip_.emplace(ZipArchive::openFile(path, info.fileName()));
            // No media file is larger than the archive holding it (pictures and films hardly
            // compress); an entry claiming to inflate further is refused while read.
            entryLimit_ = 2 * info.size() + (1 << 20);
            for (qint64 i = 0; i < zip_->entryCount(); ++i) {
                if (zip_->isFolder(i))
                    continue;
                // Only the entry's last name is looked at: its folders never make a path.
                QString entry = zip_->name(i);
                entry = entry.mid(std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\')) + 1);
                const QString key = mediaFieldName(entry);
                if (!key.isEmpty() && !entries_.contains(key))
                    entries_[key] = i;
            }
        } else {
            fail(QStringLiteral("Nie ma folderu ani pliku mediów \"%1\".").arg(path));
        }
    }

    bool has(const QString& key) const { return files_.contains(key) || entries_.contains(key); }
    bool inZip() const { return zip_.has_value(); }
    QString file(const QString& key) const { return files_.value(key); }

    QByteArray read(const QString& key) const {
        if (inZip())
            return zip_->read(entries_.value(key), entryLimit_);
        QFile file(files_.value(key));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // Copies the file as it is; false when it cannot be written.
    bool copy(const QString& key, const QString& target) const {
        if (!inZip())
            return QFile::copy(files_.value(key), target);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        bool ok = true;
        zip_->stream(entries_.value(key), entryLimit_, [&](const char* data, qint64 size) {
            ok = out.write(data, size) == size;
            return ok;
        });
        return ok && out.flush();
    }

private:
    QString path_;
    QHash<QString, QString> files_;
    std::optional<ZipArchive> zip_;
    QHash<QString, qint64> entries_;
    qint64 entryLimit_ = 0;
};

QString kindName(Kind kind) {
    return kind == Kind::Basic ? QStringLiteral("podstawowe") : QStringLiteral("specjalistyczne");
}

QString numberOf(const CatalogueQuestion& q) {
    return q.number.isEmpty() ? QStringLiteral("(wiersz %1)").arg(q.row)
                              : QStringLiteral("%1 (wiersz %2)").arg(q.number).arg(q.row);
}

} // namespace

ImportResult importCatalogue(const ImportRequest& request,
                             const std::function<void(const ImportProgress&)>& progress,
                             const std::atomic<bool>* cancel) {
    auto report = [&](const QString& stage, qint64 done, qint64 total) {
        if (progress)
            progress({stage, done, total});
    };

    // What is asked for, checked before anything is written.
    const QFileInfo workbookInfo(request.workbook);
    if (!workbookInfo.isFile())
        fail(QStringLiteral("Nie ma pliku katalogu \"%1\".").arg(request.workbook));
    if (workbookInfo.size() > xmlPartLimit)
        fail(QStringLiteral("Plik \"%1\" jest zbyt duży jak na katalog pytań.")
                 .arg(workbookInfo.fileName()));
    const QString target = QDir::cleanPath(QDir(request.target).absolutePath());
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() &&
        (!targetInfo.isDir() || !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System)))
        fail(QStringLiteral("Folder docelowy \"%1\" już istnieje i nie jest pusty. "
                            "Podaj nowy albo pusty folder.")
                 .arg(target));
    const QString parent = targetInfo.absolutePath();
    if (!QFileInfo(parent).isDir())
        fail(QStringLiteral("Nie ma folderu \"%1\", w którym ma powstać nowy folder.").arg(parent));
    const QString programPictures = request.programFolder + u'/' + mediaFolder;
    if (!QFileInfo::exists(programPictures + QStringLiteral("/empty.jpg")))
        fail(QStringLiteral("W folderze \"%1\" nie ma stron i obrazków programu (%2). "
                            "Uruchom import z folderu programu.")
                 .arg(request.programFolder, mediaFolder));

    // The workbook.
    report(QStringLiteral("Czytanie katalogu"), 0, 1);
    QFile workbookFile(request.workbook);
    if (!workbookFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Nie można otworzyć pliku \"%1\": %2.")
                 .arg(request.workbook, workbookFile.errorString()));
    const QByteArray workbookBytes = workbookFile.readAll();
    const QString workbookName = workbookInfo.fileName();
    const Catalogue catalogue = readCatalogue(workbookBytes, workbookName);
    const Placement placement = place(catalogue);
    const auto& questions = catalogue.questions;
    checkCancel(cancel);

    // The media the placed questions name.
    std::map<QString, std::vector<int>> needed; // bank media name -> questions naming it
    std::vector<Note> mediaNotes;
    std::set<int> placed;
    for (int n = 1; n <= bank::wspolnych + int(placement.specialist.size()) - 1; ++n)
        placed.insert(placement.at(n));
    for (const int i : placed) {
        const QString field = mediaFieldName(questions[i].media);
        if (!field.isEmpty())
            needed[field].push_back(i);
        else if (!questions[i].media.trimmed().isEmpty())
            mediaNotes.push_back({i, QStringLiteral("plik mediów „%1” nie jest obrazem .jpg ani "
                                                    "filmem .wmv lub .mp4; pytanie bez mediów")
                                         .arg(questions[i].media.trimmed())});
    }
    report(QStringLiteral("Szukanie mediów"), 0, 1);
    const MediaSource media(request.media);
    checkCancel(cancel);

    // The new folder, built beside the target; removed unless it is moved into place.
    QTemporaryDir building(parent + QStringLiteral("/.") + targetInfo.fileName() +
                           QStringLiteral(".import-XXXXXX"));
    if (!building.isValid())
        fail(QStringLiteral("Nie można utworzyć folderu w \"%1\": %2.")
                 .arg(parent, building.errorString()));
    const QString root = building.path();
    copyTree(programPictures, root + u'/' + mediaFolder, {QStringLiteral("filmy")});
    if (!QDir().mkpath(root + u'/' + filmFolder))
        fail(QStringLiteral("Nie można utworzyć folderu \"%1\".").arg(root + u'/' + filmFolder));

    // Pictures are fitted on every core; films are copied meanwhile on this thread. The pool
    // is declared after the folder, so it has finished every task before the folder goes.
    std::atomic<bool> stop{false};
    std::mutex failuresLock;
    std::vector<std::pair<QString, QString>> failures; // media name, reason
    std::atomic<qint64> done{0};
    const int workers =
        request.threads > 0 ? request.threads : std::max(1, QThread::idealThreadCount());
    WorkerPool pool(workers, workers * 2);
    struct StopGuard {
        std::atomic<bool>& stop;
        ~StopGuard() { stop = true; }
    } stopGuard{stop};

    ImportResult result;
    result.workers = pool.threadCount();
    const qint64 mediaTotal = qint64(needed.size());
    const QString mediaStage = QStringLiteral("Obrazy i filmy");
    for (const auto& [field, users] : needed) {
        checkCancel(cancel);
        if (!media.has(field)) {
            for (const int i : users)
                mediaNotes.push_back(
                    {i,
                     QStringLiteral("brak pliku mediów „%1”").arg(questions[i].media.trimmed())});
            ++done;
            continue;
        }
        const QString out = root + u'/' + filmFolder + u'/' + field;
        if (!field.endsWith(QLatin1String(".jpg"))) {
            if (!media.copy(field, out))
                fail(QStringLiteral("Nie można zapisać filmu \"%1\".").arg(out));
            ++result.films;
            ++done;
        } else {
            while (!pool.waitForRoom(100)) {
                checkCancel(cancel);
                report(mediaStage, done, mediaTotal);
            }
            // From a zip the bytes are read here (the archive serves one reader); a folder's
            // files are read by the workers themselves.
            QByteArray bytes = media.inZip() ? media.read(field) : QByteArray();
            const QString file = media.file(field);
            pool.start([&, key = field, out, file, bytes = std::move(bytes)]() mutable {
                if (!stop) {
                    if (!file.isEmpty()) {
                        QFile in(file);
                        if (in.open(QIODevice::ReadOnly))
                            bytes = in.readAll();
                    }
                    QString reason;
                    if (!writeFittedPicture(bytes, out, &reason)) {
                        std::lock_guard lock(failuresLock);
                        failures.emplace_back(key, reason);
                    }
                }
                ++done;
            });
            ++result.pictures;
        }
        report(mediaStage, done, mediaTotal);
    }
    while (!pool.waitForDone(100)) {
        if (cancel && cancel->load())
            stop = true;
        report(mediaStage, done, mediaTotal);
    }
    checkCancel(cancel);
    report(mediaStage, done, mediaTotal);
    for (const auto& [field, reason] : failures) {
        --result.pictures;
        for (const int i : needed[field])
            mediaNotes.push_back(
                {i, QStringLiteral("obraz „%1”: %2").arg(questions[i].media.trimmed(), reason)});
    }

    // The bank files.
    report(QStringLiteral("Zapisywanie banku pytań"), 0, 1);
    const QDateTime now = QDateTime::currentDateTime();
    const QString source = QStringLiteral("katalog pytań egzaminacyjnych %1, zaimportowany %2")
                               .arg(workbookName, now.toString(QStringLiteral("dd.MM.yyyy")));
    const auto mediaField = [&](int i) { return mediaFieldName(questions[i].media); };
    auto writeFile = [&](const QString& fileName, const QByteArray& bytes) {
        QFile file(root + u'/' + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            fail(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                     .arg(file.fileName(), file.errorString()));
    };
    writeFile(bank::basicFileName,
              bankFileBytes(basicLines(catalogue, placement, mediaField, source)));
    writeFile(bank::specialistFileName(placement.kategoria),
              bankFileBytes(specialistLines(catalogue, placement, mediaField, source)));

    // The report.
    std::stable_sort(mediaNotes.begin(), mediaNotes.end(), [&](const Note& a, const Note& b) {
        return questions[a.question].row < questions[b.question].row;
    });
    result.questionsImported = int(placed.size());
    result.leftOut = int(placement.leftOut.size());
    result.missingMedia = int(mediaNotes.size());
    QString text;
    auto line = [&](const QString& l) { text += l + u'\n'; };
    line(QStringLiteral("Raport importu katalogu pytań egzaminacyjnych"));
    line(QString());
    line(QStringLiteral("Plik katalogu: %1").arg(workbookName));
    line(QStringLiteral("SHA-256: %1")
             .arg(QString::fromLatin1(
                 QCryptographicHash::hash(workbookBytes, QCryptographicHash::Sha256).toHex())));
    line(QStringLiteral("Arkusz: %1").arg(catalogue.sheetName));
    line(QStringLiteral("Media: %1").arg(name(request.media)));
    line(QStringLiteral("Data importu: %1").arg(now.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    line(QStringLiteral("Kategoria: %1").arg(placement.kategoria));
    line(QString());
    line(QStringLiteral("Pytań w katalogu: %1").arg(catalogue.rowsRead));
    line(QStringLiteral("Pytań innych kategorii (pominięte): %1").arg(placement.otherCategories));
    line(QStringLiteral("Pytań kategorii %1: %2")
             .arg(placement.kategoria)
             .arg(catalogue.rowsRead - placement.otherCategories));
    line(QStringLiteral("Zaimportowanych pytań: %1").arg(result.questionsImported));
    line(QStringLiteral("Pominiętych pytań: %1").arg(result.leftOut));
    line(QStringLiteral("Brakujących lub złych plików mediów: %1").arg(result.missingMedia));
    line(QStringLiteral("Obrazów: %1, filmów: %2").arg(result.pictures).arg(result.films));
    line(QString());
    line(QStringLiteral("Grupy pytań (rodzaj, punkty: pytań / miejsc w numeracji; powtórzeń; "
                        "na wolnych numerach; pominiętych z braku miejsca):"));
    for (const auto& g : placement.groups)
        line(QStringLiteral("  %1, %2 pkt: %3 / %4; powtórzeń %5; na wolnych numerach %6; "
                            "pominiętych %7")
                 .arg(kindName(g.kind))
                 .arg(g.points)
                 .arg(g.questions)
                 .arg(g.places)
                 .arg(g.repeats)
                 .arg(g.spare)
                 .arg(g.leftOut));
    line(QStringLiteral("  Wolne numery (nielosowane) wypełnione powtórzeniem: %1")
             .arg(placement.spareRepeats));
    line(QString());
    line(QStringLiteral("Pytania pominięte:"));
    for (const auto& note : placement.leftOut)
        line(QStringLiteral("  %1: %2").arg(numberOf(questions[note.question]), note.reason));
    if (placement.leftOut.empty())
        line(QStringLiteral("  brak"));
    line(QString());
    line(QStringLiteral("Pytania powtórzone (numer pytania: numery w programie):"));
    for (const auto& r : placement.repeated) {
        QStringList numbers;
        for (const int n : r.numbers)
            numbers << QString::number(n);
        line(QStringLiteral("  %1: %2")
                 .arg(numberOf(questions[r.question]), numbers.join(QStringLiteral(", "))));
    }
    if (placement.repeated.empty())
        line(QStringLiteral("  brak"));
    line(QString());
    line(QStringLiteral("Pytania z brakującym lub złym plikiem mediów (zaimportowane bez niego):"));
    for (const auto& note : mediaNotes)
        line(QStringLiteral("  %1: %2").arg(numberOf(questions[note.question]), note.reason));
    if (mediaNotes.empty())
        line(QStringLiteral("  brak"));
    writeFile(reportFileName, text.toUtf8());

    result.summary =
        QStringLiteral("Zaimportowano %1 pytań kategorii %2 (pominięto %3, pytań z brakującymi "
                       "mediami %4; obrazów %5, filmów %6).\nRaport: %7")
            .arg(result.questionsImported)
            .arg(placement.kategoria)
            .arg(result.leftOut)
            .arg(result.missingMedia)
            .arg(result.pictures)
            .arg(result.films)
            .arg(target + u'/' + reportFileName);

    // Into place: an empty target folder gives way to the complete one.
    checkCancel(cancel);
    if (targetInfo.exists() && !QDir().rmdir(target))
        fail(QStringLiteral("Nie można zastąpić pustego folderu \"%1\".").arg(target));
    if (!QDir().rename(root, target))
        fail(QStringLiteral("Nie można przenieść nowego folderu na miejsce \"%1\".").arg(target));
    building.setAutoRemove(false);
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    result.reportPath = target + u'/' + reportFileName;
    return result;
}

} // namespace catalogue
