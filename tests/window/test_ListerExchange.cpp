// Colours to and from other programs: the copy and paste keys, the tools window with its
// notations, contrast and palette files, and picking through the desktop portal.
#include "ListerDriving.h"

#include "app/ColourExchange.h"
#include "app/ColourSwatch.h"
#include "app/ToolsWindow.h"
#include "controls/ColorButton.h"
#include "controls/ktMBevel.h"
#include "platform/core/ColorModels.h"
#include "platform/core/Harmonies.h"
#include "platform/system/Palette.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Shape.h"

#include <QClipboard>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace platform;
using namespace listertest;

namespace {

// Sends the key to the widget with the focus, so it takes the way a user's key takes. Some widget
// must hold the focus, since focusWidget() is null otherwise.
void PressKeys(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier | Qt::ShiftModifier); }

// Looks the window up by its object name and gives null while no tools window exists. The tests
// use that to tell whether an action has opened it.
TToolsWindow *ToolsOf(TLister &lister) { return lister.findChild<TToolsWindow *>(QStringLiteral("ToolsWindow")); }

// A missing window or label gives a text such as "<no Status>", so a comparison fails with the
// name of what was missing and no null pointer is followed.
QString ToolsText(TLister &lister, const QString &label)
{
    TToolsWindow *tools = ToolsOf(lister);
    QLabel *found = tools ? tools->findChild<QLabel *>(label) : nullptr;
    return found ? found->text() : QStringLiteral("<no %1>").arg(label);
}

// Asks for the tools window first, so a test can press a button whether or not the window is
// already open. The function returns void because QVERIFY leaves it with a plain return.
void ClickTool(TLister &lister, const QString &button)
{
    TToolsWindow *tools = lister.Exchange().OpenTools();
    auto *found = tools->findChild<QPushButton *>(button);
    QVERIFY2(found, qPrintable(button));
    QVERIFY(found->isEnabled());
    found->click();
}

// The closing part of the message for text that cannot be read as a colour. The rows put the
// quoted text in front of it.
const QString notAColour = QStringLiteral("use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b");

// A private session bus with a stand-in of the desktop portal's colour picker on it. The
// stand-in has a bus connection of its own, so the program's calls and the answer travel
// through the bus daemon as they would between two programs.
class TPortalStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    // Set by the test before a pick. 0 sends the colour along, 1 stands for a cancelled pick and 2
    // for one that ended in another way.
    uint Response = 0;
    // Fractions, with 1.0 for a full component. They are sent as they stand, so a test can also
    // send values below 0 or above 1.
    double Red = 0, Green = 0, Blue = 0;
    int Calls = 0;

public slots:
    // Registered with ExportScriptableSlots, so without Q_SCRIPTABLE the bus would not offer this
    // slot. Qt fills in the last parameter itself; it is not part of the D-Bus signature, which
    // leaves the caller a string and a map of options.
    Q_SCRIPTABLE QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options, const QDBusMessage &call)
    {
        Q_UNUSED(parentWindow);
        ++Calls;
        // The path of the request is formed from the caller's unique bus name and its token. The
        // name ":1.42" loses the colon and turns its dot into an underscore, giving "1_42". The
        // caller can work out the same path and listen there before the answer comes.
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The portal answers after the call has returned, as the desktop's picker would.
        QTimer::singleShot(0, this, [this, path] {
            // The answer is a signal sent from the request's path, not a return value. A listener
            // on another path would not receive it.
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            // The colour travels as one D-Bus structure of three doubles, so the components are
            // written between beginStructure and endStructure. Three loose values would have
            // another signature.
            QDBusArgument colour;
            colour.beginStructure();
            colour << Red << Green << Blue;
            colour.endStructure();
            QVariantMap results;
            // A cancelled or failed pick sends an empty map, so the program has to look at the
            // response code before it looks for a colour.
            if (Response == 0)
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
            signal << Response << results;
            QDBusConnection(QStringLiteral("stand-in portal")).send(signal);
        });
        // Returned before the timer above can fire, since a zero timeout waits for the event loop.
        // The caller thus has its reply on the way before the signal is sent.
        return QDBusObjectPath(path);
    }
};

} // namespace

Q_DECLARE_METATYPE(listertest::TVisibleState)

