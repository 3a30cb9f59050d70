// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/importer.h"

#include "catalogue/bankwriter.h"
#include "catalogue/catalogue.h"
#include "catalogue/importerror.h"
#include "catalogue/picturefit.h"
#include "catalogue/placement.h"
#include "catalogue/workbook.h"
#include "catalogue/ziparchive.h"

#include "bank/questionbank.h"
#include "platform/errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A file descriptor closed when it goes.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The largest picture and film a media folder may hand over; a larger file is no picture or film
// of the catalogue (its pictures are well under a megabyte, its films a few).
constexpr qint64 pictureFileLimit = 64LL << 20;
constexpr qint64 filmFileLimit = 1LL << 30;

// Opens a media file for reading: a regular file only (never a device or a pipe), no larger than
// `limit`. Returns the descriptor and its size, or -1 with the reason.
int openMediaFile(const QString& path, qint64 limit, qint64* size, QString* reason) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *reason = QStringLiteral("nie można otworzyć pliku (%1)").arg(systemErrorText(errno));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *reason = QStringLiteral("to nie jest zwykły plik");
        return -1;
    }
    if (st.st_size > limit) {
        ::close(fd);
        *reason = QStringLiteral("plik ma %1 MB, więcej niż %2 MB, które przyjmuje import")
                      .arg(st.st_size >> 20)
                      .arg(limit >> 20);
        return -1;
    }
    *size = st.st_size;
    return fd;
}

// The whole of a media file, read to its size as stated when opened; false with the reason.
bool readMediaFile(const QString& path, qint64 limit, QByteArray* bytes, QString* reason) {
    qint64 size = 0;
    const Fd in(openMediaFile(path, limit, &size, reason));
    if (in.fd < 0)
        return false;
    bytes->resize(qsizetype(size));
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(in.fd, bytes->data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *reason = n < 0 ? QStringLiteral("błąd odczytu (%1)").arg(systemErrorText(errno))
                            : QStringLiteral("plik skończył się wcześniej, niż podawał");
            return false;
        }
        got += n;
    }
    return true;
}

// Copies a file's bytes into a new file `target` (no sync: the folder is made durable once, as
// a whole). A source that cannot be read gives false with the reason (a film is then left out);
// a target that cannot be written is an ImportError.
bool copyMediaFile(const QString& path, const QString& target, qint64 limit, QString* reason) {
    qint64 size = 0;
    const Fd in(openMediaFile(path, limit, &size, reason));
    if (in.fd < 0)
        return false;
    const QByteArray native = QFile::encodeName(target);
    const Fd out(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0)
        throw ImportError(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                              .arg(target, systemErrorText(errno)));
    auto writeFailed = [&](int error) {
        ::unlink(native.constData());
        throw ImportError(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                              .arg(target, systemErrorText(error)));
    };
    qint64 copied = 0;
    bool plain = false; // copy_file_range unavailable between these files: read and write
    std::vector<char> buffer;
    while (copied < size) {
        ssize_t n = -1;
        if (!plain) {
            n = ::copy_file_range(in.fd, nullptr, out.fd, nullptr, size_t(size - copied), 0);
            if (n < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                plain = true;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EFBIG))
                writeFailed(errno);
        } else {
            buffer.resize(1 << 20);
            n = ::read(in.fd, buffer.data(),
                       size_t(std::min<qint64>(qint64(buffer.size()), size - copied)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                for (ssize_t written = 0; written < n;) {
                    const ssize_t w = ::write(out.fd, buffer.data() + written, size_t(n - written));
                    if (w < 0 && errno == EINTR)
                        continue;
                    if (w <= 0)
                        writeFailed(w < 0 ? errno : ENOSPC);
                    written += w;
                }
            }
        }
        if (n <= 0) {
            *reason = n < 0 ? QStringLiteral("błąd odczytu (%1)").arg(systemErrorText(errno))
                            : QStringLiteral("plik skończył się wcześniej, niż podawał");
            ::unlink(native.constData());
            return false;
        }
        copied += n;
    }
    return true;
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
        QString reason;
        if (entry.isDir())
            copyTree(entry.filePath(), target, {});
        else if (!copyMediaFile(entry.filePath(), target, filmFileLimit, &reason))
            fail(QStringLiteral("Nie można skopiować \"%1\": %2.").arg(entry.filePath(), reason));
    }
}

