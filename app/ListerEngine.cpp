// The random colour engine.
#include "app/Lister.h"

#include "controls/Adjustor.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/system/SystemInfo.h"
#include "platform/system/Timer.h"

using namespace controls;
using namespace platform;

// For a position of 5000 this gives "Tintora 5000 MilliSeconds Interval".
QString TLister::IntervalCaption() const
{
    return QStringLiteral("Tintora %1 MilliSeconds Interval").arg(udder->Position());
}

// Starts or pauses the engine. Without F1 or F2 checked it returns before counting the click, so
// the count stays in step with the timer.
void TLister::engineClick(QObject *)
{
    if (!F1->Checked() && !F2->Checked())
        return;
    // The other modes are locked while colours run; the stopping branch below unlocks all three
    // again.
    if (F1->Checked()) {
        F2->setEnabled(false);
        graf->setEnabled(false);
    }
    if (F2->Checked()) {
        F1->setEnabled(false);
        graf->setEnabled(false);
        Image1->hide();
        Shape1->show();
    }
    ++engineClicks;
    Image1->show();
    Image1->SendToBack();
    // An odd count means running. This agrees with the timer because BuildLayout leaves it
    // disabled and each counted click toggles it once.
    if (engineClicks % 2 != 0) {
        randshow->SetCaption(QStringLiteral("  Random Colours Running "));
    } else {
        randshow->SetCaption(QStringLiteral("  Random Colours Stopped "));
        F1->setEnabled(true);
        F2->setEnabled(true);
        graf->setEnabled(true);
    }
    Timer1->SetEnabled(!Timer1->Enabled());
    Shape1->Brush().SetColor(MixedColour());
}

void TLister::Timer1Timer(QObject *)
{
    random_.SetSeed((ProcessId() | (random_.Seed() << 8)) ^ TickCount());
    // Read again at each tick, so a new setting of the adjustor takes effect without restarting
    // the engine.
    Timer1->SetInterval(udder->Position());
    const auto red = int(random_.Below(255));
    const auto green = int(random_.Below(255));
    const auto blue = int(random_.Below(255));
    Shape1->Brush().SetColor(RGB(red, green, blue));
    // The outline takes the window's face colour.
    Shape1->Pen().SetColor(Color());
    Edit1->SetText(QString::number(red));
    Edit2->SetText(QString::number(green));
    Edit3->SetText(QString::number(blue));
    // The boxes were just written without zeros; this turns a 7 into "007".
    PadChannelBoxes();
    PlaySoundCue(1);
}

void TLister::udderAdjust(QObject *, int) { setWindowTitle(IntervalCaption()); }
