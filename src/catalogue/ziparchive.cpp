#include "catalogue/ziparchive.h"

#include "catalogue/importerror.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace catalogue {
namespace {

QString reasonOf(int code) {
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("to nie jest archiwum zip");
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return QStringLiteral("nie można otworzyć pliku");
    case ZIP_ER_READ:
        return QStringLiteral("błąd odczytu");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
        return QStringLiteral("archiwum jest uszkodzone");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("archiwum jest zaszyfrowane");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("nieobsługiwana metoda kompresji");
    case ZIP_ER_MEMORY:
        return QStringLiteral("za mało pamięci");
    default:
        return QStringLiteral("archiwum jest uszkodzone (błąd %1)").arg(code);
    }
}

[[noreturn]] void fail(const QString& label, const QString& reason) {
    throw ImportError(QStringLiteral("Nie można odczytać pliku \"%1\": %2.").arg(label, reason));
}

} // namespace

ZipArchive ZipArchive::openFile(const QString& path, const QString& label) {
    // libzip takes an empty file for an empty archive; to the learner it is no zip at all.
    if (QFileInfo(path).size() == 0)
        fail(label, reasonOf(ZIP_ER_NOZIP));
    int code = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        fail(label, reasonOf(code));
    return ZipArchive(archive, label);
}

ZipArchive ZipArchive::openBytes(const QByteArray& bytes, const QString& label) {
    if (bytes.isEmpty())
        fail(label, reasonOf(ZIP_ER_NOZIP));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), quint64(bytes.size()), 0, &error);
    if (!source) {
        const int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        fail(label, reasonOf(code));
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        const int code = zip_error_code_zip(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        fail(label, reasonOf(code));
    }
    zip_error_fini(&error);
    return ZipArchive(archive, label);
}

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)), label_(std::move(other.label_)) {}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
    std::swap(archive_, other.archive_);
    std::swap(label_, other.label_);
    return *this;
}

ZipArchive::~ZipArchive() {
    if (archive_)
        zip_discard(archive_);
}

qint64 ZipArchive::entryCount() const {
    return archive_ ? zip_get_num_entries(archive_, 0) : 0;
}

QString ZipArchive::name(qint64 index) const {
    const char* raw = zip_get_name(archive_, quint64(index), 0);
    return raw ? QString::fromUtf8(raw) : QString();
}

bool ZipArchive::isFolder(qint64 index) const {
    return name(index).endsWith(u'/');
}

quint64 ZipArchive::claimedSize(qint64 index) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, quint64(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return 0;
    return stat.size;
}

qint64 ZipArchive::find(const QString& entryName) const {
    return zip_name_locate(archive_, entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
}

bool ZipArchive::stream(qint64 index, qint64 limit,
                        const std::function<bool(const char*, qint64)>& sink) const {
    const QString entry = name(index);
    zip_file_t* file = zip_fopen_index(archive_, quint64(index), 0);
    if (!file)
        fail(label_, QStringLiteral("nie można otworzyć \"%1\" (%2)")
                         .arg(entry, reasonOf(zip_error_code_zip(zip_get_error(archive_)))));
    struct Closer {
        zip_file_t* file;
        ~Closer() { zip_fclose(file); }
    } closer{file};
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0)
            fail(label_, QStringLiteral("\"%1\" jest uszkodzony (%2)")
                             .arg(entry, reasonOf(zip_error_code_zip(zip_file_get_error(file)))));
        if (got == 0)
            return true;
        total += got;
        if (total > limit)
            fail(label_, QStringLiteral("\"%1\" rozpakowuje się do więcej niż %2 bajtów; "
                                        "taki plik nie może być częścią katalogu")
                             .arg(entry)
                             .arg(limit));
        if (!sink(buffer, got))
            return false;
    }
}

QByteArray ZipArchive::read(qint64 index, qint64 limit) const {
    QByteArray bytes;
    // The claimed size is only a hint for the first allocation, never trusted past the limit.
    bytes.reserve(qsizetype(
        std::min<quint64>(claimedSize(index), quint64(std::min<qint64>(limit, 64 << 20)))));
    stream(index, limit, [&](const char* data, qint64 size) {
        bytes.append(data, qsizetype(size));
        return true;
    });
    return bytes;
}

} // namespace catalogue
