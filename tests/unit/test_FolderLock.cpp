#include "platform/system/FolderLock.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

class TestFolderLock : public QObject {
    Q_OBJECT
private slots:
    void oneHolderAtATime();
    void aFolderThatIsNotThereIsNotLocked();
};

// Two holders in one process are as two instances: the second gets the lock only once the
// first has let it go.
void TestFolderLock::oneHolderAtATime()
{
    QTemporaryDir dir;
    auto first = std::make_unique<TFolderLock>(dir.path(), 0);
    QVERIFY(first->Held());
    QVERIFY(!TFolderLock(dir.path(), 0).Held());
    QTemporaryDir elsewhere;
    QVERIFY(TFolderLock(elsewhere.path(), 0).Held());
    first.reset();
    QVERIFY(TFolderLock(dir.path(), 0).Held());
}

void TestFolderLock::aFolderThatIsNotThereIsNotLocked()
{
    QTemporaryDir dir;
    QVERIFY(!TFolderLock(dir.filePath(QStringLiteral("gone")), 0).Held());
}

QTEST_GUILESS_MAIN(TestFolderLock)
#include "test_FolderLock.moc"