class TestListerExchange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pasteTakesTheColourAsARecall_data();
    void pasteTakesTheColourAsARecall();
    void pasteOfWhatIsNoColourChangesNothing_data();
    void pasteOfWhatIsNoColourChangesNothing();
    void copyPutsBothFormatsOnTheClipboard();
    void notationsFollowTheBars();
    void contrast_data();
    void contrast();
    void exportOfTheStoredList_data();
    void exportOfTheStoredList();
    void importAppendsStoredEntries_data();
    void importAppendsStoredEntries();
    void damagedPaletteAppendsNothing();
    void pickThroughThePortal_data();
    void pickThroughThePortal();
    void toolsAreReachedByKeysAndNamed();
    void nearestNameBecomesALabel();
    void harmonySwatchesHandTheirColoursOn();

private:
    // The bus daemon, started before the first test and ended after the last one, so that all
    // tests share one private bus.
    QProcess bus_;
    // Registered on the bus by its address, so it has to live as long as the connection does. As a
    // member it outlasts cleanupTestCase, which closes that connection.
    TPortalStandIn standIn_;
};

void TestListerExchange::initTestCase()
{
    WithoutSoundDevice();
    // The bus has to exist before anything of the toolkit connects to the session bus.
    bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                               QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon did not start");
    // The daemon prints its address as one line once it listens. The wait runs the event loop, so
    // the output can arrive, and gives up after ten seconds.
    QVERIFY(QTest::qWaitFor([this] { return bus_.canReadLine(); }, 10000));
    const QByteArray address = bus_.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // Opened under a name of its own, apart from the session bus connection that the program uses.
    // Calls between the two therefore really pass through the daemon.
    QDBusConnection portal = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("stand-in portal"));
    QVERIFY(portal.isConnected());
    // The object is registered before the service name is claimed, so whoever finds the name on
    // the bus also finds the picker behind it.
    QVERIFY(portal.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &standIn_,
                                  QDBusConnection::ExportScriptableSlots));
    QVERIFY(portal.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void TestListerExchange::cleanupTestCase()
{
    // The connection is closed while the daemon still runs. Waiting for the end afterwards keeps
    // bus_ from being destroyed with a live process.
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in portal"));
    bus_.terminate();
    bus_.waitForFinished();
}

void TestListerExchange::pasteTakesTheColourAsARecall_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour"); // the colour type beside the text; invalid: text only
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<TColor>("face");
    QTest::addColumn<TColor>("rectangle");

    // Two hexadecimal digits make one component: 7F is 127, 44 is 68 and D4 is 212. The boxes pad
    // to three digits, hence "068". The face takes the colour and the rectangle stays white.
    QTest::newRow("F&orm, #RRGGBB") << "F1" << "#7F44D4" << QColor() << QList<int>{127, 68, 212}
                                    << QStringList{"127", "068", "212"} << RGB(127, 68, 212) << clWhite;
    // The text says white and the colour type says 5, 6, 7. Different values on purpose: the
    // result shows which of the two was read.
    QTest::newRow("F&orm, colour type first") << "F1" << "#FFFFFF" << QColor(5, 6, 7) << QList<int>{5, 6, 7}
                                              << QStringList{"005", "006", "007"} << RGB(5, 6, 7) << clWhite;
    QTest::newRow("&Rectangle, rgb()") << "F2" << "rgb(5, 200, 100)" << QColor() << QList<int>{5, 200, 100}
                                       << QStringList{"005", "200", "100"} << clDefaultFace << RGB(5, 200, 100);
    // Each digit of the short form is doubled: #0f8 means 00, FF, 88, which is 0, 255, 136.
    QTest::newRow("&Rectangle, #RGB") << "F2" << "#0f8" << QColor() << QList<int>{0, 255, 136}
                                      << QStringList{"000", "255", "136"} << clDefaultFace << RGB(0, 255, 136);
    // Nothing previews it: the bars go to it as a drag would take them, and nothing else changes.
    QTest::newRow("none") << "none" << "1,2,3" << QColor() << QList<int>{1, 2, 3} << QStringList{"", "", ""}
                          << clDefaultFace << clWhite;
    QTest::newRow("&Graphic") << "graf" << "#102030" << QColor() << QList<int>{16, 32, 48} << QStringList{"", "", ""}
                              << clDefaultFace << clWhite;
}

