// SPDX-License-Identifier: GPL-3.0-or-later
// Faults a hostile or broken machine brings, injected for real: a full disk and a read-only one
// (small file systems mounted over the user data folder in a mount namespace of this test's
// own), a folder the user may not write (with the privileges that would override it dropped),
// NUL bytes in a repetition file, a picture bomb, and statistics and repetition files far too
// large to be ours. Each says what the learner sees and what is kept.
//
// The test enters a mount namespace of its own before anything else runs (as root directly,
// otherwise inside a user namespace of its own), so that nothing it mounts is seen outside it;
// where neither can be had, the disk faults skip saying why.
#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "learn/learnpage.h"
#include "platform/application.h"
#include "platform/errorhandler.h"
#include "platform/widgets/picturebutton.h"
#include "support/hostilepictures.h"
#include "support/samplecatalogue.h"
#include "support/shellfixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Why the disk faults cannot be made here; empty when they can.
std::string noMounts;

bool writeProc(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// Enters a mount namespace whose mounts nobody outside sees. Runs before any thread exists.
void enterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            noMounts = std::string("no mount namespace can be made here (unshare: ") +
                       std::strerror(errno) + ")";
            return;
        }
        // The same user and group inside as outside, so the files keep their owners.
        if (!writeProc("/proc/self/setgroups", "deny") ||
            !writeProc("/proc/self/uid_map",
                       std::to_string(uid) + ' ' + std::to_string(uid) + " 1") ||
            !writeProc("/proc/self/gid_map",
                       std::to_string(gid) + ' ' + std::to_string(gid) + " 1")) {
            noMounts = "the user namespace's identities cannot be set";
            return;
        }
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        noMounts = std::string("mounts cannot be made private: ") + std::strerror(errno);
}

