// The list files when the machine misbehaves: a full disk, a file-size limit, a FIFO or a
// folder where a file should be, a folder that refuses new files. Wherever a save fails the
// old bytes must still be there, and wherever a read cannot be done it must not hang.
#include "platform/core/Error.h"
#include "platform/system/StringFile.h"
#include "platform/system/WriteSignals.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr int saveFailed = 0;
constexpr int saveSucceeded = 1;
constexpr int wrongMessage = 2;

// About 9000 bytes of entries, more than the limits below let through.
TLineList ManyEntries(const QByteArray &label)
{
    TLineList lines;
    for (int i = 0; i < 450; ++i)
        lines.Append(QByteArray::number(100000000 + i) + ' ' + label);
    return lines;
}

// Saves and tells how it went, as an exit code a child can hand back.
int TrySave(const TLineList &lines, const QString &name)
{
    try {
        SaveLinesToFile(lines, name);
        return saveSucceeded;
    } catch (const Error &error) {
        return error.Message() == QStringLiteral("Cannot create file %1").arg(name) ? saveFailed : wrongMessage;
    }
}

QByteArray ReadBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs `body` in a child whose files may grow to `limit` bytes at most.
int RunWithFileSizeLimit(rlim_t limit, const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child == 0) {
        IgnoreWriteFailureSignals();
        const rlimit fsize{limit, limit};
        _exit(setrlimit(RLIMIT_FSIZE, &fsize) == 0 ? body() : 126);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file system of 1 MiB of its own, to fill up; only the superuser may mount one.
class TSmallDisk {
public:
    TSmallDisk()
    {
        mounted_ = dir_.isValid()
                   && mount("tintora-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~TSmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    QString FilePath(const QString &name) const { return dir_.filePath(name); }
    QString Path() const { return dir_.path(); }

    // Takes all free room but `leave` bytes.
    void FillUp(qint64 leave)
    {
        QFile filler(FilePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - leave)));
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

class TestStringFileFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fileSizeLimitKeepsTheOldFile();
    void whatIsNotARegularFileCannotBeOpened_data();
    void whatIsNotARegularFileCannotBeOpened();
    void fileBeyondTheMemoryCannotBeOpened();
    void readOnlyFolderRewritesAWritableFileInPlace_data();
    void readOnlyFolderRewritesAWritableFileInPlace();
    void inPlaceFailureIsReported();
    void replacementKeepsThePermissions();
    void writeFailureSignalsBecomeErrors_data();
    void writeFailureSignalsBecomeErrors();
};

void TestStringFileFaults::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("roomLeft");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("one page left") << qint64(4096);
    QTest::newRow("two pages left") << qint64(2 * 4096);
}

void TestStringFileFaults::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, roomLeft);
    TSmallDisk disk;
    if (!disk.Mounted())
        QSKIP("no small file system can be mounted here (needs the superuser)");
    const QString name = disk.FilePath(QStringLiteral("Huevane.mxj"));
    SaveLinesToFile(ManyEntries("OLD"), name);
    const QByteArray old = ReadBytes(name);
    disk.FillUp(roomLeft);

    QCOMPARE(TrySave(ManyEntries("NEW LABEL"), name), saveFailed);
    QCOMPARE(ReadBytes(name), old);
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), (QStringList{"filler", "Huevane.mxj"}));
}

void TestStringFileFaults::fileSizeLimitKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString colours = dir.filePath(QStringLiteral("Huevane.mxj"));
    const QString labels = dir.filePath(QStringLiteral("labels.pxj"));
    SaveLinesToFile(ManyEntries("OLD"), colours);
    const QByteArray old = ReadBytes(colours);
    // The limit stops the colours, not the small labels file saved after them.
    const int result = RunWithFileSizeLimit(4096, [&] {
        const int coloursSaved = TrySave(ManyEntries("NEW"), colours);
        const int labelsSaved = TrySave({"LABEL"}, labels);
        return coloursSaved * 10 + labelsSaved;
    });
    QCOMPARE(result, saveFailed * 10 + saveSucceeded);
    QCOMPARE(ReadBytes(colours), old);
    QCOMPARE(ReadBytes(labels), QByteArray("LABEL\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Huevane.mxj", "labels.pxj"}));
}