void TestListerExchange::pasteTakesTheColourAsARecall()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, boxes);
    QFETCH(TColor, face);
    QFETCH(TColor, rectangle);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    // The clipboard takes ownership of the object in setMimeData, so it is created with new and
    // not deleted here.
    auto *mime = new QMimeData;
    mime->setText(text);
    if (colour.isValid())
        mime->setColorData(colour);
    QApplication::clipboard()->setMimeData(mime);
    // The key comes while the red bar has the focus, whose leaving puts the face back to rest.
    lister.First->setFocus();

    PressKeys(Qt::Key_V);
    // A colour that can be read is taken without a message box. The same holds for a failed paste,
    // which reports in the tools window instead.
    QVERIFY(harness.Boxes().Seen().isEmpty());
    QCOMPARE(Bars(lister), bars);
    QCOMPARE(Boxes(lister), boxes);
    QCOMPARE(lister.Color(), face);
    QCOMPARE(lister.Shape1->Brush().Color(), rectangle);
    if (target == u"F1") {
        QCOMPARE(lister.show->Brush().Color(), face);
        QCOMPARE(lister.bottom->Brush().Color(), face);
        QCOMPARE(lister.katie->Color(), face);
    } else if (target == u"F2") {
        // With F2 checked the colour goes to the rectangle and to the bottom area, while the face
        // and this area stay at rest.
        QCOMPARE(lister.show->Brush().Color(), clDefaultFace);
        QCOMPARE(lister.bottom->Brush().Color(), rectangle);
    } else {
        QCOMPARE(lister.show->Brush().Color(), clDefaultFace);
        QCOMPARE(lister.bottom->Brush().Color(), clDefaultFace);
        QCOMPARE(lister.Shape1->Brush().Style(), bsClear);
        // The taken colour is the one handed on, and no window opened to say so.
        QVERIFY(!ToolsOf(lister));
        PressKeys(Qt::Key_C);
        QCOMPARE(QApplication::clipboard()->text(), HexText(RGB(bars[0], bars[1], bars[2])));
    }
}

void TestListerExchange::pasteOfWhatIsNoColourChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("F&orm, a word") << "F1" << "banana"
                                   << QStringLiteral("Nothing taken from the clipboard: \"banana\" is not a colour: ") + notAColour;
    // 300 is a number but exceeds 255, so the message names the value and the range. It does not
    // fall back on the list of notations that a plain word gets.
    QTest::newRow("&Rectangle, channel too big") << "F2" << "12,300,4"
                                                 << "Nothing taken from the clipboard: 300 is out of range: a channel runs from 0 to 255";
    // Empty text is refused like a word. The quotes in the message then stand with nothing between
    // them.
    QTest::newRow("F&orm, empty text") << "F1" << ""
                                       << QStringLiteral("Nothing taken from the clipboard: \"\" is not a colour: ") + notAColour;
}

void TestListerExchange::pasteOfWhatIsNoColourChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(QString, text);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    MixColour(lister, 10, 20, 30);
    // Taken after the mixing and before the key, so the comparison covers the paste alone. The mix
    // of 10, 20, 30 makes a reset to black noticeable.
    const TVisibleState before = VisibleState(lister);
    QApplication::clipboard()->setText(text);

    PressKeys(Qt::Key_V);
    QVERIFY(VisibleState(lister) == before);
    QVERIFY(harness.Boxes().Seen().isEmpty());
    // A refused paste opens the tools window to show its reason; a paste that succeeds leaves it
    // closed.
    QVERIFY(ToolsOf(lister) && ToolsOf(lister)->isVisible());
    // QTEST fetches the expected text from the "status" column itself, which is why that column
    // has no QFETCH above.
    QTEST(ToolsText(lister, QStringLiteral("Status")), "status");
}

void TestListerExchange::copyPutsBothFormatsOnTheClipboard()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    MixColour(lister, 127, 68, 212);
    // Gives the clipboard a known other content, so that a copy key without effect cannot pass on
    // a colour left by an earlier test.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    PressKeys(Qt::Key_C);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), QStringLiteral("#7F44D4"));
    // The colour type is offered beside the text. A program that understands it gets the colour
    // itself and need not parse the notation.
    QVERIFY(mime->hasFormat(QStringLiteral("application/x-color")));
    QCOMPARE(qvariant_cast<QColor>(mime->colorData()), QColor(127, 68, 212));
    // Copying touches nothing of the window.
    QCOMPARE(Bars(lister), (QList<int>{127, 68, 212}));
    QVERIFY(harness.Boxes().Seen().isEmpty());
}

