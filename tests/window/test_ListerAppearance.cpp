/*
 * Tests the commands that recolour the window by comparing snapshots of its colours. Snapshot
 * copies the colours into a map, a table says which entries a command may change, and the test
 * edits a copy of the earlier map and compares the whole, so a stray change elsewhere fails as
 * well. The colour dialog is modal, so Choose or Cancel must queue its answer before the command
 * runs. Further tests cover the order of the menu, the colour the dialog opens on, the outline
 * that goes with a text colour and the dialog's custom colours.
 */
#include "ListerHarness.h"

#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/WidgetColors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QMenu>

using namespace controls;
using namespace platform;

namespace {

using TSnapshot = QMap<QString, TColor>;

// Every colour that an appearance command may touch, by name.
TSnapshot Snapshot(TLister &w)
{
    // The keys are a contract with the command table and the tests. A misspelt key there would add
    // a new entry to the expected map, and the comparison would fail.
    TSnapshot s;
    s["face"] = w.Color();
    s["katie"] = w.katie->Color();
    s["recbevel"] = w.recbevel->Color();
    s["show.fill"] = w.show->Brush().Color();
    s["show.pen"] = w.show->Pen().Color();
    s["bottom.fill"] = w.bottom->Brush().Color();
    s["bottom.pen"] = w.bottom->Pen().Color();
    s["Shape1.fill"] = w.Shape1->Brush().Color();
    s["huevane.font"] = w.huevane->Font().Color();
    s["huevane.border"] = w.huevane->BorderColor();
    // The first element spells out std::pair and so fixes the type for the braces after it, which
    // means that the widgets in one such list must share a pointer type.
    for (auto [name, button] : {std::pair{"addrgb", w.addrgb}, {"Textcol", w.Textcol}, {"toggler", w.toggler}}) {
        s[QString(name) + ".face"] = button->Color();
        s[QString(name) + ".font"] = button->Font().Color();
    }
    for (auto [name, radio] : {std::pair{"F1", w.F1}, {"F2", w.F2}, {"graf", w.graf}}) {
        s[QString(name) + ".colour"] = BackgroundColor(*radio);
        s[QString(name) + ".font"] = TextColor(*radio);
    }
    for (auto [name, label] : {std::pair{"Label4", w.Label4}, {"Label6", w.Label6}, {"Label7", w.Label7}, {"shower", w.shower}})
        s[QString(name) + ".font"] = label->Font().Color();
    s["Sound.font"] = TextColor(*w.Sound);
    return s;
}

// One colour command with the snapshot entries it is expected to set. The table of these drives
// both colourCommand and cancelChangesNothing.
struct TCommand {
    // Serves as the name of the data row and as the text searched for in the popup menu, so it
    // must match the menu item exactly.
    const char *caption;
    // Lets cancelChangesNothing call the command directly, while colourCommand goes through the
    // menu item.
    void (TLister::*handler)(QObject *);
    QStringList changed; // to the chosen colour
};

// "Rectangle Colour" lists no change because it acts with F2 checked, which colourCommand does not
// do. "Form Colour" also recolours F2 and graf, but not in the chosen colour, so colourCommand
// adds that itself.
const TCommand commands[] = {
    {"Form Colour", &TLister::FormColour1Click, {"face", "katie"}},
    {"Title Text Colour", &TLister::TitleTextColour1Click, {"huevane.font"}},
    {"Top Panel Colour", &TLister::TopPanelColour1Click, {"show.fill"}},
    {"Button Text Colour", &TLister::ButtonTextColour1Click, {"addrgb.font", "Textcol.font", "toggler.font"}},
    {"Button Colour", &TLister::ButtonColour1Click, {"addrgb.face", "Textcol.face", "toggler.face"}},
    {"Bottom Text Colour", &TLister::ChangeBottomText1Click, {"F1.font", "F2.font", "graf.font"}},
    {"Bottom Panel Colour", &TLister::Bottom1Click, {"bottom.fill", "F1.colour", "F2.colour", "graf.colour"}},
    {"Panel Borders", &TLister::PanelBorders1Click, {"show.pen", "bottom.pen"}},
    {"Rectangle Colour", &TLister::RectangleColour1Click, {}},
    {"Form Bevel", &TLister::BevelColour1Click, {"katie"}},
    {"Rect Bevel", &TLister::RectBevel1Click, {"recbevel"}},
};

// Queues one answer for the next dialog. The action runs later, when the dialog opens, so a
// pointer given as openedOn must stay valid until the command has returned.
void Choose(testsupport::TModalAnswerer &boxes, TColor colour, QColor *openedOn = nullptr)
{
    boxes.QueueDialogAction([colour, openedOn](QDialog &dialog) {
        // The cast to a reference throws if some other dialog turns up, so a wrong box cannot be
        // taken for the colour dialog.
        auto &colours = dynamic_cast<QColorDialog &>(dialog);
        // Has to come before setCurrentColor(), which would replace the colour the dialog opened
        // on.
        if (openedOn)
            *openedOn = colours.currentColor();
        colours.setCurrentColor(ToQColor(colour));
        colours.accept();
    });
}

void Cancel(testsupport::TModalAnswerer &boxes)
{
    boxes.QueueDialogAction([](QDialog &dialog) { dialog.reject(); });
}

} // namespace

