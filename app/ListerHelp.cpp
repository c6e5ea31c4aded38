// The help panel, the sound cues and the window's keys.
#include "app/Lister.h"

#include "platform/credits/ScrollingCredits.h"
#include "platform/sound/WaveList.h"

#include <QCheckBox>

using namespace controls;
using namespace platform;

void TLister::PlaySoundCue(int index)
{
    if (Sound->isChecked())
        mywave->Play(index);
}

void TLister::ToggleHelp() { helper->SetVisible(!helper->Visible()); }

void TLister::HelplottClick(QObject *) { ToggleHelp(); }
void TLister::Help1Click(QObject *) { ToggleHelp(); }

// F1 with any modifier; the key still goes on to the focused control.
void TLister::FormKeyDown(QObject *, int &key, TShiftState)
{
    if (key == Qt::Key_F1)
        ToggleHelp();
}
