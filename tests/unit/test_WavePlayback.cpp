#include "platform/sound/WaveList.h"
#include "support/NullAudio.h"
#include "support/WaveBytes.h"

#include <QtTest>
#include <memory>

using namespace platform;
using namespace testsupport;

namespace {

const QString stereo16Stream = QStringLiteral("s16le 2ch 22050Hz");
const QString mono8Stream = QStringLiteral("u8 1ch 11025Hz");

// Long enough to be still sounding whatever the test does meanwhile.
constexpr int longFrames = 10 * 22050;
// Waiting for the server to show a change; generous, nothing here measures speed.
constexpr int serverWaitMs = 15000;

} // namespace

// Playing through a private sound server with a null sink. The audio layer connects to its
// server once per process, which is why these tests live apart from the no-device ones.
class TestWavePlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void play_data();
    void play();
    void newPlayCutsOffTheOldOne();
    void streamClosesAfterTheSound();
    void destroyingTheListEndsTheSound();
    // Last: it stops the server.
    void lostServerPlaysNothing();

private:
    TNullAudioServer server_;
};

void TestWavePlayback::initTestCase()
{
    QString reason;
    if (!server_.Start(reason))
        QSKIP(qPrintable(reason));
    qputenv("PULSE_SERVER", server_.Address());
}

void TestWavePlayback::play_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<QStringList>("streams");

    const QByteArray good = Wave(mono16, Silence(mono16, longFrames));
    QTest::newRow("16-bit stereo") << Wave(stereo16, Silence(stereo16, longFrames)) << true
                                   << QStringList{stereo16Stream};
    QTest::newRow("8-bit mono") << Wave(mono8, Silence(mono8, longFrames)) << true << QStringList{mono8Stream};
    QTest::newRow("16-bit mono") << good << true << QStringList{QStringLiteral("s16le 1ch 8000Hz")};
    QTest::newRow("8-bit stereo") << Wave(stereo8, Silence(stereo8, longFrames)) << true
                                  << QStringList{QStringLiteral("u8 2ch 44100Hz")};
    QTest::newRow("empty item") << QByteArray() << false << QStringList();
    QTest::newRow("cut short") << good.left(good.size() / 2) << false << QStringList();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4) << false << QStringList();
    QTest::newRow("data size past the end") << WithU32(good, dataSizeOffset, quint32(good.size())) << false
                                            << QStringList();
    QTest::newRow("float samples") << Wave({3, 1, 8000, 32}, QByteArray(16, '\0')) << false << QStringList();
}

void TestWavePlayback::play()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, plays);
    QFETCH(QStringList, streams);

    TWaveList list;
    list.Add(item);
    QCOMPARE(list.Play(0), plays);
    QCOMPARE(list.PlayingIndex(), plays ? 0 : -1);
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), streams, serverWaitMs);
}

void TestWavePlayback::newPlayCutsOffTheOldOne()
{
    TWaveList list;
    list.Add(Wave(stereo16, Silence(stereo16, longFrames)));
    list.Add(Wave(mono8, Silence(mono8, longFrames)));

    QVERIFY(list.Play(0));
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList{stereo16Stream}, serverWaitMs);
    QVERIFY(list.Play(1));
    QCOMPARE(list.PlayingIndex(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList{mono8Stream}, serverWaitMs);
    QVERIFY(list.Play(1)); // the same item again starts it afresh, still one stream
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList{mono8Stream}, serverWaitMs);
    QVERIFY(!list.Play(2)); // a failed play still ends the one before
    QCOMPARE(list.PlayingIndex(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList(), serverWaitMs);
}

void TestWavePlayback::streamClosesAfterTheSound()
{
    TWaveList list;
    list.Add(Wave(mono8, Silence(mono8, 1102))); // a tenth of a second
    QVERIFY(list.Play(0));
    QCOMPARE(list.PlayingIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list.PlayingIndex(), -1, serverWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList(), serverWaitMs);
}

void TestWavePlayback::destroyingTheListEndsTheSound()
{
    auto list = std::make_unique<TWaveList>();
    list->Add(Wave(stereo16, Silence(stereo16, longFrames)));
    QVERIFY(list->Play(0));
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList{stereo16Stream}, serverWaitMs);
    list.reset();
    QTRY_COMPARE_WITH_TIMEOUT(server_.StreamFormats(), QStringList(), serverWaitMs);
}

void TestWavePlayback::lostServerPlaysNothing()
{
    TWaveList list;
    list.Add(Wave(stereo16, Silence(stereo16, longFrames)));
    QVERIFY(list.Play(0));
    server_.Stop();
    // The device may still be listed, but the sink cannot start on it.
    QVERIFY(!list.Play(0));
    QCOMPARE(list.PlayingIndex(), -1);
}

QTEST_GUILESS_MAIN(TestWavePlayback)
#include "test_WavePlayback.moc"
