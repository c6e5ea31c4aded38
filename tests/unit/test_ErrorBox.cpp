/*
 * Tests the closing stop that error texts get and the guard that turns a thrown Error into a
 * message box. The text cases feed a table of messages through ErrorBoxText, while the guard cases
 * run throwing lambdas and inspect what the modal answerer recorded. Together they hold that an
 * Error ends only its handler, whereas a std::logic_error still reaches the caller.
 */
#include "platform/widgets/ErrorBox.h"
#include "support/ModalAnswerer.h"

#include <QtTest>

using namespace platform;

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void aGuardedHandlerEndsAtTheErrorAndReportsIt();
    void otherFailuresAreNotCaught();
};

void TestErrorBox::text_data()
{
    // The stop depends on how the last character's code compares with that of '.', 46: ')' is 41
    // and ',' is 44, so nothing is added, while '/' is 47 and gets one.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a stop") << "Cannot open file Huevane.mxj" << "Cannot open file Huevane.mxj.";
    QTest::newRow("quote gets a stop") << "'12A' is not a valid integer value" << "'12A' is not a valid integer value.";
    QTest::newRow("closing bracket is below the stop") << "Unknown picture file extension (.txt)"
                                                       << "Unknown picture file extension (.txt)";
    QTest::newRow("digit gets a stop") << "JPEG error #53" << "JPEG error #53.";
    QTest::newRow("stop stays single") << "Done." << "Done.";
    QTest::newRow("comma is below the stop") << "a," << "a,";
    QTest::newRow("space is below the stop") << "a " << "a ";
    QTest::newRow("slash is above the stop") << "a/" << "a/.";
    QTest::newRow("empty stays empty") << "" << "";
}

void TestErrorBox::text()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestErrorBox::aGuardedHandlerEndsAtTheErrorAndReportsIt()
{
    SetApplicationTitle(QStringLiteral("Tintora"));
    testsupport::TModalAnswerer boxes;
    QStringList steps;
    auto handler = Guarded([&](int value) {
        steps << QStringLiteral("before %1").arg(value);
        throw Error(QStringLiteral("Cannot create file labels.pxj"));
        // Kept after the throw on purpose: "after" in steps would show that the handler had
        // carried on.
        steps << QStringLiteral("after");
    });
    handler(7);
    steps << QStringLiteral("program goes on");
    QCOMPARE(steps, (QStringList{"before 7", "program goes on"}));
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Seen().first().Text, QStringLiteral("Cannot create file labels.pxj."));
    QCOMPARE(boxes.Seen().first().Caption, QStringLiteral("Tintora"));
    QCOMPARE(boxes.Seen().first().Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen().first().Buttons, QStringList{"OK"});
}

void TestErrorBox::otherFailuresAreNotCaught()
{
    testsupport::TModalAnswerer boxes;
    // The exception must leave RunGuarded itself, and the empty Seen() shows that no box was
    // raised on the way.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, RunGuarded([] { throw std::logic_error("a fault of ours"); }));
    QVERIFY(boxes.Seen().isEmpty());
}

QTEST_MAIN(TestErrorBox)
#include "test_ErrorBox.moc"
