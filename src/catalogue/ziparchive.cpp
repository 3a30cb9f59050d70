// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ziparchive.h"

#include "catalogue/importerror.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <zip.h>

namespace catalogue {
namespace {

// Turns libzip into a small read-only reader whose failures surface as exceptions carrying a
// Polish reason. The two open functions build an archive handle owned by one object, and entries
// are then addressed by index, found either by counting or by exact name. Reading a whole entry is
// a thin layer over streaming it, so the size bound and the damage checks live in one loop. Names
// pass through a decoder that settles between UTF-8 and code page 852.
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

// The DOS code page 852 (Central European), bytes 128-255.
const char16_t cp852[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151,
    0x00EE, 0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557,
    0x255D, 0x017B, 0x017C, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB,
    0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170,
    0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// Takes the reason as a bare clause, since the sentence around it adds the colon and the full
// stop. Both texts are put in by a single arg call, so a file name that itself contains "%2" is
// not filled in by mistake.
[[noreturn]] void failUnreadable(const QString& label, const QString& reason) {
    throw ImportError(QStringLiteral("Nie można odczytać pliku \"%1\": %2.").arg(label, reason));
}

} // namespace

// One byte gives exactly one UTF-16 unit, so the reserved size is exact. Byte 0xA5 is 165, which
// picks entry 37 of the table, U+0105 (ą).
QString fromCodePage852(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed; without the cast, bytes from 128 up could turn negative and
        // miss the table.
        const auto b = static_cast<unsigned char>(c);
        out += b < 128 ? QChar(b) : QChar(cp852[b - 128]);
    }
    return out;
}

ZipArchive ZipArchive::openFile(const QString& path, const QString& label) {
    // libzip takes an empty file for an empty archive; to the learner it is no zip at all.
    if (QFileInfo(path).size() == 0)
        failUnreadable(label, reasonOf(ZIP_ER_NOZIP));
    int code = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        failUnreadable(label, reasonOf(code));
    return ZipArchive(archive, label);
}

// The final 0 given to the buffer source tells libzip not to free the bytes; it reads them in
// place, which is why they must outlive the archive.
ZipArchive ZipArchive::openBytes(const QByteArray& bytes, const QString& label) {
    if (bytes.isEmpty())
        failUnreadable(label, reasonOf(ZIP_ER_NOZIP));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), quint64(bytes.size()), 0, &error);
    if (!source) {
        const int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        failUnreadable(label, reasonOf(code));
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // The code is taken before the error is released. A failed open leaves the source with the
        // caller, so it is freed here; after a successful open it belongs to the archive.
        const int code = zip_error_code_zip(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        failUnreadable(label, reasonOf(code));
    }
    zip_error_fini(&error);
    return ZipArchive(archive, label);
}

// The moved-from object keeps a null handle, so the archive is closed once. Only the destructor
// and the entry count allow for null; do not ask such an object for entries.
ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)), label_(std::move(other.label_)) {}

// Swapping hands the old archive to the other object, whose destructor closes it later.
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
    const char* raw = zip_get_name(archive_, quint64(index), ZIP_FL_ENC_RAW);
    if (!raw)
        return {};
    // Copies the raw name before libzip is asked for it a second time. A lone byte 0xA5 is not
    // valid UTF-8, so an unmarked name holding it falls through to code page 852.
    const QByteArray bytes(raw);
    // Marked UTF-8 (the strict reading then gives the bytes back), or unmarked but valid UTF-8
    // (as zip tools on Linux write): UTF-8. Otherwise the names of a zip made on a Polish
    // Windows, in its DOS code page 852.
    const char* strict = zip_get_name(archive_, quint64(index), ZIP_FL_ENC_STRICT);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    if ((strict && bytes == strict) || !utf8.hasError())
        return asUtf8;
    return fromCodePage852(bytes);
}

bool ZipArchive::isFolder(qint64 index) const {
    return name(index).endsWith(u'/');
}

// Zero also stands for a size that is unknown or a failed lookup, so it does not prove the entry
// empty.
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

// The sink may already have received data when an exception is thrown, so a caller must discard
// partial output.
bool ZipArchive::stream(qint64 index, qint64 limit,
                        const std::function<bool(const char*, qint64)>& sink) const {
    const QString entry = name(index);
    zip_file_t* file = zip_fopen_index(archive_, quint64(index), 0);
    if (!file)
        failUnreadable(label_,
                       QStringLiteral("nie można otworzyć \"%1\" (%2)")
                           .arg(entry, reasonOf(zip_error_code_zip(zip_get_error(archive_)))));
    // Closes the entry on every way out, including an exception thrown by the sink. The error
    // texts below are built before unwinding starts, while the file is still open.
    struct Closer {
        zip_file_t* file;
        ~Closer() { zip_fclose(file); }
    } closer{file};
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0)
            failUnreadable(label_,
                           QStringLiteral("\"%1\" jest uszkodzony (%2)")
                               .arg(entry, reasonOf(zip_error_code_zip(zip_file_get_error(file)))));
        if (got == 0)
            return true;
        // Counted before the sink sees the piece, so it never gets more than the limit in total;
        // an entry of exactly the limit passes. With a limit of 100000, pieces of 65536 and 40000
        // bytes deliver the first and refuse the second.
        total += got;
        if (total > limit)
            failUnreadable(label_, QStringLiteral("\"%1\" rozpakowuje się do więcej niż %2 bajtów; "
                                                  "taki plik nie może być częścią katalogu")
                                       .arg(entry)
                                       .arg(limit));
        if (!sink(buffer, got))
            return false;
    }
}

// Reserves at most 64 MiB up front: a claim of 4 GB under a 200 MiB limit allocates 64 MiB, and
// the array grows from there only as real data arrives.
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
