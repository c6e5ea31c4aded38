// The stored colours and the colour labels.
#include "app/Lister.h"

#include "app/ListKeeper.h"
#include "app/StoredPalette.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/ktMBevel.h"

#include "platform/core/AnsiText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/core/IntConv.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/WidgetColors.h"

#include <QMessageBox>

using namespace controls;
using namespace platform;

void TLister::addrgbClick(QObject *)
{
    PlaySoundCue(0);
    if (Edit1->Text().size() < 3)
        return;
    QByteArray entry = StringToAnsi(Edit1->Text() + Edit2->Text() + Edit3->Text() + u' ');
    if (listcols->ItemIndex() >= 0)
        entry += listcols->Items().Item(listcols->ItemIndex());
    lists_->Append(TListKeeper::StoredColours, entry);
}

void TLister::ReadStoredEntry()
{
    const QString entry = showme->ItemIndex() >= 0 ? AnsiToString(showme->Items().Item(showme->ItemIndex())) : QString();
    recallRedText = entry.mid(0, 3);
    recallGreenText = entry.mid(3, 3);
    recallBlueText = entry.mid(6, 3);
    recallRed = StrToInt(recallRedText);
    recallGreen = StrToInt(recallGreenText);
    recallBlue = StrToInt(recallBlueText);
}

void TLister::showmeClick(QObject *)
{
    ReadStoredEntry();
    ShowRecalledColour();
}

// A colour handed over by another program takes the road of a recall, as an entry of its
// three channels would.
bool TLister::TakeColour(TColor colour)
{
    const TColor c = ColorToRGB(colour);
    if (!F1->Checked() && !F2->Checked()) {
        // Nothing previews it: the bars go to it as if dragged there, which changes nothing else.
        First->SetPosition(GetRValue(c));
        Second->SetPosition(GetGValue(c));
        Third->SetPosition(GetBValue(c));
        PadChannelBoxes();
        return false;
    }
    // With "F&orm" checked a take ends with the focus on the adjuster, as a recall does. A recall
    // starts from the stored list; a key or a drop may come while the red bar has the focus, and
    // leaving that bar puts the face back to rest. So the focus leaves it before the colour is
    // shown rather than after.
    if (F1->Checked())
        udder->setFocus();
    recallRed = GetRValue(c);
    recallGreen = GetGValue(c);
    recallBlue = GetBValue(c);
    recallRedText = ChannelText(recallRed);
    recallGreenText = ChannelText(recallGreen);
    recallBlueText = ChannelText(recallBlue);
    ShowRecalledColour();
    return true;
}

void TLister::ShowRecalledColour()
{
    const TColor recalled = RGB(recallRed, recallGreen, recallBlue);
    if (F1->Checked()) {
        Edit1->SetText(recallRedText);
        Edit2->SetText(recallGreenText);
        Edit3->SetText(recallBlueText);
        PadChannelBoxes();
        SetColor(recalled);
        katie->SetColor(Color());
        addrgb->SetColor(Color());
        Textcol->SetColor(Color());
        toggler->SetColor(Color());
        show->Brush().SetColor(Color());
        bottom->Brush().SetColor(Color());
        udder->setFocus();
        SetRadioButtonColours(Color());
    }
    if (F2->Checked()) {
        Shape1->Brush().SetColor(recalled);
        Edit1->SetText(recallRedText);
        Edit2->SetText(recallGreenText);
        Edit3->SetText(recallBlueText);
        PadChannelBoxes();
    }
}

// Only the Delete key deletes: arrows move through the list and letters type a new label.
void TLister::showmeKeyDown(QObject *, int &key, TShiftState)
{
    if (key == Qt::Key_Delete && showme->ItemIndex() >= 0)
        lists_->Delete(TListKeeper::StoredColours, showme->ItemIndex());
}

void TLister::listcolsKeyDown(QObject *, int &key, TShiftState)
{
    if (key == Qt::Key_Delete && listcols->ItemIndex() >= 0)
        lists_->Delete(TListKeeper::Labels, listcols->ItemIndex());
}

void TLister::DeleterClick(QObject *)
{
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Do You Wish to Delete all Items?"),
                        QMessageBox::Yes | QMessageBox::No, this);
    confirm.setObjectName(QStringLiteral("ConfirmBox"));
    confirm.setDefaultButton(QMessageBox::Yes);
    confirm.setEscapeButton(QMessageBox::No);
    if (confirm.exec() != QMessageBox::Yes || confirm.clickedButton() != confirm.button(QMessageBox::Yes))
        return;
    QMessageBox information(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("All Items Deleted."),
                            QMessageBox::Ok, this);
    information.setObjectName(QStringLiteral("InformationBox"));
    information.exec();
    lists_->Clear(TListKeeper::StoredColours);
    showme->SetText(QString());
}

void TLister::listcolsClick(QObject *) { Third->setFocus(); }

void TLister::listcolsDblClick(QObject *) { lists_->Append(TListKeeper::Labels, StringToAnsi(listcols->Text())); }

void TLister::listcolsKeyPress(QObject *, QChar &key)
{
    if (key >= u'a' && key <= u'z')
        key = key.toUpper();
}