// A small file system of its own over a folder, for one test.
class SmallDisk {
public:
    explicit SmallDisk(QString folder) : folder_(std::move(folder)) {
        const QByteArray path = QFile::encodeName(folder_);
        mounted_ = ::mount("kelvana-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=512k,mode=0700") == 0;
        if (!mounted_)
            why_ = std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

    // Fills what is left with a file of its own.
    void fill() {
        QFile filler(folder_ + QStringLiteral("/.wypelnienie"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // The last pages up to the byte.
        while (filler.open(QIODevice::Append) && filler.write("x", 1) == 1 && filler.flush())
            filler.close();
        filler.close();
    }
    void makeRoom() { QFile::remove(folder_ + QStringLiteral("/.wypelnienie")); }
    bool setReadOnly(bool readOnly) {
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                       MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
                       "size=512k,mode=0700") == 0;
    }

private:
    QString folder_;
    bool mounted_ = false;
    std::string why_;
};

// The privileges that let root write where the file modes forbid it, dropped on this thread
// for the life of the object (they are kept in the permitted set and come back).
class WithoutOverride {
public:
    WithoutOverride() {
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        ok_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        dropped[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ok_ = ok_ && ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~WithoutOverride() { ::syscall(SYS_capset, &header_, saved_); }
    bool ok() const { return ok_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

const QByteArray seededStats = "[last]\r\npytanie=5\r\n[nauka]\r\npoprawne=4\r\nniepoprawne=3\r\n";
const QByteArray seededList = "12\r\n40\r\n";

struct DiskFault {
    const char* name;
    const char* reason; // as the error boxes give it
};

class DiskFaults : public ::testing::TestWithParam<DiskFault> {
protected:
    QString user() const { return f.userFolder.path(); }
    QString userFile(const char* name) const { return user() + u'/' + QLatin1String(name); }
    QStringList errorsSince(qsizetype from) const {
        QStringList texts;
        for (const DialogRequest& e : f.dialogs.errors().mid(from))
            texts << e.text;
        return texts;
    }
    QString writeError(const char* file) const {
        return QStringLiteral("Nie można zapisać pliku \"%1\": %2.")
            .arg(userFile(file), QString::fromUtf8(GetParam().reason));
    }
    // The page shows no question: no texts, the empty picture, nothing to answer.
    void expectNoQuestion() {
        EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "");
        EXPECT_EQ(f.find<QPlainTextEdit>("Memo3")->toPlainText(), "");
        EXPECT_EQ(f.find<QLabel>("ImageTest")->property("picture").toString(), "empty.jpg");
        EXPECT_FALSE(f.find<PictureButton>("AdvSmoothButton32")->isEnabled());
        EXPECT_FALSE(f.find<PictureButton>("sprawdzbutton")->isEnabled());
    }
    ShellFixture f;
};

// The learner chooses the category, answers, moves on and closes the window on a user data
// folder that takes no writes. Every failed write names its file and the reason in Polish, the
// page never shows a question it could not record as shown, and every file stays as it was,
// with nothing left beside it. With the fault gone, all works again without a restart.
TEST_P(DiskFaults, EveryWriteFailsWithItsReasonAndTheFilesStayWhole) {
    if (!noMounts.empty())
        GTEST_SKIP() << noMounts;
    const std::string fault = GetParam().name;
    SmallDisk disk(user());
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    writeAll(userFile("statsc.ini"), seededStats);
    writeAll(userFile("repeat-c.txt"), seededList);
    f.window();
    std::unique_ptr<WithoutOverride> denied;
    if (fault == "full") {
        disk.fill();
    } else if (fault == "read-only") {
        ASSERT_TRUE(disk.setReadOnly(true)) << std::strerror(errno);
    } else {
        ASSERT_TRUE(QFile::setPermissions(userFile("statsc.ini"), QFile::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(userFile("repeat-c.txt"), QFile::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(user(), QFile::ReadOwner | QFile::ExeOwner));
        denied = std::make_unique<WithoutOverride>();
        ASSERT_TRUE(denied->ok()) << "the overriding privileges cannot be dropped";
    }
    const QStringList before = QDir(user()).entryList(QDir::Files | QDir::Hidden, QDir::Name);

    f.chooseC();
    EXPECT_EQ(errorsSince(0), QStringList{writeError("statsc.ini")});
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "5"); // the number as stored
    expectNoQuestion();
    // No answer is taken for the question not shown.
    f.find<PictureButton>("AdvSmoothButton32")->click();
    QTest::keyClick(&f.window().learnPage(), Qt::Key_T);
    EXPECT_EQ(f.dialogs.errors().size(), 1);

    f.find<PictureButton>("AdvSmoothButton30")->click(); // next
    EXPECT_EQ(errorsSince(1), QStringList{writeError("statsc.ini")});
    EXPECT_EQ(f.find<QLineEdit>("numeredit")->text(), "6"); // as the learner asked
    expectNoQuestion();

    // The list saved at the end fails the same way; the old list stays.
    ErrorHandler::run([&] { f.window().learnPage().savebox(); });
    EXPECT_EQ(errorsSince(2), QStringList{writeError("repeat-c.txt")});

    EXPECT_EQ(readAll(userFile("statsc.ini")), seededStats);
    EXPECT_EQ(readAll(userFile("repeat-c.txt")), seededList);
    EXPECT_EQ(QDir(user()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before)
        << "a new file was left in the folder";

    // The fault gone: the next question is shown and stored.
    denied.reset();
    disk.makeRoom();
    ASSERT_TRUE(disk.setReadOnly(false));
    QFile::setPermissions(user(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(userFile("statsc.ini"), QFile::ReadOwner | QFile::WriteOwner);
    f.find<QSpinBox>("numer")->setValue(7);
    EXPECT_EQ(errorsSince(3), QStringList());
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), basicText(7));
    EXPECT_EQ(f.stored("last", "pytanie"), "7");
    f.find<PictureButton>("AdvSmoothButton32")->click();
    EXPECT_EQ(f.stored("nauka", "poprawne"), "5");
}

INSTANTIATE_TEST_SUITE_P(UserFolder, DiskFaults,
                         ::testing::Values(DiskFault{"full", "brak miejsca na dysku"},
                                           DiskFault{"read-only", "nośnik tylko do odczytu"},
                                           DiskFault{"denied", "odmowa dostępu"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// Bytes read by this process so far (every read, of any file).
// An import into a folder on a full or read-only disk fails with the reason in Polish, names no
// system words in English, and leaves nothing behind on that disk.
class ImportDiskFaults : public ::testing::TestWithParam<DiskFault> {};

TEST_P(ImportDiskFaults, FailWithTheirReasonAndLeaveNothing) {
    if (!noMounts.empty())
        GTEST_SKIP() << noMounts;
    QTemporaryDir sources, targets;
    const QString workbook = sources.filePath("katalog.xlsx");
    samplecatalogue::writeWorkbook(workbook, samplecatalogue::questions());
    const QString media = sources.filePath("media");
    for (const auto& [name, bytes] : samplecatalogue::media(samplecatalogue::film())) {
        QDir().mkpath(QFileInfo(media + "/" + name).path());
        writeAll(media + "/" + name, bytes);
    }
    SmallDisk disk(targets.path());
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string fault = GetParam().name;
    if (fault == "full")
        disk.fill();
    else
        ASSERT_TRUE(disk.setReadOnly(true)) << std::strerror(errno);
    const QStringList before =
        QDir(targets.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QString message;
    try {
        catalogue::importCatalogue(
            {workbook, media, targets.filePath("nowy"), KELVANA_SAMPLE_DATA, 2});
        ADD_FAILURE() << "the import succeeded on a " << fault << " disk";
    } catch (const catalogue::ImportError& e) {
        message = e.message();
    }
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
    for (const char* english : {"No space", "Read-only", "denied", "Unknown error"})
        EXPECT_FALSE(message.contains(QLatin1String(english))) << message.toStdString();
    EXPECT_EQ(
        QDir(targets.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        before);
    disk.setReadOnly(false);
}

INSTANTIATE_TEST_SUITE_P(TargetFolder, ImportDiskFaults,
                         ::testing::Values(DiskFault{"full", "brak miejsca na dysku"},
                                           DiskFault{"readonly", "nośnik tylko do odczytu"}),
                         [](const auto& info) { return std::string(info.param.name); });

qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// A 100 MB statistics file and a 63 MB repetition list: neither is read (what the process
// reads over a category choice and twenty questions stays a few megabytes), the learner is told
// once for each, and both stay as they were.
TEST(HugeUserFiles, AreNotReadAtEveryAccessAndStayAsTheyAre) {
    ShellFixture f;
    const QString stats = f.userFolder.filePath("statsc.ini");
    const QString list = f.userFolder.filePath("repeat-c.txt");
    {
        QFile file(stats);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seededStats);
        const QByteArray notes = QByteArray("; notatka ucznia\r\n").repeated(64 * 1024);
        while (file.size() < qint64(100) * 1024 * 1024)
            file.write(notes);
        file.resize(qint64(100) * 1024 * 1024);
    }
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray entries = QByteArray("1234\r\n").repeated(1024 * 1024);
        for (int i = 0; i < 11; ++i)
            file.write(entries);
    }
    const QByteArray statsDigest = digest(stats);
    const QByteArray listDigest = digest(list);
    f.window();

    const qint64 readBefore = bytesRead();
    ASSERT_GE(readBefore, 0) << "/proc/self/io is not there to count the reads";
    f.chooseC();
    for (int i = 0; i < 20; ++i) {
        f.find<PictureButton>("AdvSmoothButton30")->click();
        f.clock.advance(100); // the next button comes back
    }
    f.find<PictureButton>("AdvSmoothButton32")->click();
    const qint64 read = bytesRead() - readBefore;
    EXPECT_LT(read, 8 * 1024 * 1024) << read << " bytes read";

    ASSERT_EQ(f.dialogs.errors().size(), 2);
    EXPECT_TRUE(f.dialogs.errors()[0].text.startsWith(
        QStringLiteral("Plik \"%1\" jest zbyt duży (66,0 MB, najwyżej 1,0 MB).").arg(list)))
        << f.dialogs.errors()[0].text.toStdString();
    EXPECT_TRUE(f.dialogs.errors()[1].text.startsWith(
        QStringLiteral("Plik \"%1\" jest zbyt duży (100,0 MB, najwyżej 2,0 MB).").arg(stats)))
        << f.dialogs.errors()[1].text.toStdString();
    // The learner goes on: the questions show, the list starts empty.
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), basicText(21));
    EXPECT_EQ(f.find<QListWidget>("dopowtorkilistbox1")->count(), 0);
    f.window().close();
    EXPECT_EQ(f.dialogs.errors().size(), 2);
    EXPECT_EQ(digest(stats), statsDigest);
    EXPECT_EQ(digest(list), listDigest);
}

// NUL bytes in the repetition file take nothing after them: "5 / 7␀␀ / ␀ / 12" keeps 12, and
// the list is saved back without them.
TEST(HostileUserFiles, NulBytesInTheRepetitionFileLoseNoEntry) {
    ShellFixture f;
    const QString list = f.userFolder.filePath("repeat-c.txt");
    writeAll(list, QByteArray("5\r\n7\0\0\r\n\0\r\n12\r\n", 16));
    f.chooseC();
    auto* box = f.find<QListWidget>("dopowtorkilistbox1");
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->item(2)->text(), "12");
    f.window().close();
    EXPECT_EQ(readAll(list), "5\r\n7\r\n12\r\n");
    EXPECT_TRUE(f.dialogs.errors().isEmpty());
}

// A JPEG of a few kilobytes declaring 30000×30000 points in a program folder: refused from its
// header with a message, the question shown with the empty picture; nothing near its 3.6 GB is
// ever taken.
TEST(HostileMedia, APictureBombIsRefusedBeforeDecoding) {
    ShellFixture f;
    f.program.write("obrazki_kelvac/filmy/bomba.jpg", jpegBomb());
    f.setBankLine("0wx.dll", 5, "\"Bomba\",\"T\",\"bomba.jpg\",\"3\"");
    f.chooseC();
    f.find<QSpinBox>("numer")->setValue(4);
    const qint64 peak = peakMemoryKb();
    f.find<QSpinBox>("numer")->setValue(5);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text,
              QStringLiteral("Nie można wczytać obrazu \"%1\": obraz jest zbyt duży (30000×30000 "
                             "punktów, najwyżej 32 mln punktów).")
                  .arg(f.program.file("obrazki_kelvac/filmy/bomba.jpg")));
    EXPECT_EQ(f.find<QPlainTextEdit>("Memo2")->toPlainText(), "Bomba");
    EXPECT_EQ(f.find<QLabel>("ImageTest")->property("picture").toString(), "empty.jpg");
    EXPECT_LT(peakMemoryKb() - peak, 64 * 1024) << "kB more at the peak";
}

} // namespace

int main(int argc, char** argv) {
    enterPrivateMounts();
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
