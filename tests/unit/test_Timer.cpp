/*
 * Checks a timer's interval, enabled state and event through RemainingTime() and the OnTimer
 * callback. Setting an interval is enough to start the wait, and ticks can arrive only while
 * events are processed, which qWait and QTRY_COMPARE do.
 */
#include "platform/system/Timer.h"

#include <QtTest>

using namespace platform;

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void newIntervalRestartsTheWait();
    void disablingCancelsThePendingTick();
    void ticksCallTheEvent();
};

void TestTimer::newIntervalRestartsTheWait()
{
    TTimer timer;
    timer.SetInterval(3000);
    QVERIFY(timer.RemainingTime() > 2000);
    timer.SetInterval(60000);
    // Only a restarted wait can pass 50000, as the first one had at most 3000 left.
    QVERIFY(timer.RemainingTime() > 50000);
    timer.SetInterval(60000); // the same value leaves the wait alone
    QVERIFY(timer.RemainingTime() > 50000);
}

void TestTimer::disablingCancelsThePendingTick()
{
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](QObject *) { ++ticks; };
    timer.SetInterval(1);
    timer.SetEnabled(false);
    QCOMPARE(timer.RemainingTime(), -1);
    QTest::qWait(20);
    QCOMPARE(ticks, 0);
}

void TestTimer::ticksCallTheEvent()
{
    TTimer timer;
    QObject *sender = nullptr;
    timer.OnTimer = [&](QObject *s) { sender = s; };
    timer.SetInterval(1);
    QTRY_COMPARE(sender, &timer);
}

QTEST_GUILESS_MAIN(TestTimer)
#include "test_Timer.moc"
