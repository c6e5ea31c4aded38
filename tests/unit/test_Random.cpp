/*
 * Pins down a seeded generator: exact draws and seeds for chosen starting values, then the range
 * of many draws from a fixed seed.
 */
#include "platform/core/Random.h"

#include <QtTest>

using namespace platform;

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void firstDrawsForKnownSeed();
    void drawsStayBelowTheLimit();
};

void TestRandom::firstDrawsForKnownSeed()
{
    // Worked by hand: seed 0 → 1 → 134775814 → ...; draw = (n * seed) >> 32.
    TRandom random;
    random.SetSeed(0);
    QCOMPARE(random.Below(255), 0u);
    QCOMPARE(random.Seed(), 1u);
    // The seed advances before the draw uses it: 255 * 134775814 is 34367832570, which divided by
    // 2^32 gives 8.
    QCOMPARE(random.Below(255), std::uint32_t((255ull * 134775814u) >> 32));
    QCOMPARE(random.Seed(), 134775814u);
    const std::uint32_t third = 134775814u * 134775813u + 1u;
    QCOMPARE(random.Below(1000), std::uint32_t((1000ull * third) >> 32));
    QCOMPARE(random.Seed(), third);

    random.SetSeed(0xFFFFFFFFu);
    QCOMPARE(random.Below(255), std::uint32_t((255ull * std::uint32_t(0xFFFFFFFFu * 134775813u + 1u)) >> 32));
}

void TestRandom::drawsStayBelowTheLimit()
{
    TRandom random;
    random.SetSeed(12345);
    bool sawTop = false;
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t v = random.Below(255);
        QVERIFY(v < 255);
        // The highest possible draw is 254, since even the largest seed stays below 2^32.
        sawTop |= v == 254;
    }
    QVERIFY(sawTop);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "test_Random.moc"