class TestListerAppearance : public QObject {
    Q_OBJECT
private slots:
    void menuHoldsTheFourteenItemsInOrder();
    void colourCommand_data();
    void colourCommand();
    void cancelChangesNothing();
    void formColourGivesTheTopPanelsColourToTwoRadioButtons();
    void rectangleColourActsOnlyWithRectangleChecked();
    void dialogOpensOnTheLastConfirmedColour();
    void textColour_data();
    void textColour();
    void menuItemsWithoutTheDialog();
    void customColoursStayOnlyWhenConfirmed_data();
    void customColoursStayOnlyWhenConfirmed();
};

// Compares the full list, so a moved, added or missing item fails. menuItemsWithoutTheDialog
// relies on this order when it picks items 0, 1 and 13.
void TestListerAppearance::menuHoldsTheFourteenItemsInOrder()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    QStringList captions;
    for (QAction *action : lister.PopupMenu1->actions())
        captions << action->text();
    QCOMPARE(captions, (QStringList{"Clear List", "Show/Hide Help", "Form Colour", "Title Text Colour",
                                    "Top Panel Colour", "Button Text Colour", "Button Colour", "Bottom Text Colour",
                                    "Bottom Panel Colour", "Panel Borders", "Rectangle Colour", "Form Bevel",
                                    "Rect Bevel", "Close Program"}));
}

// A row carries just an index into the table, so TCommand need not be known to Qt's type system.
void TestListerAppearance::colourCommand_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(commands)); ++i)
        QTest::newRow(commands[i].caption) << i;
}

// Each command, run from its menu item, changes exactly its properties.
void TestListerAppearance::colourCommand()
{
    QFETCH(int, index);
    const TCommand &command = commands[index];
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    const TSnapshot before = Snapshot(lister);
    const TColor chosen = RGB(10, 20, 30);
    Choose(harness.Boxes(), chosen);
    QAction *item = nullptr;
    for (QAction *action : lister.PopupMenu1->actions())
        if (action->text() == QLatin1String(command.caption))
            item = action;
    // A caption that matches no menu item leaves the pointer null and stops the test here.
    QVERIFY(item);
    item->trigger();

    // Starts from the earlier colours, so whatever is not named in the table is expected to stay
    // as it was.
    TSnapshot expected = before;
    for (const QString &name : command.changed)
        expected[name] = chosen;
    // These two take the colour the top panel had before the command, not the one just chosen, so
    // the value comes from the first snapshot.
    if (QLatin1String(command.caption) == QLatin1String("Form Colour")) {
        expected["F2.colour"] = before["show.fill"];
        expected["graf.colour"] = before["show.fill"];
    }
    QCOMPARE(Snapshot(lister), expected);
}