void TestListerExchange::notationsFollowTheBars()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    PressKeys(Qt::Key_T);
    QVERIFY(ToolsOf(lister) && ToolsOf(lister)->isVisible());
    // The window shows the current bars as soon as it opens, before anything moves them. All three
    // stand at 0, which is black.
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationHex")), QStringLiteral("#000000"));

    MixColour(lister, 255, 0, 0);
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationHex")), QStringLiteral("#FF0000"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationRGB")), QStringLiteral("rgb(255, 0, 0)"));
    // Pure red has hue 0 and full saturation. Its lightness is the mean of the largest and the
    // smallest component, (100 + 0) / 2 = 50 percent, while the value in HSV is the largest alone,
    // 100 percent.
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationHSL")), QStringLiteral("hsl(0, 100%, 50%)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationHSV")), QStringLiteral("hsv(0, 100%, 100%)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationOKLCH")), QStringLiteral("oklch(62.8% 0.258 29.2)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationLab")), QStringLiteral("L 53.24 a 80.09 b 67.20"));
    // The polar form of the Lab line above. C is the root of 80.09² + 67.20², about 104.55, and h
    // is the angle whose tangent is 67.20 / 80.09, about 40.0 degrees.
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationLCh")), QStringLiteral("L 53.24 C 104.55 h 40.0"));
    // Display P3 is the wider space, so the red of sRGB lies inside it: its first component stays
    // below 1 and the other two are above 0.
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationP3")), QStringLiteral("color(display-p3 0.9175 0.2003 0.1386)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NameCss")), QStringLiteral("red (#FF0000, distance 0.0)"));
    // Pure red as the protanope sees it, on white.
    QCOMPARE(ToolsText(lister, QStringLiteral("ContrastProtanopia")), QStringLiteral("6.39:1 · Lc 81.6"));

    // A pasted colour moves the bars, and the notations with them.
    QApplication::clipboard()->setText(QStringLiteral("#0000ff"));
    PressKeys(Qt::Key_V);
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationHex")), QStringLiteral("#0000FF"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NotationOKLCH")), QStringLiteral("oklch(45.2% 0.313 264.1)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("Status")), QStringLiteral("Took #0000FF from the clipboard"));

    // Each copy button puts its own notation on the clipboard.
    ClickTool(lister, QStringLiteral("CopyHSL"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hsl(240, 100%, 50%)"));
    ClickTool(lister, QStringLiteral("CopyHex"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#0000FF"));
    // Copying as hex offers the colour type next to the text, as the copy key does.
    QVERIFY(QApplication::clipboard()->mimeData()->hasColor());

    // Escape closes the tools window alone; the main window's own Escape stays unreached.
    TToolsWindow *tools = ToolsOf(lister);
    // Keys go to the focus widget of the active window. Without this step Escape would reach the
    // main window, so the focus is checked to lie inside the tools window first.
    QApplication::setActiveWindow(tools);
    QVERIFY(QTest::qWaitForWindowActive(tools));
    QVERIFY(tools->isAncestorOf(QApplication::focusWidget()));
    // The pointer turns null when the window is destroyed. The check on it polls, because the
    // destruction need not be finished when keyClick returns.
    QPointer<TToolsWindow> watched(tools);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!watched);
    QVERIFY(lister.isVisible());
}

void TestListerExchange::contrast_data()
{
    QTest::addColumn<QList<int>>("mixed");
    QTest::addColumn<QString>("against");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<QString>("apca");

    // The component 119 has a relative luminance of about 0.1845, so against white the ratio is
    // 1.05 / 0.2345 = 4.48. That just misses the 4.5 for normal text, although it would round to
    // it, and passes the 3 for large text.
    QTest::newRow("#777777 on white") << QList<int>{119, 119, 119} << "White" << "4.48:1"
                                      << "Normal text: AA fail, AAA fail · Large text: AA pass, AAA fail"
                                      << "Lightness contrast Lc 71.1:\ncontent text: 24px normal, 16px bold and up";
    // Against black the ratio is 0.2345 / 0.05 = 4.69, enough for AA in normal text and AAA in
    // large text. Lc is negative because the text is lighter than its background, and the advice
    // goes by its size without the sign.
    QTest::newRow("#777777 on black") << QList<int>{119, 119, 119} << "Black" << "4.69:1"
                                      << "Normal text: AA pass, AAA fail · Large text: AA pass, AAA pass"
                                      << "Lightness contrast Lc -30.6:\nspot text only: placeholders, disabled controls";
    // 2.97 lies just under the 3 that large text needs for AA, so all four verdicts are fail.
    QTest::newRow("#777777 on the window face") << QList<int>{119, 119, 119} << "Window face" << "2.97:1"
                                                << "Normal text: AA fail, AAA fail · Large text: AA fail, AAA fail"
                                                << "Lightness contrast Lc 45.2:\nlarge text only: 36px normal, 24px bold and up";
    QTest::newRow("#7F44D4 on white") << QList<int>{127, 68, 212} << "White" << "5.71:1"
                                      << "Normal text: AA pass, AAA fail · Large text: AA pass, AAA pass"
                                      << "Lightness contrast Lc 77.9:\nbody text: 18px normal, 16px medium, 14px bold and up";
    QTest::newRow("#7F44D4 on the window face") << QList<int>{127, 68, 212} << "Window face" << "3.79:1"
                                                << "Normal text: AA fail, AAA fail · Large text: AA pass, AAA fail"
                                                << "Lightness contrast Lc 52.0:\nlarge text only: 36px normal, 24px bold and up";
}

void TestListerExchange::contrast()
{
    QFETCH(QList<int>, mixed);
    QFETCH(QString, against);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    TToolsWindow *tools = lister.Exchange().OpenTools();
    auto *choice = tools->findChild<QComboBox *>(QStringLiteral("Against"));
    QVERIFY(choice);
    // findText gives -1 for an unknown entry, which clears the choice. The comparison after it
    // then fails, so a renamed entry cannot lead to a measurement against something else.
    choice->setCurrentIndex(choice->findText(against));
    QCOMPARE(choice->currentText(), against);
    // With no preview target the face keeps its resting colour while the bars move.
    MixColour(lister, mixed[0], mixed[1], mixed[2]);
    // The "Window face" rows measure against this colour. If it followed the mix, text and
    // background would be the same.
    QCOMPARE(lister.Color(), clDefaultFace);

    QTEST(ToolsText(lister, QStringLiteral("Ratio")), "ratio");
    QTEST(ToolsText(lister, QStringLiteral("Verdicts")), "verdicts");
    QTEST(ToolsText(lister, QStringLiteral("Apca")), "apca");
}

void TestListerExchange::exportOfTheStoredList_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");

    // The components stand right-aligned in three places. A colour without a label ends after the
    // numbers, with no tab. The file is UTF-8, so the single byte E9 of the stored label becomes
    // C3 A9.
    QTest::newRow("GIMP") << 0 << "colours.gpl"
                          << QByteArray("GIMP Palette\nName: Tintora\nColumns: 0\n#\n"
                                        "127  68 212\tDARK RED\n"
                                        "255   0   0\n"
                                        "  0   0 255\tcaf\xC3\xA9\n");
    // Labels become valid property names: lower case, a hyphen for the space, and no accent. The
    // second colour has no label and is named by its number.
    QTest::newRow("CSS") << 1 << "colours.css"
                         << QByteArray(":root {\n  --dark-red: #7f44d4;\n  --colour-2: #ff0000;\n  --cafe: #0000ff;\n}\n");
    // The empty contents mark the row whose file is read back instead of compared byte by byte.
    QTest::newRow("JSON") << 2 << "colours.json" << QByteArray();
}

void TestListerExchange::exportOfTheStoredList()
{
    QFETCH(int, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);

    TListerHarness harness;
    // Four entries, of which the third is no colour. The export leaves it out and counts it, which
    // gives the 3 and the 1 in the status text.
    TLister &lister = StartWithLists(harness, "127068212 DARK RED\r\n255000000 \r\nno colour\r\n000000255 caf\xe9\r\n");
    TToolsWindow *tools = lister.Exchange().OpenTools();
    // The row's number is the position in the list of formats: 0 for GIMP, 1 for CSS and 2 for
    // JSON. Reordering that list means changing the rows.
    tools->findChild<QComboBox *>(QStringLiteral("ExportFormat"))->setCurrentIndex(format);
    // The answer is prepared before the click, because the file dialog opens while the click is
    // being handled.
    AnswerFileDialog(harness, harness.FilePath(fileName));
    ClickTool(lister, QStringLiteral("ExportPalette"));

    const QByteArray written = harness.ReadFile(fileName);
    if (contents.isEmpty()) // JSON: read back rather than pinned to one layout of white space
        QCOMPARE(ReadPalette(written), (TPalette{{RGB(127, 68, 212), QStringLiteral("DARK RED")},
                                                 {RGB(255, 0, 0), QString()},
                                                 {RGB(0, 0, 255), QStringLiteral("café")}}));
    else
        QCOMPARE(written, contents);
    QCOMPARE(ToolsText(lister, QStringLiteral("Status")),
             QStringLiteral("Exported 3 colours to %1 (1 entry that is no colour left out)").arg(fileName));
    QVERIFY(harness.Boxes().Seen().isEmpty());
    // The stored list itself stays as it was.
    QCOMPARE(lister.showme->Items().Count(), 4);
}

void TestListerExchange::importAppendsStoredEntries_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("palette");
    QTest::addColumn<QByteArrayList>("appended");
    QTest::addColumn<QString>("status");

    // Header lines and the # comment are skipped and CRLF endings are accepted. The name
    // "Untitled" counts as no label, so that entry ends with the space, just like the one that has
    // no name.
    QTest::newRow("GIMP-written") << "sunset.gpl"
                                  << QByteArray("GIMP Palette\r\nName: Sunset\r\nColumns: 4\r\n# by hand\r\n"
                                                "255 128   0\tOrange peel\r\n  0   0   0\tUntitled\r\n 17  34  51\r\n")
                                  << QByteArrayList{"255128000 Orange peel", "000000000 ", "017034051 "}
                                  << "Imported 3 colours from sunset.gpl";
    QTest::newRow("JSON") << "web.json"
                          << QByteArray(R"({"colors": [{"name": "Caf\u00e9 \u20ac", "hex": "#0a141e"}, {"hex": "#fff"}]})")
                          << QByteArrayList{"010020030 Caf\xe9 \x80", "255255255 "} << "Imported 2 colours from web.json";
    // A single colour is reported in the singular. The header line alone is enough; Name and
    // Columns may be absent.
    QTest::newRow("one colour") << "one.gpl" << QByteArray("GIMP Palette\n  0   0 128\tNavy\n")
                                << QByteArrayList{"000000128 Navy"} << "Imported 1 colour from one.gpl";
}

void TestListerExchange::importAppendsStoredEntries()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, palette);
    QFETCH(QByteArrayList, appended);
    QFETCH(QString, status);

    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "127068212 DARK RED\r\n");
    harness.WriteFile(fileName, palette);
    AnswerFileDialog(harness, harness.FilePath(fileName));
    ClickTool(lister, QStringLiteral("ImportPalette"));

    QVERIFY(harness.Boxes().Seen().isEmpty());
    // The imported entries follow those already in the list, in the order of the file.
    QCOMPARE(lister.showme->Items().Items(), QByteArrayList{"127068212 DARK RED"} + appended);
    QCOMPARE(ToolsText(lister, QStringLiteral("Status")), status);

    // An imported entry recalls as one added by hand.
    Reactivate(lister);
    lister.F1->click();
    // Index 0 is the entry that was there before, so 1 is the first imported one.
    PickItem(lister.showme, 1);
    const QByteArray first = appended.first();
    // The nine digits are cut into three groups: "255128000" fills the boxes with 255, 128 and
    // 000.
    QCOMPARE(Boxes(lister), (QStringList{QString::fromLatin1(first.mid(0, 3)), QString::fromLatin1(first.mid(3, 3)),
                                         QString::fromLatin1(first.mid(6, 3))}));

    // The list file keeps its own format.
    harness.Close();
    // The old entry comes first, then the imported ones, each ended by CRLF. The file is read
    // after Close, so it is the state saved on closing that is compared.
    QByteArray expected = "127068212 DARK RED\r\n";
    for (const QByteArray &entry : appended)
        expected += entry + "\r\n";
    QCOMPARE(harness.ReadFile(QStringLiteral("Huevane.mxj")), expected);
}