// The media files, from a folder (with its sub-folders) or a zip. A catalogue's media name is
// found by its file name exactly, else regardless of letter case and of ".jpeg" for ".jpg".
// Each file gets a field name of its own for the bank: its name in lower case, with "~2", "~3"
// before the extension where files' names differ only in letter case.
class MediaSource {
public:
    explicit MediaSource(const QString& path) {
        const QFileInfo info(path);
        if (info.isDir()) {
            // Symbolic links are followed only to files inside the media folder.
            const QString root = info.canonicalFilePath() + u'/';
            QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            QStringList files;
            while (it.hasNext()) {
                const QString file = it.next();
                const QFileInfo entry = it.fileInfo();
                if (entry.isSymLink() && !entry.canonicalFilePath().startsWith(root))
                    continue;
                files << file;
            }
            files.sort(); // the first of files of one name is the same whatever the order read
            for (const QString& file : files)
                add(QFileInfo(file).fileName(), file, -1, file.mid(path.size() + 1));
        } else if (info.isFile()) {
            zip_.emplace(ZipArchive::openFile(path, info.fileName()));
            // No media file is larger than the archive holding it (pictures and films hardly
            // compress); an entry claiming to inflate further is refused while read.
            entryLimit_ = 2 * info.size() + (1 << 20);
            for (qint64 i = 0; i < zip_->entryCount(); ++i) {
                if (zip_->isFolder(i))
                    continue;
                // Only the entry's last name is looked at: its folders never make a path.
                const QString entry = zip_->name(i);
                add(entry.mid(std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\')) + 1), {},
                    i, entry);
            }
        } else {
            fail(QStringLiteral("Nie ma folderu ani pliku mediów \"%1\".").arg(path));
        }
        // Field names, in the order of the files' names so that one media set always gives the
        // same ones.
        std::vector<int> order(entries_.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = int(k);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return entries_[size_t(a)].name < entries_[size_t(b)].name;
        });
        QSet<QString> taken;
        for (const int k : order) {
            Entry& e = entries_[size_t(k)];
            e.field = mediaFieldName(e.name);
            const qsizetype dot = e.field.lastIndexOf(u'.');
            for (int n = 2; taken.contains(e.field); ++n)
                e.field = mediaFieldName(e.name).left(dot) + u'~' + QString::number(n) +
                          mediaFieldName(e.name).mid(dot);
            taken.insert(e.field);
        }
    }

    // The file a catalogue media name names, or -1; a name matching several files regardless
    // of case and none exactly takes the first, with a note.
    int find(const QString& media) {
        QString name = media.trimmed();
        name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1)
                   .normalized(QString::NormalizationForm_C);
        if (const auto it = exact_.constFind(name); it != exact_.cend())
            return *it;
        const QList<int> candidates = folded_.value(mediaFieldName(media));
        if (candidates.size() > 1)
            notes_ << QStringLiteral("„%1” nie ma pliku o dokładnie tej nazwie, a pasuje do "
                                     "kilku różniących się wielkością liter; użyto „%2”")
                          .arg(media.trimmed(), entries_[size_t(candidates.first())].shown);
        return candidates.isEmpty() ? -1 : candidates.first();
    }

    QString field(int k) const { return entries_[size_t(k)].field; }
    bool inZip() const { return zip_.has_value(); }
    QString file(int k) const { return entries_[size_t(k)].path; }
    const QStringList& notes() const { return notes_; }

    // A zip entry's bytes (the archive serves one reader: the calling thread).
    QByteArray read(int k) const { return zip_->read(entries_[size_t(k)].index, entryLimit_); }

    // Copies the film as it is; false, with the reason, when it cannot be read.
    bool copy(int k, const QString& target, QString* reason) const {
        if (!inZip())
            return copyMediaFile(file(k), target, filmFileLimit, reason);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            fail(QStringLiteral("Nie można zapisać filmu \"%1\": %2.")
                     .arg(target, systemErrorText(errno)));
        bool ok = true;
        QString readError;
        if (!zip_->tryStream(
                entries_[size_t(k)].index, entryLimit_,
                [&](const char* data, qint64 size) {
                    ok = out.write(data, size) == size;
                    return ok;
                },
                &readError) &&
            !readError.isEmpty()) {
            // A damaged entry: this film is left out, the import goes on.
            out.remove();
            *reason = readError;
            return false;
        }
        if (!ok || !out.flush()) {
            const int error = errno;
            out.remove();
            fail(QStringLiteral("Nie można zapisać filmu \"%1\": %2.")
                     .arg(target, systemErrorText(error)));
        }
        return true;
    }

