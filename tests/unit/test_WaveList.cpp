/*
 * Checks how ParseWave reads or refuses WAVE bytes, and how a TWaveList behaves when no sound
 * device can be reached. The parse rows build small waves in memory, whole or damaged, and name
 * the format and frame count that must come out. The list tests rely on initTestCase having
 * pointed the audio layer at a missing server before anything plays. The cue tests read the real
 * asset files and judge their loudness as well as their format.
 */
#include "platform/sound/WaveList.h"
#include "support/WaveBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;
using namespace testsupport;

namespace {

// Works on a copy, so the shared format constants stay as they are for the other rows. The plain
// function pointer accepts only lambdas without captures.
TWaveFormat With(TWaveFormat format, void (*change)(TWaveFormat &))
{
    change(format);
    return format;
}

// A file that cannot be opened gives empty bytes, which ParseWave refuses, so cueAssets reports it
// with its own message.
QByteArray AssetBytes(const QString &name)
{
    QFile file(QDir(qEnvironmentVariable("TINTORA_TEST_DATA")).filePath(QStringLiteral("../../assets/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Without a sound server every Play is silent and false; the parsing is tested here, the
// playing itself in the playback test with a private server.
class TestWaveList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void samplesInMachineOrder();
    void playWithoutDevice_data();
    void playWithoutDevice();
    void countsEveryItem();
    void cueAssets_data();
    void cueAssets();

private:
    // A member, so that the directory lasts as long as the tests; it is removed when the object is
    // destroyed.
    QTemporaryDir noServer_;
};

void TestWaveList::initTestCase()
{
    // A socket that does not exist: the audio layer finds no server and no device.
    QVERIFY(noServer_.isValid());
    qputenv("PULSE_SERVER", "unix:" + noServer_.filePath(QStringLiteral("none.sock")).toLocal8Bit());
}

void TestWaveList::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");

    // 10 frames of 2 bytes make 20 data bytes. With the 12-byte RIFF header, a 24-byte fmt chunk
    // and the 8-byte data header the wave takes 64 bytes; the cut positions below count on this
    // layout.
    const QByteArray good = Wave(mono16, Silence(mono16, 10));
    const QByteArray fmt = Chunk("fmt ", FormatBody(mono16));
    const QByteArray data = Chunk("data", Silence(mono16, 10));

    QTest::newRow("16-bit mono") << good << true << 8000 << 1 << 16 << 10;
    QTest::newRow("16-bit stereo") << Wave(stereo16, Silence(stereo16, 6000)) << true << 22050 << 2 << 16 << 6000;
    QTest::newRow("8-bit mono") << Wave(mono8, Silence(mono8, 5480)) << true << 11025 << 1 << 8 << 5480;
    QTest::newRow("8-bit stereo") << Wave(stereo8, Silence(stereo8, 1)) << true << 44100 << 2 << 8 << 1;
    // RIFF pads a chunk of odd length to an even one, but the pad byte is not counted in its size:
    // 3 bytes must give 3 frames, not 4.
    QTest::newRow("8-bit mono, odd data length") << Wave(mono8, Silence(mono8, 3)) << true << 11025 << 1 << 8 << 3;
    QTest::newRow("unusual rate") << Wave(With(mono16, [](TWaveFormat &f) { f.SampleRate = 7350; }),
                                          Silence(mono16, 4))
                                  << true << 7350 << 1 << 16 << 4;
    // The LIST body has 3 bytes, so the parser must step over a pad byte as well, or it would look
    // for the fmt chunk one byte too early.
    QTest::newRow("other chunks around") << Riff({Chunk("LIST", "odd"), fmt, Chunk("fact", "abcd"), data})
                                         << true << 8000 << 1 << 16 << 10;
    // The data chunk can be judged only once the format is known, so its frames cannot be checked
    // at the moment it is met.
    QTest::newRow("data before fmt") << Riff({data, fmt}) << true << 8000 << 1 << 16 << 10;
    QTest::newRow("longer fmt chunk") << Riff({Chunk("fmt ", FormatBody(mono16) + QByteArray(2, '\0')), data})
                                      << true << 8000 << 1 << 16 << 10;
    QTest::newRow("bytes after the RIFF") << good + "junk" << true << 8000 << 1 << 16 << 10;
    QTest::newRow("last odd chunk without pad")
        << [&] {
               // Takes the pad byte off the closing chunk and then sets the RIFF size to match the
               // shorter bytes, so that the missing pad is the only oddity left.
               QByteArray bytes = Riff({fmt, data, Chunk("note", "x")});
               bytes.chop(1);
               return WithU32(bytes, riffSizeOffset, quint32(bytes.size() - 8));
           }()
        << true << 8000 << 1 << 16 << 10;

    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0 << 0;
    QTest::newRow("eight bytes") << good.left(8) << false << 0 << 0 << 0 << 0;
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4) << false << 0 << 0 << 0 << 0;
    QTest::newRow("not WAVE") << good.left(8) + "AVI " + good.mid(12) << false << 0 << 0 << 0 << 0;
    QTest::newRow("random bytes") << QByteArray("The quick brown fox jumps over the lazy dog, twice.") << false << 0 << 0
                                  << 0 << 0;
    // The right RIFF size is the length less the 8 bytes of tag and size field; less 7 claims a
    // single byte too many.
    QTest::newRow("RIFF size past the end") << WithU32(good, riffSizeOffset, quint32(good.size() - 7)) << false
                                            << 0 << 0 << 0 << 0;
    // Added to 8 in 32-bit arithmetic this size would wrap round to 7 and seem to fit.
    QTest::newRow("RIFF size huge") << WithU32(good, riffSizeOffset, 0xFFFFFFFFu) << false << 0 << 0 << 0 << 0;
    // The RIFF size counts the 4 bytes of the WAVE tag, so 3 cannot even hold that.
    QTest::newRow("RIFF size too small") << WithU32(good, riffSizeOffset, 3) << false << 0 << 0 << 0 << 0;
    // Cut files whose RIFF size was made to agree, so that the chunk checks must catch them.
    QTest::newRow("cut in the data") << WithU32(good.left(good.size() - 2), riffSizeOffset, quint32(good.size() - 10))
                                     << false << 0 << 0 << 0 << 0;
    // 30 bytes end 10 bytes into the 16-byte fmt body, and 22 is 30 less 8.
    QTest::newRow("cut in the fmt") << WithU32(good.left(30), riffSizeOffset, 22) << false << 0 << 0 << 0 << 0;
    // 38 bytes leave only 2 of the 8 bytes of the data chunk's header, so its size cannot be read.
    QTest::newRow("cut in a chunk header") << WithU32(good.left(38), riffSizeOffset, 30) << false << 0 << 0 << 0
                                           << 0;
    // The chunk really holds 20 bytes, so 22 reaches just 2 bytes too far.
    QTest::newRow("data size past the RIFF") << WithU32(good, dataSizeOffset, 22) << false << 0 << 0 << 0 << 0;
    // The data starts at byte 44, and 44 + 0xFFFFFFF0 wraps to 28 in 32 bits, a position inside
    // the wave. The check must not compute the end that way.
    QTest::newRow("data size huge") << WithU32(good, dataSizeOffset, 0xFFFFFFF0u) << false << 0 << 0 << 0 << 0;
    QTest::newRow("fmt size past the RIFF") << WithU32(good, fmtSizeOffset, 0x7FFFFFFFu) << false << 0 << 0 << 0
                                            << 0;
    // The bits per sample stand in the last 2 of the 16 bytes, so a body of 14 lacks them.
    QTest::newRow("fmt too short") << Riff({Chunk("fmt ", FormatBody(mono16).left(14)), data}) << false << 0 << 0
                                   << 0 << 0;
    QTest::newRow("no fmt") << Riff({data}) << false << 0 << 0 << 0 << 0;
    QTest::newRow("no data") << Riff({fmt}) << false << 0 << 0 << 0 << 0;
    // A wave without a single frame is refused, so a parsed one has something to play.
    QTest::newRow("empty data") << Wave(mono16, QByteArray()) << false << 0 << 0 << 0 << 0;
    // 3 frames of 4 bytes and 2 more bytes make 14, which is not a multiple of the frame size.
    QTest::newRow("data not whole frames") << Wave(stereo16, Silence(stereo16, 3) + "ab") << false << 0 << 0 << 0
                                           << 0;
    QTest::newRow("float samples") << Wave(With(mono16, [](TWaveFormat &f) { f.FormatTag = 3; }), Silence(mono16, 2))
                                   << false << 0 << 0 << 0 << 0;
    // Refused by its tag alone, though its samples are laid out as plain 16-bit mono.
    QTest::newRow("extensible format") << Wave(With(mono16, [](TWaveFormat &f) { f.FormatTag = 0xFFFE; }),
                                               Silence(mono16, 2))
                                       << false << 0 << 0 << 0 << 0;
    QTest::newRow("no channels") << Wave(With(mono16, [](TWaveFormat &f) { f.Channels = 0; f.BlockAlign = 2; }),
                                         Silence(mono16, 2))
                                 << false << 0 << 0 << 0 << 0;
    // 12 bytes are two whole frames of 3 channels with 2 bytes each, so the data length gives no
    // reason to refuse it.
    QTest::newRow("three channels") << Wave(With(mono16, [](TWaveFormat &f) { f.Channels = 3; }), QByteArray(12, 0))
                                    << false << 0 << 0 << 0 << 0;
    // 6 bytes are two whole frames of 3 bytes; here it is the sample width that is not supported.
    QTest::newRow("24-bit") << Wave(With(mono16, [](TWaveFormat &f) { f.BitsPerSample = 24; }), QByteArray(6, 0))
                            << false << 0 << 0 << 0 << 0;
    QTest::newRow("12-bit") << Wave(With(mono16, [](TWaveFormat &f) { f.BitsPerSample = 12; f.BlockAlign = 2; }),
                                    Silence(mono16, 2))
                            << false << 0 << 0 << 0 << 0;
    QTest::newRow("rate zero") << Wave(With(mono16, [](TWaveFormat &f) { f.SampleRate = 0; f.ByteRate = 2; }),
                                       Silence(mono16, 2))
                               << false << 0 << 0 << 0 << 0;
    // One past the limit, so a limit that is off by one shows up.
    QTest::newRow("rate too high") << Wave(With(mono16, [](TWaveFormat &f) { f.SampleRate = MaxWaveSampleRate + 1; }),
                                           Silence(mono16, 2))
                                   << false << 0 << 0 << 0 << 0;
    // A 16-bit stereo frame takes 2 * 2 = 4 bytes, which 2 contradicts.
    QTest::newRow("wrong block align") << Wave(With(stereo16, [](TWaveFormat &f) { f.BlockAlign = 2; }),
                                               Silence(stereo16, 2))
                                       << false << 0 << 0 << 0 << 0;
    // 8000 frames a second of 2 bytes each need 16000 bytes a second, not 8000.
    QTest::newRow("wrong byte rate") << Wave(With(mono16, [](TWaveFormat &f) { f.ByteRate = 8000; }),
                                             Silence(mono16, 2))
                                     << false << 0 << 0 << 0 << 0;
}

void TestWaveList::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);