void TestListerExchange::damagedPaletteAppendsNothing()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness, "127068212 DARK RED\r\n");
    // A colour file of ours is no palette; a GIMP palette damaged half way adds none of its colours.
    harness.WriteFile(QStringLiteral("ours.gpl"), "127068212 DARK RED\r\n");
    harness.WriteFile(QStringLiteral("cut.gpl"), "GIMP Palette\n1 2 3\tgood\n4 5\n");
    // The messages stand in the order of the file names below; the loop uses one index for both.
    const QStringList messages{QStringLiteral("The file is not a palette: neither a GIMP palette nor a JSON list of colours."),
                               QStringLiteral("Line 3 of the palette is not a colour: 4 5.")};
    const QStringList names{QStringLiteral("ours.gpl"), QStringLiteral("cut.gpl")};
    for (int i = 0; i < names.size(); ++i) {
        // Cleared for each file, so that the size of 1 below counts the box of this import and not
        // that of the one before.
        harness.Boxes().ClearSeen();
        AnswerFileDialog(harness, harness.FilePath(names[i]));
        ClickTool(lister, QStringLiteral("ImportPalette"));
        QCOMPARE(harness.Boxes().Seen().size(), 1);
        QCOMPARE(harness.Boxes().Seen().first().Caption, QStringLiteral("Tintora"));
        QCOMPARE(harness.Boxes().Seen().first().Icon, QMessageBox::Critical);
        QCOMPARE(harness.Boxes().Seen().first().Text, messages[i]);
        QCOMPARE(lister.showme->Items().Items(), QByteArrayList{"127068212 DARK RED"});
    }
}

