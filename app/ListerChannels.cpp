// The colour channels: three scroll bars, their number boxes and the preview of the mix.
#include "app/Lister.h"

#include "controls/ktMBevel.h"

#include "platform/widgets/Edit.h"
#include "platform/widgets/Image.h"
#include "platform/core/IntConv.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/WidgetColors.h"

using namespace controls;
using namespace platform;

// Reads the bars, not the boxes. MakeChannelBar limits each bar to 0 to 255, so each position fits
// one colour byte.
TColor TLister::MixedColour() const { return RGB(First->Position(), Second->Position(), Third->Position()); }

// Brings the boxes to three digits: "7" becomes "007" in the first pass, "42" becomes "042" in the
// second. Empty and three-digit texts stay as they are.
void TLister::PadChannelBoxes()
{
    for (TEdit *box : {Edit1, Edit2, Edit3})
        if (box->Text().size() == 1)
            box->SetText(QStringLiteral("00") + box->Text());
    for (TEdit *box : {Edit1, Edit2, Edit3})
        if (box->Text().size() == 2)
            box->SetText(QStringLiteral("0") + box->Text());
}

// Writes plain numbers without leading zeros, so 7 appears as "7" until PadChannelBoxes next runs.
void TLister::WriteBoxesFromBars()
{
    Edit1->SetText(QString::number(First->Position()));
    Edit2->SetText(QString::number(Second->Position()));
    Edit3->SetText(QString::number(Third->Position()));
}

void TLister::SetRadioButtonColours(TColor colour)
{
    for (TRadioButton *radio : {F1, F2, graf})
        SetBackgroundColor(*radio, colour);
}

// With F1 checked the mix colours both panels; with F2 checked it colours Shape1 and the bottom
// panel. With neither, moving a bar changes nothing here.
void TLister::FirstChange(QObject *)
{
    if (F1->Checked()) {
        Image1->hide();
        PadChannelBoxes();
        show->Brush().SetColor(MixedColour());
        bottom->Brush().SetColor(MixedColour());
        WriteBoxesFromBars();
        // Read back after the bottom panel has its new colour, so the radio buttons on it match.
        SetRadioButtonColours(bottom->Brush().Color());
    }
    if (F2->Checked()) {
        Image1->hide();
        Shape1->show();
        PadChannelBoxes();
        Shape1->Brush().SetColor(MixedColour());
        bottom->Brush().SetColor(MixedColour());
        WriteBoxesFromBars();
        SetRadioButtonColours(bottom->Brush().Color());
    }
}

void TLister::FirstScroll(QObject *, TScrollCode, int &) { PadChannelBoxes(); }

// Returns the window's face and its bevel to the default, replacing a colour chosen with
// FormColour1Click.
void TLister::FirstExit(QObject *)
{
    SetColor(clDefaultFace);
    katie->SetColor(clDefaultFace);
}

// The opposite direction to WriteBoxesFromBars: the number in a box moves its bar.
void TLister::SetBarFromBox(TEdit *box, TScrollBar *bar) { bar->SetPosition(StrToInt(box->Text())); }

void TLister::Edit1Change(QObject *) { SetBarFromBox(Edit1, First); }
void TLister::Edit2Change(QObject *) { SetBarFromBox(Edit2, Second); }
void TLister::Edit3Change(QObject *) { SetBarFromBox(Edit3, Third); }
void TLister::Edit1Exit(QObject *) { PadChannelBoxes(); }
void TLister::Edit2Exit(QObject *) { PadChannelBoxes(); }
void TLister::Edit3Exit(QObject *) { PadChannelBoxes(); }