    const std::optional<TWaveData> wave = ParseWave(bytes);
    QCOMPARE(wave.has_value(), valid);
    // A refused wave leaves the optional empty, so it must not be dereferenced below; the zeros in
    // those rows are only fillers.
    if (!valid)
        return;
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, frames);
    QCOMPARE(wave->SampleRate, rate);
    QCOMPARE(wave->Channels, channels);
    QCOMPARE(wave->BitsPerSample, bits);
    QCOMPARE(wave->FrameCount(), frames);
    QCOMPARE(wave->Format().sampleRate(), rate);
    QCOMPARE(wave->Format().channelCount(), channels);
    // WAVE stores 8-bit samples unsigned and 16-bit ones signed, and the audio format must say the
    // same.
    QCOMPARE(wave->Format().sampleFormat(), bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
}

// WAVE files keep 16-bit samples with the low byte first, while Samples is read here as the
// machine's own qint16. The extreme values and the -2 would show swapped bytes or a lost sign.
void TestWaveList::samplesInMachineOrder()
{
    const std::optional<TWaveData> wide = ParseWave(Wave(stereo16, Samples16({1, -2, 32767, -32768})));
    QVERIFY(wide);
    const QList<qint16> expected{1, -2, 32767, -32768};
    QCOMPARE(wide->Samples.size(), qsizetype(8));
    QCOMPARE(QList<qint16>(reinterpret_cast<const qint16 *>(wide->Samples.constData()),
                           reinterpret_cast<const qint16 *>(wide->Samples.constData()) + 4),
             expected);

    // Single bytes have no order, so 8-bit samples come through unchanged and still unsigned, with
    // 128 as the middle.
    const std::optional<TWaveData> narrow = ParseWave(Wave(mono8, Samples8({0, 128, 255})));
    QVERIFY(narrow);
    QCOMPARE(narrow->Samples, Samples8({0, 128, 255}));
}

