/*
 * Feeds texts to StrToInt and TryStrToInt and fixes what they accept: leading blanks, an optional
 * sign, an optional $ or 0x prefix, then digits up to the end of the text. Rejected texts must
 * fail in both functions, as an empty result in one and as an Error in the other.
 */
#include "platform/core/Error.h"
#include "platform/core/IntConv.h"

#include <QtTest>

using namespace platform;

class TestIntConv : public QObject {
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
};

void TestIntConv::converts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "127" << 127;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-12" << -12;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("0x hex") << "0x1f" << 31;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("max") << "2147483647" << 2147483647;
    QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min();
    // Hex digits fill the 32-bit pattern, so eight F's are -1, while decimal 2147483648 and the
    // nine-digit $100000000 are refused below.
    QTest::newRow("hex wraps to negative") << "$FFFFFFFF" << -1;
}

void TestIntConv::converts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

void TestIntConv::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing letter") << "12A";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("inner blank") << "1 2";
    QTest::newRow("sign only") << "-";
    QTest::newRow("dollar only") << "$";
    QTest::newRow("overflow") << "2147483648";
    QTest::newRow("hex overflow") << "$100000000";
    QTest::newRow("bad hex digit") << "$1G";
    QTest::newRow("tab is not a blank") << "\t5";
}

void TestIntConv::rejects()
{
    QFETCH(QString, text);
    QVERIFY(!TryStrToInt(text).has_value());
    try {
        StrToInt(text);
        QFAIL("no error raised");
    } catch (const Error &error) {
        // The message quotes the text unchanged, blanks included: a trailing blank after 12
        // appears inside the quotes.
        QCOMPARE(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

QTEST_APPLESS_MAIN(TestIntConv)
#include "test_IntConv.moc"
