// Giving pages back before a free: only the whole pages inside the block go (they read as
// zeros after), never a byte around them, where the allocator keeps its own notes and other
// data may lie; a block too small to be worth it is left as it is.
#include "platform/system/PageRelease.h"

#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace platform;

class TestPageRelease : public QObject {
    Q_OBJECT
private slots:
    void onlyWholePagesInsideGoBack_data();
    void onlyWholePagesInsideGoBack();
};

void TestPageRelease::onlyWholePagesInsideGoBack_data()
{
    QTest::addColumn<qsizetype>("lead");
    QTest::addColumn<qsizetype>("size");
    const qsizetype page = ::sysconf(_SC_PAGESIZE);
    const qsizetype large = qsizetype(40) << 20;
    QTest::newRow("on page bounds") << 4 * page << large;
    QTest::newRow("from within a page to within a page") << 4 * page + 17 << large + 100;
    QTest::newRow("one byte short of the bounds") << 4 * page + 1 << large - 2;
    QTest::newRow("uneven slices") << page + 3 << large + 7 * page + 5;
    QTest::newRow("too small to be worth it") << 4 * page << (qsizetype(1) << 20);
}

void TestPageRelease::onlyWholePagesInsideGoBack()
{
    QFETCH(qsizetype, lead);
    QFETCH(qsizetype, size);
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    std::vector<char> memory(size_t(lead + size) + 8 * page, 'x');
    const char *block = memory.data() + lead;
    GiveBackPages(block, size_t(size));

    const auto at = [&memory](const char *p) { return qsizetype(p - memory.data()); };
    const char *first = reinterpret_cast<const char *>((std::uintptr_t(block) + page - 1) / page * page);
    const char *end = reinterpret_cast<const char *>((std::uintptr_t(block) + std::uintptr_t(size)) / page * page);
    const bool given = IsWorthGivingBack(size_t(size));
    const auto isX = [](char c) { return c == 'x'; };
    QVERIFY(std::all_of(memory.cbegin(), memory.cbegin() + at(first), isX));
    QVERIFY(std::all_of(memory.cbegin() + at(end), memory.cend(), isX));
    if (given)
        QVERIFY(std::all_of(first, end, [](char c) { return c == 0; }));
    else
        QVERIFY(std::all_of(first, end, isX));
}

QTEST_MAIN(TestPageRelease)
#include "test_PageRelease.moc"