private:
    struct Entry {
        QString name;  // the file's name, NFC
        QString path;  // in a folder
        qint64 index;  // in a zip
        QString shown; // for notes: the path in the folder or the zip
        QString field; // its bank field name
    };

    void add(const QString& rawName, const QString& path, qint64 index, const QString& shown) {
        const QString name = rawName.normalized(QString::NormalizationForm_C);
        if (mediaFieldName(name).isEmpty())
            return;
        if (const auto it = exact_.constFind(name); it != exact_.cend()) {
            notes_ << QStringLiteral("w mediach jest kilka plików „%1”; użyto „%2”, pominięto „%3”")
                          .arg(name, entries_[size_t(*it)].shown, shown);
            return;
        }
        exact_.insert(name, int(entries_.size()));
        folded_[mediaFieldName(name)].push_back(int(entries_.size()));
        entries_.push_back({name, path, index, shown, {}});
    }

    std::vector<Entry> entries_;
    QHash<QString, int> exact_;         // file name -> entry
    QHash<QString, QList<int>> folded_; // mediaFieldName -> entries
    QStringList notes_;
    std::optional<ZipArchive> zip_;
    qint64 entryLimit_ = 0;
};

// "1 pytanie", "3 pytania", "5 pytań", "22 pytania".
QString questionCount(int n) {
    const int ones = n % 10, tens = n % 100;
    const char* word = n == 1                                               ? "pytanie"
                       : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "pytania"
                                                                            : "pytań";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString kindName(Kind kind) {
    return kind == Kind::Basic ? QStringLiteral("podstawowe") : QStringLiteral("specjalistyczne");
}

QString numberOf(const CatalogueQuestion& q) {
    return q.number.isEmpty() ? QStringLiteral("(wiersz %1)").arg(q.row)
                              : QStringLiteral("%1 (wiersz %2)").arg(q.number).arg(q.row);
}

const QString lockFileName = QStringLiteral(".import-lock");

// Whether a folder name is one of our build folders: ".NAME.import-XXXXXX".
bool isBuildFolderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.import-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

// Makes the folder and everything written into it durable before it is renamed into place: one
// sync of its file system, not one per file.
void makeDurable(const QString& folder) {
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || ::syncfs(dir.fd) != 0)
        fail(QStringLiteral("Nie można zapisać na dysku folderu \"%1\": %2.")
                 .arg(folder, systemErrorText(errno)));
}

void syncFolder(const QString& folder) {
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

} // namespace

QString fileDigest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