void TestListerExchange::pickThroughThePortal_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<double>>("colour");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("status");

    // Fractions are scaled by 255 and rounded: 0.5 gives 127.5 and becomes 128, 0.25 gives 63.75
    // and becomes 64. In hexadecimal that is 80 40 FF.
    QTest::newRow("picked") << 0u << "F1" << QList<double>{0.5, 0.25, 1.0} << QList<int>{128, 64, 255}
                            << QStringList{"128", "064", "255"} << "Picked #8040FF from the screen";
    // Values outside 0 to 1 are cut to the ends, so -0.2 gives 0 and 1.5 gives 255. 0.002 gives
    // 0.51, which rounds up to 1.
    QTest::newRow("picked, fractions past the ends")
        << 0u << "F1" << QList<double>{-0.2, 1.5, 0.002} << QList<int>{0, 255, 1} << QStringList{"000", "255", "001"}
        << "Picked #00FF01 from the screen";
    // The first pick after the start, when no radio button is checked yet, is kept as well.
    QTest::newRow("picked, nothing checked")
        << 0u << "none" << QList<double>{0.5, 0.25, 1.0} << QList<int>{128, 64, 255} << QStringList{"", "", ""}
        << "Picked #8040FF from the screen; check Form or Rectangle to see it on the window";
    QTest::newRow("cancelled") << 1u << "F1" << QList<double>{0.5, 0.25, 1.0} << QList<int>{10, 20, 30}
                               << QStringList{"010", "020", "030"} << "Picking was cancelled";
    QTest::newRow("ended otherwise") << 2u << "F1" << QList<double>{0.5, 0.25, 1.0} << QList<int>{10, 20, 30}
                                     << QStringList{"010", "020", "030"} << "The desktop portal could not pick a colour";
}