void TestListerAppearance::cancelChangesNothing()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    const TSnapshot before = Snapshot(lister);
    // All the commands run one after another on the same window, with one cancelled dialog queued
    // for each. A single comparison at the end then covers them together.
    for (const TCommand &command : commands) {
        Cancel(harness.Boxes());
        (lister.*command.handler)(&lister);
    }
    // The text colour belongs to a button and not to the menu, so it is missing from the table and
    // is added here by hand.
    Cancel(harness.Boxes());
    lister.TextcolClick(&lister);
    QCOMPARE(Snapshot(lister), before);
    // A cancelled dialog must not leave its colour behind as the one to open on next time.
    QCOMPARE(lister.DialogColor(), clBlack);
}

// Uses two different colours to show where each one goes: navy from the top panel reaches F2 and
// graf, maroon reaches the face, and F1 and the bottom panel keep the default.
void TestListerAppearance::formColourGivesTheTopPanelsColourToTwoRadioButtons()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    Choose(harness.Boxes(), clNavy);
    lister.TopPanelColour1Click(&lister);
    Choose(harness.Boxes(), clMaroon);
    lister.FormColour1Click(&lister);
    QCOMPARE(BackgroundColor(*lister.F2), clNavy);
    QCOMPARE(BackgroundColor(*lister.graf), clNavy);
    QCOMPARE(BackgroundColor(*lister.F1), clDefaultFace);
    QCOMPARE(lister.bottom->Brush().Color(), clDefaultFace);
    QCOMPARE(lister.Color(), clMaroon);
}

void TestListerAppearance::rectangleColourActsOnlyWithRectangleChecked()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    lister.F1->SetChecked(true);
    Choose(harness.Boxes(), clGreen);
    lister.RectangleColour1Click(&lister);
    // A brush that is still clear means the chosen green was not applied.
    QCOMPARE(lister.Shape1->Brush().Style(), bsClear);
    lister.F2->SetChecked(true);
    Choose(harness.Boxes(), clGreen);
    lister.RectangleColour1Click(&lister);
    QCOMPARE(lister.Shape1->Brush().Color(), clGreen);
    // The style must change along with the colour, since a clear brush would not show it.
    QCOMPARE(lister.Shape1->Brush().Style(), bsSolid);
}

// Follows one remembered colour through different commands. It starts at black, becomes (1, 2, 3)
// after the bevel, survives a cancelled title colour, and becomes (4, 5, 6) after the text colour,
// so the commands share it.
void TestListerAppearance::dialogOpensOnTheLastConfirmedColour()
{
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    QColor openedOn;
    Choose(harness.Boxes(), RGB(1, 2, 3), &openedOn);
    lister.BevelColour1Click(&lister);
    QCOMPARE(FromQColor(openedOn), clBlack);
    Cancel(harness.Boxes());
    lister.TitleTextColour1Click(&lister);
    Choose(harness.Boxes(), RGB(4, 5, 6), &openedOn);
    lister.TextcolClick(&lister);
    QCOMPARE(FromQColor(openedOn), RGB(1, 2, 3));
    Choose(harness.Boxes(), RGB(7, 8, 9), &openedOn);
    lister.RectBevel1Click(&lister);
    QCOMPARE(FromQColor(openedOn), RGB(4, 5, 6));
}

void TestListerAppearance::textColour_data()
{
    QTest::addColumn<TColor>("chosen");
    QTest::addColumn<TColor>("outline");
    // Just pure black gets the olive outline. The next row is a single step away, (0, 0, 1), and
    // already has the black one.
    QTest::newRow("pure black") << clBlack << clOlive;
    QTest::newRow("nearly black") << RGB(0, 0, 1) << clBlack;
    QTest::newRow("white") << clWhite << clBlack;
}