int removeStaleBuildFolders(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!isBuildFolderName(entry.fileName()) || entry.isSymLink() ||
            entry.ownerId() != ::getuid())
            continue;
        // A running import holds the lock on its folder's lock file. A folder without one is
        // taken as stale once it has not changed for ten minutes (an import killed before it
        // made the file).
        const QString lock = entry.filePath() + u'/' + lockFileName;
        const Fd fd(::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        bool stale = false;
        if (fd.fd >= 0)
            stale = ::flock(fd.fd, LOCK_EX | LOCK_NB) == 0;
        else
            stale =
                errno == ENOENT && entry.lastModified().secsTo(QDateTime::currentDateTime()) > 600;
        if (stale && QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

ImportResult importCatalogue(const ImportRequest& request,
                             const std::function<void(const ImportProgress&)>& progress,
                             const std::atomic<bool>* cancel) {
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
    if (workbookInfo.size() > xmlPartLimit)
        fail(QStringLiteral("Plik \"%1\" jest zbyt duży jak na katalog pytań.")
                 .arg(request.workbook));
    const QString target = QFileInfo(request.target).absoluteFilePath();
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
        fail(QStringLiteral("W folderze \"%1\" nie ma stron i obrazków programu (%2).")
                 .arg(request.programFolder, mediaFolder));
    removeStaleBuildFolders(parent);

    // The workbook.
    report(QStringLiteral("Czytanie katalogu"), 0, 1);
    QFile workbookFile(request.workbook);
    if (!workbookFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Nie można otworzyć pliku \"%1\": %2.")
                 .arg(request.workbook, fileErrorText(workbookFile)));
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
    std::map<int, std::vector<int>> needed; // media file -> questions naming it
    std::vector<Note> mediaNotes, otherKindNotes, untranslated;
    std::set<int> placed;
    for (int n = 1; n <= placement.wszystkich; ++n)
        placed.insert(placement.at(n));
    for (const int i : placed) {
        const auto& q = questions[size_t(i)];
        if (!q.hasLanguage(request.language))
            untranslated.push_back({i, QStringLiteral("brak tłumaczenia; tekst po polsku")});
        if (q.media.trimmed().isEmpty())
            continue;
        if (mediaFieldName(q.media).isEmpty()) {
            otherKindNotes.push_back(
                {i, QStringLiteral("plik „%1” ma rodzaj, którego program nie pokazuje (pokazuje "
                                   "obrazy .jpg i filmy .wmv, .mp4); pytanie bez mediów")
                        .arg(q.media.trimmed())});
            continue;
        }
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
    std::mutex failuresLock;
    std::vector<std::pair<int, QString>> failures; // media file, reason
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
        pool.start([&, source, out, file, bytes = std::move(bytes)]() mutable {
            if (!stop) {
                QString reason;
                const bool read =
                    file.isEmpty() || readMediaFile(file, pictureFileLimit, &bytes, &reason);
                if (!read || !writeFittedPicture(bytes, out, &reason)) {
                    std::lock_guard guard(failuresLock);
                    failures.emplace_back(source, reason);
                }
            }
            ++done;
        });
        written.insert(source);
    };
    while (!pictures.empty() || !films.empty()) {
        checkCancel(cancel);
        report(mediaStage, done, mediaTotal);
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
    while (!pool.waitForDone(100)) {
        if (cancel && cancel->load())
            stop = true;
        report(mediaStage, done, mediaTotal);
    }
    checkCancel(cancel);
    report(mediaStage, done, mediaTotal);
    for (const auto& [source, reason] : failures) {
        written.erase(source);
        for (const int i : needed[source])
            mediaNotes.push_back({i, QStringLiteral("obraz „%1”: %2")
                                         .arg(questions[size_t(i)].media.trimmed(), reason)});
    }
    result.pictures = int(written.size()) - result.films;
    std::map<int, QString> fieldOf; // question -> its media field
    for (const auto& [source, users] : needed)
        if (written.count(source))
            for (const int i : users)
                fieldOf[i] = media.field(source);

    // The bank files, the numbering and the facts for the bank list.
    report(QStringLiteral("Zapisywanie banku pytań"), 0, 1);
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(QStringLiteral("dd.MM.yyyy"));
    const QString source = QStringLiteral("katalog pytań egzaminacyjnych %1, zaimportowany %2")
                               .arg(workbookName, date);
    const auto mediaField = [&](int i) {
        const auto it = fieldOf.find(i);
        return it == fieldOf.end() ? QString() : it->second;
    };
    auto writeFile = [&](const QString& fileName, const QByteArray& bytes) {
        QFile file(root + u'/' + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            fail(QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
                     .arg(file.fileName(), systemErrorText(errno)));
    };
    const QString specialistFile = bank::specialistFileName(placement.kategoria);
    writeFile(bank::basicFileName, bankFileBytes(basicLines(catalogue, placement, mediaField,
                                                            source, request.language)));
    writeFile(specialistFile, bankFileBytes(specialistLines(catalogue, placement, mediaField,
                                                            source, request.language)));
    if (request.language != Language::Pl) {
        writeFile(QStringLiteral("pl-") + bank::basicFileName,
                  bankFileBytes(basicLines(catalogue, placement, mediaField, source)));
        writeFile(QStringLiteral("pl-") + specialistFile,
                  bankFileBytes(specialistLines(catalogue, placement, mediaField, source)));
    }
    writeFile(numberingFileName, numberingText(placement, request.language).toUtf8());
    writeFile(officialNumbersFileName, officialNumbersText(catalogue, placement).toUtf8());
    writeFile(aboutFileName, QStringLiteral("skoroszyt=%1\nskrot=%2\nkategoria=%3\njezyk=%4\n"
                                            "data=%5\npytan=%6\n")
                                 .arg(QString(workbookName).replace(u'\n', u' '), digest,
                                      placement.kategoria, languageCode(request.language), date)
                                 .arg(placed.size())
                                 .toUtf8());

    // The report.
    auto byRow = [&](const Note& a, const Note& b) {
        return questions[size_t(a.question)].row < questions[size_t(b.question)].row;
    };
    std::stable_sort(mediaNotes.begin(), mediaNotes.end(), byRow);
    std::stable_sort(otherKindNotes.begin(), otherKindNotes.end(), byRow);
    std::stable_sort(untranslated.begin(), untranslated.end(), byRow);
    result.questionsImported = int(placed.size());
    result.leftOut = int(placement.leftOut.size());
    result.missingMedia = int(mediaNotes.size());
    result.unsupportedMedia = int(otherKindNotes.size());
    result.untranslated = int(untranslated.size());
    QString text;
    auto line = [&](const QString& l) { text += l + u'\n'; };
    auto notes = [&](const QString& title, const std::vector<Note>& list) {
        line(QString());
        line(title);
        for (const auto& note : list)
            line(QStringLiteral("  %1: %2")
                     .arg(numberOf(questions[size_t(note.question)]), note.reason));
        if (list.empty())
            line(QStringLiteral("  brak"));
    };
    line(QStringLiteral("Raport importu katalogu pytań egzaminacyjnych"));
    line(QString());
    line(QStringLiteral("Plik katalogu: %1").arg(workbookName));
    line(QStringLiteral("SHA-256: %1").arg(digest));
    line(QStringLiteral("Arkusz: %1").arg(catalogue.sheetName));
    line(QStringLiteral("Media: %1").arg(name(request.media)));
    line(QStringLiteral("Data importu: %1").arg(now.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    line(QStringLiteral("Kategoria: %1").arg(placement.kategoria));
    line(QStringLiteral("Język: %1").arg(languageName(request.language)));
    line(QString());
    line(QStringLiteral("Pytań w katalogu: %1").arg(catalogue.rowsRead));
    line(QStringLiteral("Pytań innych kategorii (pominięte): %1").arg(placement.otherCategories));
    line(QStringLiteral("Pytań kategorii %1: %2")
             .arg(placement.kategoria)
             .arg(catalogue.rowsRead - placement.otherCategories));
    line(QStringLiteral("Zaimportowanych pytań: %1 (podstawowych %2, specjalistycznych %3)")
             .arg(result.questionsImported)
             .arg(placement.podstawowych)
             .arg(placement.wszystkich - placement.podstawowych));
    line(QStringLiteral("Pominiętych pytań (błędy w katalogu): %1").arg(result.leftOut));
    line(QStringLiteral("Pytań bez pliku mediów, którego brak lub nie da się odczytać: %1")
             .arg(result.missingMedia));
    line(QStringLiteral("Pytań z plikiem mediów, którego rodzaju program nie pokazuje: %1")
             .arg(result.unsupportedMedia));
    if (request.language != Language::Pl)
        line(QStringLiteral("Pytań bez tłumaczenia (po polsku): %1").arg(result.untranslated));
    line(QStringLiteral("Obrazów: %1, filmów: %2").arg(result.pictures).arg(result.films));
    line(QString());
    line(QStringLiteral("Grupy pytań (rodzaj, punkty: pytań / pozycji egzaminu; numery):"));
    int slot = 1;
    for (const auto& g : placement.groups) {
        const int first = placement.ranges[size_t(slot)].low;
        slot += g.positions;
        line(QStringLiteral("  %1, %2 pkt: %3 / %4; numery %5-%6%7")
                 .arg(kindName(g.kind))
                 .arg(g.points)
                 .arg(g.questions)
                 .arg(g.positions)
                 .arg(first)
                 .arg(placement.ranges[size_t(slot - 1)].high)
                 .arg(g.repeats ? QStringLiteral("; za mało pytań, %1 powtórzonych").arg(g.repeats)
                                : QString()));
    }
    notes(QStringLiteral("Pytania pominięte (błędy w katalogu):"), placement.leftOut);
    if (!placement.repeated.empty()) {
        line(QString());
        line(QStringLiteral("Pytania powtórzone, bo grupa ma mniej pytań niż pozycji egzaminu "
                            "(numer pytania: numery w programie):"));
        for (const auto& r : placement.repeated) {
            QStringList numbers;
            for (const int n : r.numbers)
                numbers << QString::number(n);
            line(QStringLiteral("  %1: %2")
                     .arg(numberOf(questions[size_t(r.question)]),
                          numbers.join(QStringLiteral(", "))));
        }
    }
    notes(QStringLiteral("Pytania bez mediów, bo pliku brak albo nie da się go odczytać:"),
          mediaNotes);
    notes(QStringLiteral("Pytania bez mediów, bo program nie pokazuje plików tego rodzaju:"),
          otherKindNotes);
    line(QString());
    line(QStringLiteral("Uwagi o plikach mediów:"));
    for (const QString& note : media.notes())
        line(QStringLiteral("  ") + note);
    if (media.notes().isEmpty())
        line(QStringLiteral("  brak"));
    if (request.language != Language::Pl)
        notes(QStringLiteral("Pytania bez tłumaczenia na język %1 (zostają po polsku):")
                  .arg(languageName(request.language)),
              untranslated);
    writeFile(reportFileName, text.toUtf8());

    QStringList summary{
        QStringLiteral("Zaimportowano %1 kategorii %2 (język %3): obrazów %4, filmów %5.")
            .arg(questionCount(result.questionsImported), placement.kategoria,
                 languageName(request.language))
            .arg(result.pictures)
            .arg(result.films)};
    if (result.leftOut)
        summary << QStringLiteral("Pominięto %1 z błędami w katalogu (powody w raporcie).")
                       .arg(questionCount(result.leftOut));
    if (result.missingMedia)
        summary << QStringLiteral("%1 bez obrazu lub filmu, bo pliku nie ma w mediach albo nie "
                                  "da się go odczytać.")
                       .arg(questionCount(result.missingMedia));
    if (result.unsupportedMedia)
        summary << QStringLiteral("%1 bez obrazu lub filmu, bo program nie pokazuje plików tego "
                                  "rodzaju.")
                       .arg(questionCount(result.unsupportedMedia));
    if (result.untranslated)
        summary << QStringLiteral("%1 bez tłumaczenia, zostaje po polsku.")
                       .arg(questionCount(result.untranslated));
    result.summary =
        summary.join(u'\n') + QStringLiteral("\nRaport: %1").arg(target + u'/' + reportFileName);

    // Onto the disk once, then into place: an empty target folder gives way to the complete one.
    checkCancel(cancel);
    ::unlink(lockPath.constData());
    QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    makeDurable(root);
    if (targetInfo.exists() && !QDir().rmdir(target))
        fail(QStringLiteral("Nie można zastąpić pustego folderu \"%1\".").arg(target));
    if (!QDir().rename(root, target))
        fail(QStringLiteral("Nie można przenieść nowego folderu na miejsce \"%1\": %2.")
                 .arg(target, systemErrorText(errno)));
    building.setAutoRemove(false);
    syncFolder(parent);
    result.reportPath = target + u'/' + reportFileName;
    return result;
}

} // namespace catalogue