void TestWaveList::playWithoutDevice_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("valid 16-bit stereo") << 0;
    QTest::newRow("valid 8-bit mono") << 1;
    QTest::newRow("not a wave") << 2;
    QTest::newRow("empty item") << 3;
    QTest::newRow("before the first") << -1;
    QTest::newRow("past the last") << 4;
    QTest::newRow("far past the last") << 1000000;
}

// The list holds items 0 to 3, so -1 and 4 are the nearest indexes outside it. Good items, bad
// items and bad indexes must all end alike: Play returns false and no item counts as playing.
void TestWaveList::playWithoutDevice()
{
    QFETCH(int, index);
    TWaveList list;
    list.Add(Wave(stereo16, Silence(stereo16, 100)));
    list.Add(Wave(mono8, Silence(mono8, 100)));
    list.Add("not a wave");
    list.Add(QByteArray());

    QVERIFY(!list.Play(index));
    QCOMPARE(list.PlayingIndex(), -1);
    QVERIFY(!list.Play(index)); // again: nothing was left half started
}

// Items are played by index, so an empty one must keep its place or those after it would move down
// by one.
void TestWaveList::countsEveryItem()
{
    TWaveList list;
    QCOMPARE(list.Count(), 0);
    list.Add(Wave(mono16, Silence(mono16, 1)));
    list.Add(QByteArray()); // an item that holds nothing still takes its place in the list
    list.Add(Wave(mono8, Silence(mono8, 1)));
    QCOMPARE(list.Count(), 3);
}

