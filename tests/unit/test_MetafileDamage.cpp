// Damaged copies of corpus files: cut at every record boundary, or with a record's length
// or first count set to 0 and to huge values. Each either is refused with the metafile
// message or plays what it can; none may crash, hang or draw from outside the file.
#include "platform/graphics/Canvas.h"
#include "platform/core/Error.h"
#include "platform/pictures/metafile/Metafile.h"
#include "support/Pixels.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace platform;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

QByteArray Corpus(const QString &name)
{
    QFile file(qEnvironmentVariable("TINTORA_TEST_DATA") + QStringLiteral("/metafiles/corpus/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Where each record starts, and the size field's width: found the way the formats lay
// records out, independently of the player.
struct TRecordSpan {
    qsizetype Offset;
    qsizetype Size;
};

QList<TRecordSpan> Records(const QByteArray &data, bool enhanced)
{
    QList<TRecordSpan> spans;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (enhanced) {
        for (qsizetype offset = 0; offset + 8 <= data.size();) {
            const qsizetype size = qFromLittleEndian<quint32>(bytes + offset + 4);
            spans.append({offset, size});
            if (size < 8 || qFromLittleEndian<quint32>(bytes + offset) == 14)
                break;
            offset += size;
        }
    } else {
        for (qsizetype offset = 22 + 18; offset + 6 <= data.size();) {
            const qsizetype size = qsizetype(qFromLittleEndian<quint32>(bytes + offset)) * 2;
            spans.append({offset, size});
            if (size < 6 || qFromLittleEndian<quint16>(bytes + offset + 4) == 0)
                break;
            offset += size;
        }
    }
    return spans;
}

enum class TOutcome { Refused, Drawn };

// Loads and plays; a refusal must carry the metafile message.
TOutcome Play(const QByteArray &data, QImage *drawn = nullptr)
{
    try {
        const TMetafile metafile = TMetafile::FromData(data);
        QImage image = testsupport::BlankImage(kWidth, kHeight);
        {
            TCanvas canvas(&image);
            metafile.StretchDraw(canvas, Rect(0, 0, kWidth, kHeight));
        }
        if (drawn)
            *drawn = image;
        return TOutcome::Drawn;
    } catch (const Error &error) {
        if (error.Message() != QStringLiteral("Metafile is not valid"))
            qFatal("unexpected message: %s", qPrintable(error.Message()));
        return TOutcome::Refused;
    }
}

void Put32(QByteArray &data, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, data.data() + offset);
}

} // namespace

class TestMetafileDamage : public QObject {
    Q_OBJECT
private slots:
    void cutAtEveryRecordBoundary_data();
    void cutAtEveryRecordBoundary();
    void damagedRecordFieldsPlayWhatTheyCan_data();
    void damagedRecordFieldsPlayWhatTheyCan();
    void damagedHeaderFieldsAreRefusedOrPlayed_data();
    void damagedHeaderFieldsAreRefusedOrPlayed();

private:
    void files();
};

void TestMetafileDamage::files()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"bitmap_lo.emf", "bitmap_lo.wmf", "text_lo.emf", "text_ink.wmf", "clipping_ink.emf",
                             "lines_lo.wmf"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMetafileDamage::cutAtEveryRecordBoundary_data()
{
    files();
}

void TestMetafileDamage::cutAtEveryRecordBoundary()
{
    QFETCH(QString, name);
    const QByteArray data = Corpus(name);
    const bool enhanced = name.endsWith(QStringLiteral(".emf"));
    const QList<TRecordSpan> records = Records(data, enhanced);
    QVERIFY(records.size() > 20);

    QImage whole;
    QCOMPARE(Play(data, &whole), TOutcome::Drawn);
    QVERIFY(testsupport::CountColour(whole, clWhite) < kWidth * kHeight);

    // Inside the headers the file is refused; right after them nothing is drawn yet.
    const qsizetype firstRecord = enhanced ? records[1].Offset : records[0].Offset;
    QCOMPARE(Play(data.left(firstRecord - 2)), TOutcome::Refused);
    QImage empty;
    QCOMPARE(Play(data.left(firstRecord), &empty), TOutcome::Drawn);
    QCOMPARE(testsupport::CountColour(empty, clWhite), kWidth * kHeight);

    // Every later cut, at a boundary and inside the record before it, plays a part.
    for (const TRecordSpan &record : records) {
        if (record.Offset <= firstRecord)
            continue;
        QCOMPARE(Play(data.left(record.Offset)), TOutcome::Drawn);
        QCOMPARE(Play(data.left(record.Offset - 3)), TOutcome::Drawn);
    }
}

void TestMetafileDamage::damagedRecordFieldsPlayWhatTheyCan_data()
{
    files();
}

void TestMetafileDamage::damagedRecordFieldsPlayWhatTheyCan()
{
    QFETCH(QString, name);
    const QByteArray data = Corpus(name);
    const bool enhanced = name.endsWith(QStringLiteral(".emf"));
    const QList<TRecordSpan> records = Records(data, enhanced);
    QVERIFY(records.size() > 20);
    // The first field after a record's type is its first count or coordinate; in the
    // enhanced format many records start with bounds, so the count lies 16 bytes later.
    const qsizetype countOffset = enhanced ? 8 + 16 : 6;
    const qsizetype sizeOffset = enhanced ? 4 : 0;
    const QList<quint32> values = {0, 1, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
    // The headers are intact, so the picture is kept and plays up to the damage.
    for (qsizetype i = enhanced ? 1 : 0; i < records.size(); ++i) {
        const TRecordSpan &record = records[i];
        for (quint32 value : values) {
            QByteArray sized = data;
            Put32(sized, record.Offset + sizeOffset, value);
            QCOMPARE(Play(sized), TOutcome::Drawn);
            if (record.Offset + countOffset + 4 <= data.size()) {
                QByteArray counted = data;
                Put32(counted, record.Offset + countOffset, value);
                QCOMPARE(Play(counted), TOutcome::Drawn);
            }
        }
    }
}

void TestMetafileDamage::damagedHeaderFieldsAreRefusedOrPlayed_data()
{
    files();
}

void TestMetafileDamage::damagedHeaderFieldsAreRefusedOrPlayed()
{
    QFETCH(QString, name);
    const QByteArray data = Corpus(name);
    const bool enhanced = name.endsWith(QStringLiteral(".emf"));
    const qsizetype headerEnd = enhanced ? Records(data, true)[1].Offset : 22 + 18;
    int refused = 0;
    int drawn = 0;
    for (qsizetype offset = 0; offset + 2 <= headerEnd; offset += 2)
        for (quint16 value : {quint16(0), quint16(0x7FFF), quint16(0xFFFF)}) {
            QByteArray damaged = data;
            qToLittleEndian(value, damaged.data() + offset);
            (Play(damaged) == TOutcome::Refused ? refused : drawn) += 1;
        }
    // Some fields decide whether the file is one at all, others only change the picture.
    QVERIFY(refused > 0);
    QVERIFY(drawn > 0);
}

QTEST_MAIN(TestMetafileDamage)
#include "test_MetafileDamage.moc"
