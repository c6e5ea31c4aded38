/*
 * Checks where the program keeps its lists: beside the executable, or in a tintora folder under
 * the user's data home when the executable sits in an installed tree. The rule is tried on trees
 * laid out in temporary folders, the data path on plain strings, and then the calls that read the
 * environment and create the folder. One test changes the executable folder and XDG_DATA_HOME for
 * the whole process and sets them again at its end.
 */
#include "platform/system/ListFolder.h"
#include "platform/system/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {
// A file of one of these names beside the executable keeps the lists there even in an installed
// tree.
const QStringList listFiles{QStringLiteral("Huevane.mxj"), QStringLiteral("labels.pxj")};

void Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed QVERIFY leaves only this helper: the test is marked as failed, but its caller goes
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestListFolder : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void userFolderFollowsTheDataHome_data();
    void userFolderFollowsTheDataHome();
    void preparingCreatesOnlyTheFolder();
    void executableFolderIsTheRealBinarysFolder();
};

// Each row lays out a tree under a fresh root (paths relative to it) and says where the lists go.
void TestListFolder::choosesTheFolder_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected"); // "beside" or "data"
    const QString marker = QStringLiteral("prefix/share/tintora/installed");
    QTest::newRow("build folder") << "build/app" << QStringList{} << "beside";
    QTest::newRow("own folder") << "Tintora" << QStringList{} << "beside";
    QTest::newRow("installed") << "prefix/bin" << QStringList{marker} << "data";
    QTest::newRow("bin without marker") << "prefix/bin" << QStringList{} << "beside";
    // Touch makes the parents of x, so "installed" becomes a folder here, and only a file of that
    // name counts as the marker.
    QTest::newRow("marker is a folder") << "prefix/bin" << QStringList{marker + "/x"} << "beside";
    QTest::newRow("marker but not bin") << "prefix/app" << QStringList{"prefix/share/tintora/installed"} << "beside";
    QTest::newRow("installed, colours beside") << "prefix/bin" << QStringList{marker, "prefix/bin/Huevane.mxj"} << "beside";
    QTest::newRow("installed, labels beside") << "prefix/bin" << QStringList{marker, "prefix/bin/labels.pxj"} << "beside";
    QTest::newRow("installed, other file beside") << "prefix/bin" << QStringList{marker, "prefix/bin/notes.txt"} << "data";
}

void TestListFolder::choosesTheFolder()
{
    QFETCH(QString, executableFolder);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // The slash is part of the result's form: folder names are given back ending in a separator,
    // ready for a file name to be appended.
    const QString exe = root.filePath(executableFolder) + u'/';
    QDir().mkpath(exe);
    for (const QString &file : files)
        Touch(root.filePath(file));
    const QString dataHome = root.filePath(QStringLiteral("data"));
    const QString folder = ListFolderFor({exe, dataHome, root.filePath(QStringLiteral("home"))}, listFiles);
    QCOMPARE(folder, expected == u"beside" ? exe : dataHome + QStringLiteral("/tintora/"));
    QVERIFY(!QFileInfo::exists(dataHome)); // the rule alone creates nothing
}

void TestListFolder::userFolderFollowsTheDataHome_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << "/srv/data" << "/srv/data/tintora/";
    QTest::newRow("set with separator") << "/srv/data/" << "/srv/data/tintora/";
    QTest::newRow("unset") << "" << "/home/u/.local/share/tintora/";
    QTest::newRow("relative is ignored") << "data" << "/home/u/.local/share/tintora/";
}

void TestListFolder::userFolderFollowsTheDataHome()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    QCOMPARE(UserListFolder(dataHome, QStringLiteral("/home/u")), expected);
}

// An installed copy's first start makes the data folder; a second start finds it and its
// lists as they were.
void TestListFolder::preparingCreatesOnlyTheFolder()
{
    QTemporaryDir root;
    Touch(root.filePath(QStringLiteral("prefix/share/tintora/installed")));
    QDir().mkpath(root.filePath(QStringLiteral("prefix/bin")));
    // Takes the place of the test binary's own folder, so that ListFolder finds the marker laid
    // out above and no list files beside the executable.
    OverrideExecutableFolder(root.filePath(QStringLiteral("prefix/bin")));
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());

    const QString expected = root.filePath(QStringLiteral("data/tintora/"));
    QCOMPARE(ListFolder(listFiles), expected);
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(PrepareListFolder(listFiles), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(QDir(expected).isEmpty());
    {
        // The inner block closes the file, so the bytes are written out before the second call and
        // the reading below.
        QFile colours(expected + QStringLiteral("Huevane.mxj"));
        QVERIFY(colours.open(QIODevice::WriteOnly));
        colours.write("127068212 DARK RED\r\n");
    }
    QCOMPARE(PrepareListFolder(listFiles), expected);
    QFile colours(expected + QStringLiteral("Huevane.mxj"));
    QVERIFY(colours.open(QIODevice::ReadOnly));
    QCOMPARE(colours.readAll(), QByteArray("127068212 DARK RED\r\n"));

    qputenv("XDG_DATA_HOME", oldDataHome);
    // An empty name must lift the override, as the next test asks for the binary's real folder.
    OverrideExecutableFolder(QString());
}

// The test program's own folder, found through the running binary and not through the
// current directory.
void TestListFolder::executableFolderIsTheRealBinarysFolder()
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString folder = ExecutableFolder();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the process in a folder that is about to be deleted.
    QDir::setCurrent(before);
    QCOMPARE(folder, QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() + u'/');
    QVERIFY(QFileInfo::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

QTEST_GUILESS_MAIN(TestListFolder)
#include "test_ListFolder.moc"
