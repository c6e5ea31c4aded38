// The appearance commands: the popup menu, the shared colour dialog and "Text Colour".
#include "app/Lister.h"

#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/WidgetColors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>

using namespace controls;
using namespace platform;

namespace {

// Reads the custom colour slots, which QColorDialog keeps as static state shared by every dialog
// in the process. The list holds one entry per slot, so an index in it is also the slot number
// that SetCustomColours writes back to.
QList<QColor> CustomColours()
{
    QList<QColor> colours;
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
        colours << QColorDialog::customColor(slot);
    return colours;
}

// Writes entry n to slot n. Given a full list from CustomColours, it overwrites all the slots,
// including one that was filled while the dialog was open.
void SetCustomColours(const QList<QColor> &colours)
{
    for (int slot = 0; slot < colours.size(); ++slot)
        QColorDialog::setCustomColor(slot, colours[slot]);
}

} // namespace

// Table order is menu order. The first entry matters beyond its looks: the keyboard popup in
// ListerAccessibility.cpp makes the first action the active one, so Return right after the Menu
// key runs "Clear List".
void TLister::BuildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char *, void (TLister::*)(QObject *)> items[] = {
        {"Clear List", &TLister::DeleterClick},
        {"Show/Hide Help", &TLister::Help1Click},
        {"Form Colour", &TLister::FormColour1Click},
        {"Title Text Colour", &TLister::TitleTextColour1Click},
        {"Top Panel Colour", &TLister::TopPanelColour1Click},
        {"Button Text Colour", &TLister::ButtonTextColour1Click},
        {"Button Colour", &TLister::ButtonColour1Click},
        {"Bottom Text Colour", &TLister::ChangeBottomText1Click},
        {"Bottom Panel Colour", &TLister::Bottom1Click},
        {"Panel Borders", &TLister::PanelBorders1Click},
        {"Rectangle Colour", &TLister::RectangleColour1Click},
        {"Form Bevel", &TLister::BevelColour1Click},
        {"Rect Bevel", &TLister::RectBevel1Click},
        {"Close Program", &TLister::Close1Click},
    };
    for (const auto &[caption, handler] : items) {
        QAction *action = PopupMenu1->addAction(QString::fromLatin1(caption));
        // The lambda keeps its own copy of the handler and passes the action as the sender
        // argument that the handlers take. The window is the context object, so the connection
        // ends with it.
        connect(action, &QAction::triggered, this, [this, handler = Handler(handler), action]() mutable {
            handler(action);
        });
    }
}

// The popup menu of the window, and of the picture, which hands the right click on to it.
void TLister::contextMenuEvent(QContextMenuEvent *event) { PopupMenu1->popup(event->globalPos()); }

// Returns true only for a confirmed choice, which is then in dialogColor_. The colour commands
// share that field, so the dialog opens on the last confirmed colour, whichever command it was
// chosen for.
bool TLister::ExecuteColorDialog()
{
    // Built on first use and then kept; the window owns it as its parent.
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    // Set before each run, because the reused dialog would otherwise still show a colour picked
    // and then cancelled.
    ColorDialog1->setCurrentColor(ToQColor(dialogColor_));
    // The toolkit keeps custom colours added in the dialog even when it is cancelled; they
    // stay only when the choice is confirmed.
    const QList<QColor> customColours = CustomColours();
    if (ColorDialog1->exec() != QDialog::Accepted || ColorDialog1->result() != QDialog::Accepted) {
        // Cancelling puts back the slots saved before exec and leaves dialogColor_ as it was.
        SetCustomColours(customColours);
        return false;
    }
    dialogColor_ = FromQColor(ColorDialog1->selectedColor());
    return true;
}

// Calls apply with the confirmed colour, and not at all after a cancel, so a command passes only
// the changes it wants made. The template's body is in this source file, so only code here can
// instantiate it.
template <typename Apply>
void TLister::RunColourCommand(Apply apply)
{
    if (ExecuteColorDialog())
        apply(dialogColor_);
}

void TLister::FormColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        SetColor(c);
        // The bevel has a colour of its own and would keep the old one if only the window's face
        // changed.
        katie->SetColor(c);
        SetBackgroundColor(*F2, show->Brush().Color());
        SetBackgroundColor(*graf, show->Brush().Color());
    });
}

void TLister::TitleTextColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) { huevane->Font().SetColor(c); });
}

void TLister::TopPanelColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) { show->Brush().SetColor(c); });
}

void TLister::ButtonTextColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        for (TColorButton *button : {addrgb, Textcol, toggler})
            button->Font().SetColor(c);
    });
}

void TLister::ButtonColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        for (TColorButton *button : {addrgb, Textcol, toggler})
            button->SetColor(c);
    });
}

void TLister::ChangeBottomText1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        for (TRadioButton *radio : {F1, F2, graf})
            SetTextColor(*radio, c);
    });
}

// The radio buttons lie on the bottom panel but paint their own background, so they have to follow
// its brush.
void TLister::Bottom1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        bottom->Brush().SetColor(c);
        SetRadioButtonColours(c);
    });
}

void TLister::PanelBorders1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        show->Pen().SetColor(c);
        bottom->Pen().SetColor(c);
    });
}

// The dialog runs in any mode, but the colour reaches Shape1 only while F2 is checked. Otherwise
// it is merely remembered in dialogColor_ for the next dialog.
void TLister::RectangleColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) {
        if (F2->Checked())
            Shape1->Brush().SetColor(c);
    });
}

void TLister::BevelColour1Click(QObject *)
{
    RunColourCommand([this](TColor c) { katie->SetColor(c); });
}

void TLister::RectBevel1Click(QObject *)
{
    RunColourCommand([this](TColor c) { recbevel->SetColor(c); });
}

// Recolours the window's texts in one go: the sound check box, channel letters, title, buttons,
// stored label and radio buttons. The cue plays before the dialog opens, so it is heard even if
// the choice is then cancelled.
void TLister::TextcolClick(QObject *)
{
    PlaySoundCue(0);
    if (!ExecuteColorDialog())
        return;
    const TColor c = dialogColor_;
    SetTextColor(*Sound, c);
    for (TLabel *label : {Label7, Label4, Label6})
        label->Font().SetColor(c);
    huevane->Font().SetColor(c);
    for (TColorButton *button : {addrgb, Textcol, toggler})
        button->Font().SetColor(c);
    shower->Font().SetColor(c);
    for (TRadioButton *radio : {F1, F2, graf})
        SetTextColor(*radio, c);
    // Black letters get an olive outline, so that the title stays readable.
    huevane->SetBorderColor(c == clBlack ? clOlive : clBlack);
}