void TestStringFileFaults::whatIsNotARegularFileCannotBeOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("endless device") << "device";
}

void TestStringFileFaults::whatIsNotARegularFileCannotBeOpened()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QByteArray name = "labels.pxj";
    if (kind == "fifo")
        QCOMPARE(mkfifo(name.constData(), 0644), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QString::fromLatin1(name)));
    // A FIFO without a writer would block a plain open for ever, and the device would never
    // end: both are refused at once.
    try {
        LoadLinesFromFile(QString::fromLatin1(name));
        QFAIL("no error raised");
    } catch (const Error &error) {
        QCOMPARE(error.Message(), QStringLiteral("Cannot open file labels.pxj"));
    }
}

// A sparse file of 8 GiB in a child that may map 2 GiB at most: the reading cannot take it
// and says so, instead of dying of an uncaught allocation failure.
void TestStringFileFaults::fileBeyondTheMemoryCannotBeOpened()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than the limit allows");
#endif
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Huevane.mxj"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(8) << 30));
    }
    const pid_t child = fork();
    if (child == 0) {
        const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
        if (setrlimit(RLIMIT_AS, &memory) != 0)
            _exit(126);
        try {
            LoadLinesFromFile(name);
            _exit(1);
        } catch (const Error &error) {
            _exit(error.Message() == QStringLiteral("Cannot open file %1").arg(name) ? 0 : 2);
        }
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the reading died");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestStringFileFaults::readOnlyFolderRewritesAWritableFileInPlace_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("old file longer") << QByteArray("000000001 A LONG OLD LABEL\r\n000000002 MORE\r\n000000003\r\n");
    QTest::newRow("old file shorter") << QByteArray("x\n");
    QTest::newRow("old file empty") << QByteArray();
}

void TestStringFileFaults::readOnlyFolderRewritesAWritableFileInPlace()
{
    QFETCH(QByteArray, old);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Huevane.mxj"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QVERIFY(QFile::setPermissions(name, QFileDevice::Permissions(0x6666)));
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555)));
    const int result = testsupport::RunUnprivileged([&] { return TrySave({"127068212 DARK RED", "255000000 "}, name); });
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7700));
    QCOMPARE(result, saveSucceeded);
    QCOMPARE(ReadBytes(name), QByteArray("127068212 DARK RED\r\n255000000 \r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Huevane.mxj"});
}

void TestStringFileFaults::inPlaceFailureIsReported()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Huevane.mxj"));
    SaveLinesToFile({"old"}, name);
    QVERIFY(QFile::setPermissions(name, QFileDevice::Permissions(0x6666)));
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555)));
    const int result = testsupport::RunUnprivileged(
        [&] { return RunWithFileSizeLimit(4096, [&] { return TrySave(ManyEntries("NEW"), name); }); });
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7700));
    QCOMPARE(result, saveFailed);
}

void TestStringFileFaults::replacementKeepsThePermissions()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("labels.pxj"));
    SaveLinesToFile({"old"}, name);
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    SaveLinesToFile({"new"}, name);
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(name).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    QCOMPARE(ReadBytes(name), QByteArray("new\r\n"));
}

void TestStringFileFaults::writeFailureSignalsBecomeErrors_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("error");
    QTest::newRow("to a pipe without a reader") << "pipe" << EPIPE;
    QTest::newRow("beyond the file-size limit") << "limit" << EFBIG;
}

// Without the signals ignored, the child would die of SIGPIPE or SIGXFSZ instead of
// returning the write's error.
void TestStringFileFaults::writeFailureSignalsBecomeErrors()
{
    QFETCH(QString, write);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("big")));
    const int result = RunWithFileSizeLimit(16, [&] {
        int fd = -1;
        if (write == "pipe") {
            int ends[2];
            if (pipe(ends) != 0)
                return 100;
            ::close(ends[0]);
            fd = ends[1];
        } else {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
        }
        // The first write may stop short at the limit; the next one cannot.
        const char bytes[64] = {};
        [[maybe_unused]] const ssize_t first = ::write(fd, bytes, sizeof bytes);
        return ::write(fd, bytes, sizeof bytes) < 0 ? errno : 101;
    });
    QCOMPARE(result, error);
}

QTEST_GUILESS_MAIN(TestStringFileFaults)
#include "test_StringFileFaults.moc"
