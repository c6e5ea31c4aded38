#include "platform/sound/SoundOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

// Where the program looks for its sound output module: beside itself, in its installation's
// lib/tintora, and only when it has neither, where the build put it.
class TestSoundOutput : public QObject {
    Q_OBJECT
private slots:
    void candidates_data();
    void candidates();
};

void TestSoundOutput::candidates_data()
{
    QTest::addColumn<QString>("module"); // the module file laid out under the prefix, or none
    QTest::addColumn<bool>("triesTheBuild");
    QTest::newRow("a copy on its own") << QString() << true;
    QTest::newRow("a module beside the program") << QStringLiteral("bin/") << false;
    QTest::newRow("an installed copy") << QStringLiteral("lib/tintora/") << false;
}

void TestSoundOutput::candidates()
{
    QFETCH(QString, module);
    QFETCH(bool, triesTheBuild);
    const QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString program = prefix.filePath(QStringLiteral("bin"));
    const QString name = QStringLiteral("libtintora_sound_output.so");
    if (!module.isEmpty()) {
        QVERIFY(QDir(prefix.path()).mkpath(module));
        QFile file(prefix.filePath(module + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QStringList candidates = SoundOutputCandidates(program);
    QCOMPARE(candidates.mid(0, 2), (QStringList{program + u'/' + name, program + QStringLiteral("/../lib/tintora/") + name}));
    QCOMPARE(candidates.size(), triesTheBuild ? 3 : 2);
    if (triesTheBuild) {
        const QFileInfo built(candidates.last());
        QVERIFY2(built.isAbsolute() && built.fileName() == name && built.isFile(), qPrintable(candidates.last()));
        QVERIFY(!built.absoluteFilePath().startsWith(prefix.path()));
    }
}

QTEST_APPLESS_MAIN(TestSoundOutput)
#include "test_SoundOutput.moc"