void TestListerExchange::pickThroughThePortal()
{
    QFETCH(uint, response);
    QFETCH(QString, target);
    QFETCH(QList<double>, colour);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, boxes);
    QFETCH(QString, status);

    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    standIn_.Response = response;
    standIn_.Red = colour[0];
    standIn_.Green = colour[1];
    standIn_.Blue = colour[2];
    const int callsBefore = standIn_.Calls;

    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    CheckTarget(harness, lister, target);
    // These values differ from the picked ones in the rows, so the bars show whether the answer
    // was taken or ignored.
    MixColour(lister, 10, 20, 30);
    const TVisibleState before = VisibleState(lister);
    ClickTool(lister, QStringLiteral("PickScreen"));

    // The answer arrives over the bus after the click has returned, so the status is polled. Once
    // it shows the expected text the outcome has been handled, and the checks below can compare at
    // once.
    QTRY_COMPARE(ToolsText(lister, QStringLiteral("Status")), status);
    // One press makes one call. A second request would show here even if both brought the same
    // colour.
    QCOMPARE(standIn_.Calls, callsBefore + 1);
    QCOMPARE(Bars(lister), bars);
    QCOMPARE(Boxes(lister), boxes);
    if (response != 0)
        QVERIFY(VisibleState(lister) == before);
    else
        QCOMPARE(lister.Color(), target == u"F1" ? RGB(bars[0], bars[1], bars[2]) : clDefaultFace);
    QVERIFY(harness.Boxes().Seen().isEmpty());
}

// Each control of the tools window that Tab reaches has a name for a screen reader, and no two
// controls, labels or pages share an Alt letter, so each letter reaches one thing.
void TestListerExchange::toolsAreReachedByKeysAndNamed()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    TToolsWindow *tools = lister.Exchange().OpenTools();
    QStringList captions;
    for (QWidget *widget : tools->findChildren<QWidget *>()) {
        // Collects the texts whose Alt letters work. A label counts if it has a buddy, because its
        // letter moves the focus there; without one the letter does nothing.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            captions << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            captions << label->text();
        // Widgets that Tab does not reach need no name here, and disabled ones are passed over.
        // The tab bar is left out as well; the letters of its pages are collected after the loop.
        if (!(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabBar *>(widget) || !widget->isEnabled())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    auto *pages = tools->findChild<QTabWidget *>(QStringLiteral("Pages"));
    QVERIFY(pages);
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    QMap<QChar, QString> letters;
    for (const QString &caption : std::as_const(captions)) {
        // An ampersand marks the letter after it. Captions without one, or with one at the very
        // end, have no letter. Lower case is used because Alt does not tell "&A" from "&a".
        const qsizetype at = caption.indexOf(u'&');
        if (at < 0 || at + 1 >= caption.size())
            continue;
        const QChar letter = caption[at + 1].toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(caption + QStringLiteral(" and ") + letters.value(letter)));
        letters.insert(letter, caption);
    }
    // Guards against an empty success: if the captions lost their ampersands, the loop would find
    // no clash and pass.
    QVERIFY(letters.size() >= 18);
}

