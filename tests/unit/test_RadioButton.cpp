// The radio button's click event and its painting while a handler holds the click open.
#include "platform/widgets/RadioButton.h"
#include "support/PaintCounter.h"

#include <QtTest>

using namespace platform;

class TestRadioButton : public QObject {
    Q_OBJECT
private slots:
    void clickRunsWhenTheButtonBecomesChecked();
    void aButtonUncheckedDuringItsOwnClickIsRepaintedAtOnce();
};

void TestRadioButton::clickRunsWhenTheButtonBecomesChecked()
{
    QWidget group;
    TRadioButton first(QStringLiteral("First"), &group);
    TRadioButton second(QStringLiteral("Second"), &group);
    second.move(0, 30);
    QStringList clicks;
    first.OnClick = [&](QObject *) { clicks << QStringLiteral("first"); };
    second.OnClick = [&](QObject *) { clicks << QStringLiteral("second"); };
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QTest::mouseClick(&first, Qt::LeftButton);
    QTest::mouseClick(&first, Qt::LeftButton);
    second.SetChecked(true);
    QCOMPARE(clicks, (QStringList{"first", "second"}));
    QVERIFY(!first.Checked());
}

// A click handler that checks another button of the group and then waits in a modal loop
// (an error box): the clicked button, unchecked by then, must be painted so meanwhile.
void TestRadioButton::aButtonUncheckedDuringItsOwnClickIsRepaintedAtOnce()
{
    QWidget group;
    TRadioButton clicked(QStringLiteral("Graphic"), &group);
    TRadioButton other(QStringLiteral("Rectangle"), &group);
    other.move(0, 30);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    testsupport::TPaintCounter counter;
    clicked.installEventFilter(&counter);
    bool checkedWhileOpen = true;
    bool repaintedWhileOpen = false;
    clicked.OnClick = [&](QObject *) {
        other.SetChecked(true);
        counter.paints = 0;
        repaintedWhileOpen = QTest::qWaitFor([&] { return counter.paints > 0; }, 2000);
        checkedWhileOpen = clicked.Checked();
    };
    QTest::mouseClick(&clicked, Qt::LeftButton);
    QVERIFY(!checkedWhileOpen);
    QVERIFY(repaintedWhileOpen);
    QVERIFY(other.Checked());
}

QTEST_MAIN(TestRadioButton)
#include "test_RadioButton.moc"