void TestListerAppearance::textColour()
{
    QFETCH(TColor, chosen);
    QFETCH(TColor, outline);
    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    const TSnapshot before = Snapshot(lister);
    Choose(harness.Boxes(), chosen);
    lister.TextcolClick(&lister);
    TSnapshot expected = before;
    // These are all the font entries in the snapshot, so this one button sets every text colour
    // that is watched here.
    for (const char *name : {"Sound.font", "Label7.font", "Label4.font", "Label6.font", "huevane.font", "addrgb.font",
                             "Textcol.font", "toggler.font", "shower.font", "F1.font", "F2.font", "graf.font"})
        expected[name] = chosen;
    expected["huevane.border"] = outline;
    QCOMPARE(Snapshot(lister), expected);
}

void TestListerAppearance::menuItemsWithoutTheDialog()
{
    TListerHarness harness;
    // One stored colour, so that declining the confirmation has something to preserve.
    harness.WriteBothLists("000000000 \r\n");
    TLister &lister = harness.Start();
    QList<QAction *> items = lister.PopupMenu1->actions();
    harness.Boxes().QueueButtons({QMessageBox::No});
    items[0]->trigger(); // Clear List: the confirmation box, no colour dialog
    QCOMPARE(harness.Boxes().Seen().size(), 1);
    QCOMPARE(harness.Boxes().Seen().first().Caption, QStringLiteral("Confirm"));
    QCOMPARE(lister.showme->Items().Count(), 1);
    // The visibility is read and not assumed, so the check holds whichever state the help starts
    // in.
    const bool shown = lister.helper->Visible();
    items[1]->trigger(); // Show/Hide Help
    QCOMPARE(lister.helper->Visible(), !shown);
    // Still null, so neither of the two items triggered so far has created the colour dialog.
    QVERIFY(!lister.ColorDialog1);
    // Comes last because it closes the window that the steps above need.
    items[13]->trigger(); // Close Program
    QVERIFY(!lister.isVisible());
}

void TestListerAppearance::customColoursStayOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

// Custom colours added in the dialog with its own button, then the dialog answered.
void TestListerAppearance::customColoursStayOnlyWhenConfirmed()
{
    QFETCH(bool, confirm);
    // QColorDialog keeps its custom colours for the whole process, not for one dialog, so they are
    // set to known values first. The blue in slot 3 then shows whether a slot that was not touched
    // keeps its own colour.
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
        QColorDialog::setCustomColor(slot, Qt::white);
    QColorDialog::setCustomColor(3, Qt::blue);
    QList<QColor> before;
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
        before << QColorDialog::customColor(slot);

    TListerHarness harness;
    harness.WriteBothLists();
    TLister &lister = harness.Start();
    bool added = false;
    harness.Boxes().QueueDialogAction([confirm, &added](QDialog &dialog) {
        auto &colours = dynamic_cast<QColorDialog &>(dialog);
        for (QPushButton *add : colours.findChildren<QPushButton *>()) {
            // The button is found by its text. The "&" that marks the access key is removed from a
            // copy, so the button itself is not changed.
            if (add->text().remove(u'&') != u"Add to Custom Colors")
                continue;
            colours.setCurrentColor(Qt::red);
            add->click();
            colours.setCurrentColor(Qt::green);
            add->click();
            added = true;
        }
        confirm ? colours.accept() : colours.reject();
    });
    lister.TextcolClick(lister.Textcol);
    // Without this the cancelled row would pass even if the button had not been found, because
    // nothing would have changed.
    QVERIFY2(added, "no button to add custom colours");

    QList<QColor> after;
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
        after << QColorDialog::customColor(slot);
    QList<QColor> expected = before;
    if (confirm) {
        // The two additions fill the slots from the front, red in 0 and green in 1, and the rest
        // stay as they were. After a cancelled dialog even these two must be back to white.
        expected[0] = Qt::red;
        expected[1] = Qt::green;
    }
    QCOMPARE(after, expected);
}

QTEST_MAIN(TestListerAppearance)
#include "test_ListerAppearance.moc"