void TestWaveList::cueAssets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");
    QTest::newRow("cue 0") << "cue0.wav" << 22050 << 2 << 16 << 6000;
    QTest::newRow("cue 1") << "cue1.wav" << 11025 << 1 << 8 << 5480;
}

void TestWaveList::cueAssets()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, frames);

    const std::optional<TWaveData> wave = ParseWave(AssetBytes(file));
    QVERIFY2(wave, qPrintable(file + QStringLiteral(" is missing or not a PCM wave")));
    QCOMPARE(wave->SampleRate, rate);
    QCOMPARE(wave->Channels, channels);
    QCOMPARE(wave->BitsPerSample, bits);
    QCOMPARE(wave->FrameCount(), frames);

    // Every sample as a fraction of full scale, -1..1.
    QList<double> levels;
    // Counts the samples of all channels together: cue 0 has 6000 frames * 2 channels * 2 bytes =
    // 24000 bytes, hence 12000 samples.
    const int count = int(wave->Samples.size()) / (bits / 8);
    // 16-bit samples are centred on 0, so -32768 becomes -1. 8-bit ones are centred on 128, so 0
    // becomes -1, 128 becomes 0 and 255 becomes about 0.99.
    for (int i = 0; i < count; ++i)
        levels << (bits == 16 ? reinterpret_cast<const qint16 *>(wave->Samples.constData())[i] / 32768.0
                              : (quint8(wave->Samples[i]) - 128) / 128.0);
    double peak = 0;
    for (double level : levels)
        peak = std::max(peak, std::abs(level));
    // Audible, yet well away from clipping; and enveloped: no click at either end.
    QVERIFY2(peak > 0.2 && peak < 0.9, qPrintable(QString::number(peak)));
    // Channels are interleaved, so the first and last values are the first and last frame: 0 and
    // 1, 11999 and 11998 for cue 0. The limit of 0.02 allows an 8-bit sample 2 steps from the
    // middle (2 / 128 is about 0.016), but not 3.
    for (int i = 0; i < channels; ++i) {
        QVERIFY(std::abs(levels[i]) < 0.02);
        QVERIFY(std::abs(levels[count - 1 - i]) < 0.02);
    }
}

QTEST_GUILESS_MAIN(TestWaveList)
#include "test_WaveList.moc"