// The name nearest to the mixed colour goes to the colour labels in capitals, as a typed label
// would, and is kept in the labels file.
void TestListerExchange::nearestNameBecomesALabel()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    // This is #FF6447, one step of green away from the named #FF6347, so the name is found by
    // nearness and the distance is small but not zero.
    MixColour(lister, 0xFF, 0x64, 0x47);
    lister.Exchange().OpenTools();
    QCOMPARE(ToolsText(lister, QStringLiteral("NameCss")), QStringLiteral("tomato (#FF6347, distance 0.2)"));
    QCOMPARE(ToolsText(lister, QStringLiteral("NameSurvey")), QStringLiteral("orange pink (#FF6F52, distance 2.0)"));
    // The list already holds labels at the start, so the new ones are looked for relative to this
    // count.
    const qsizetype labels = lister.listcols->Items().Count();
    ClickTool(lister, QStringLiteral("UseAsLabelCss"));
    ClickTool(lister, QStringLiteral("UseAsLabelSurvey"));
    QCOMPARE(lister.listcols->Items().Count(), labels + 2);
    QCOMPARE(lister.listcols->Items().Item(labels), QByteArray("TOMATO"));
    QCOMPARE(lister.listcols->Items().Item(labels + 1), QByteArray("ORANGE PINK"));
    // The status shows the label added last, so the order of the two clicks above matters.
    QCOMPARE(ToolsText(lister, QStringLiteral("Status")), QStringLiteral("Added the label ORANGE PINK to the colour labels"));
    QVERIFY(harness.Boxes().Seen().isEmpty());
    harness.Close();
    // Just the end of the file is compared, since the labels from the start come first.
    QVERIFY(harness.ReadFile(QStringLiteral("labels.pxj")).endsWith("TOMATO\r\nORANGE PINK\r\n"));
}

// A harmony's swatch is taken as any colour that comes in, copied in both types, and stored as
// "&Add to List" stores a colour without a label.
void TestListerExchange::harmonySwatchesHandTheirColoursOn()
{
    TListerHarness harness;
    TLister &lister = StartWithLists(harness);
    lister.F1->click();
    MixColour(lister, 127, 68, 212);
    TToolsWindow *tools = lister.Exchange().OpenTools();
    auto *complement = tools->findChild<TColourSwatch *>(QStringLiteral("HarmonyComplementary1"));
    QVERIFY(complement);
    // Kept as a value, because the swatch changes its own colour as soon as the bars move.
    const TColor colour = complement->Colour();
    QCOMPARE(colour, HarmonyColours(RGB(127, 68, 212), THarmony::Complementary).front());
    QCOMPARE(complement->accessibleName(), QStringLiteral("Complementary 1 ") + HexText(colour));

    complement->setFocus();
    // Ctrl+C without Shift goes to the focused swatch and copies its colour, while the main
    // window's key with Shift copies the mixed one.
    QTest::keyClick(complement, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), HexText(colour));
    QVERIFY(QApplication::clipboard()->mimeData()->hasColor());

    // Calls the swatch's handler directly, in place of the user's action that leads to it.
    complement->OnStore(colour);
    const qsizetype stored = lister.showme->Items().Count();
    // Three digits for each component, then the space with no label after it: 5, 200, 100 would be
    // stored as "005200100 ".
    QCOMPARE(lister.showme->Items().Item(stored - 1),
             QString::asprintf("%03d%03d%03d ", GetRValue(colour), GetGValue(colour), GetBValue(colour)).toLatin1());

    // Space takes the colour of the swatch. F1 is checked, so the face follows along with the
    // bars.
    QTest::keyClick(complement, Qt::Key_Space);
    QCOMPARE(Bars(lister), (QList<int>{GetRValue(colour), GetGValue(colour), GetBValue(colour)}));
    QCOMPARE(lister.Color(), colour);
    QCOMPARE(ToolsText(lister, QStringLiteral("Status")), QStringLiteral("Took %1 from the harmonies").arg(HexText(colour)));
    // The swatches follow the colour just taken.
    QCOMPARE(complement->Colour(), HarmonyColours(colour, THarmony::Complementary).front());
    QVERIFY(harness.Boxes().Seen().isEmpty());
}

QTEST_MAIN(TestListerExchange)
#include "test_ListerExchange.moc"
