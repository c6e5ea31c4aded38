// The window's layout: every control in the order of the stored layout, with its settings.
#include "app/HelpText.h"
#include "app/Lister.h"
#include "app/ListerAccessibility.h"

#include "controls/Adjustor.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/jvShape.h"
#include "controls/ktMBevel.h"
#include "platform/credits/ScrollingCredits.h"
#include "platform/sound/WaveList.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/Timer.h"
#include "platform/widgets/WidgetColors.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>

using namespace controls;
using namespace platform;

namespace {

// Takes the height as a positive number and stores it negated, so 21 becomes -21. By the Windows
// font convention a negative height measures the characters themselves rather than the whole line
// cell.
TFont MakeFont(const QString &name, int characterHeight, TFontStyles style, TColor colour)
{
    TFont font;
    font.SetName(name);
    font.SetHeight(-characterHeight);
    font.SetStyle(style);
    font.SetColor(colour);
    return font;
}

// Hints keep their line breaks; the tool tip wants plain line feeds.
QString HintText(const QString &hint)
{
    // A copy, because replace changes the string in place. "Show/Hide\r\nHelp" comes out as
    // "Show/Hide\nHelp".
    QString text = hint;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// For widgets that take a QFont. A QFont carries no colour, so the text colour has to be set
// separately.
void ApplyFont(QWidget &widget, const TFont &font)
{
    widget.setFont(font.ToQFont());
    SetTextColor(widget, font.Color());
}

// BuildLayout puts these into listcols as its first content, in this order.
const QByteArrayList builtInLabels = {
    "LIGHT RED",  "MID RED",   "DARK RED",     "LIGHT BLUE", "MID BLUE",    "DARK BLUE",  "LIGHT GREEN", "MID GREEN",
    "DARK GREEN", "LIGHT YELLOW", "MID YELLOW", "DARK YELLOW", "LIGHT GREY", "MID GREY", "DARK GRAY",
};

} // namespace

// A panel is a drawn shape, not a container. The controls that appear on it are its siblings with
// the window as parent, so their coordinates count from the window and moving a panel does not
// move them.
TShape *TLister::MakePanel(int left, int top, int width, int height)
{
    auto *panel = new TShape(this);
    panel->setGeometry(left, top, width, height);
    panel->SetShape(stRoundRect);
    panel->Brush().SetColor(clSilver);
    panel->Pen().SetWidth(3);
    panel->Pen().SetColor(clBlack);
    return panel;
}

// The caption may be empty, as for randshow, which gets its text from engineClick.
TLabel *TLister::MakeLabel(const QString &caption, QRect place, const TFont &font)
{
    auto *label = new TLabel(this);
    label->setGeometry(place);
    label->Font().Assign(font);
    label->SetCaption(caption);
    return label;
}

// The ampersand marks the access letter. The hint does double duty: MakeAccessible uses the tool
// tip as the button's accessible name, so a button without one would have no name to announce.
TSpeedButton *TLister::MakeSpeedButton(const QString &caption, QRect place, const QString &hint)
{
    auto *button = new TSpeedButton(this);
    button->setGeometry(place);
    button->SetCaption(caption);
    button->Font().Assign(MakeFont(QStringLiteral("Arial"), 21, fsBold, clBlack));
    button->setToolTip(HintText(hint));
    return button;
}

TScrollBar *TLister::MakeChannelBar(int top)
{
    auto *bar = new TScrollBar(Qt::Horizontal, this);
    bar->setGeometry(112, top, 465, 25);
    // One colour byte; MixedColour passes the position to RGB without clamping it.
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    // A page step of 1 makes a click in the trough move the bar by a single value too.
    bar->setPageStep(1);
    return bar;
}

TEdit *TLister::MakeChannelBox(int top)
{
    auto *box = new TEdit(this);
    box->setGeometry(584, top, 34, 27);
    ApplyFont(*box, MakeFont(QStringLiteral("Arial"), 16, fsBold, clBlack));
    // The user cannot type here; the numbers come from code, such as WriteBoxesFromBars and
    // Timer1Timer.
    box->setReadOnly(true);
    // Room for "255" or a padded "007".
    box->setMaxLength(3);
    SetBackgroundColor(*box, clWhite);
    return box;
}

TColorButton *TLister::MakeColorButton(const QString &caption, QRect place, const QString &hint)
{
    auto *button = new TColorButton(this);
    button->setGeometry(place);
    button->SetCaption(caption);
    button->setToolTip(HintText(hint));
    button->Font().Assign(MakeFont(QStringLiteral("Arial Black"), 15, {}, clBlack));
    button->SetColor(clSilver);
    button->SetBevelSize(6);
    button->SetFontStyle(fnNormal);
    button->SetStyle({bsCenter, bsStretch, bsShowFocus, bsSpeedKey, bsMultiLine});
    button->SetTabStop(true);
    // Stays last, after the properties it completes have been set.
    button->Loaded();
    return button;
}

// The list gets its shown text here but no items; BuildLayout adds those of listcols afterwards.
TComboBox *TLister::MakeList(QRect place, const QString &text, const QString &hint)
{
    auto *list = new TComboBox(this);
    list->setGeometry(place);
    ApplyFont(*list, MakeFont(QStringLiteral("Arial"), 17, fsBold, clBlack));
    list->setMaxVisibleItems(8);
    SetBackgroundColor(*list, clWhite);
    list->SetText(text);
    list->setToolTip(HintText(hint));
    return list;
}

TRadioButton *TLister::MakeRadioButton(const QString &caption, QRect place, const QString &hint)
{
    auto *radio = new TRadioButton(caption, this);
    radio->setGeometry(place);
    ApplyFont(*radio, MakeFont(QStringLiteral("Arial Black"), 19, {}, clBlack));
    radio->setToolTip(HintText(hint));
    // Starts with the window's colour; a button that should match something else is recoloured
    // after this call, as F1 is.
    SetBackgroundColor(*radio, color_);
    return radio;
}

// Creates the controls as children of the window. Qt stacks a later sibling above an earlier one,
// so the order of creation decides what covers what, and moving a block can hide a control.
// Positions are in window coordinates.
void TLister::BuildLayout()
{
    const TFont channelLetterFont = MakeFont(QStringLiteral("Verdana"), 19, fsBold, clBlack);

    // Comes before the radio buttons so that they lie on top of it.
    bottom = MakePanel(88, 504, 545, 49);
    shaper = new TjvShape(this);
    shaper->setGeometry(337, 40, 285, 33);
    shaper->Font().Assign(MakeFont(QStringLiteral("Times New Roman"), 19, fsBold, clNavy));
    shaper->SetShape(jstRoundRect);
    shaper->Brush().SetColor(clSilver);
    shaper->Brush().SetStyle(bsHorizontal);
    shaper->SetGradient(true);
    shaper->SetGradientColor(clYellow);
    shaper->SetFillDirection(jgdUp);
    shaper->Pen().SetWidth(3);
    shaper->SetCaptionX(0);
    shaper->SetCaptionY(0);
    shaper->SetCaptionCentered(true);
    shaper->SetCaptionAngle(0);
    shaper->SetByUser(true);
    Image1 = new TImage(this);
    Image1->setGeometry(100, 266, 516, 226);
    Image1->SetStretch(true);
    QFile stored(QStringLiteral(":/startup.jpg"));
    // If the resource cannot be opened, no picture is loaded here and the layout simply goes on.
    if (stored.open(QIODevice::ReadOnly))
        RunGuarded([&] { Image1->Picture().LoadFromData(stored.readAll(), QStringLiteral("jpg")); });
    // Frames the picture area: its corner at 95, 260 lies 5 pixels left of and 6 above that of
    // Image1 at 100, 266. Change one and the other has to follow.
    recbevel = new TktMultiBevel(this);
    recbevel->setGeometry(95, 260, 531, 241);
    recbevel->SetBevelInner(bstLowered);
    recbevel->SetBevelOuter(bstRaised);
    recbevel->SetBevelWidth(3);
    recbevel->SetBorderWidth(2);
    // The large frame around the controls. It ends at 12 + 561 = 573, and the Sound check box
    // starts just below it at 574.
    katie = new TktMultiBevel(this);
    katie->setGeometry(20, 12, 683, 561);
    katie->SetBevelInner(bstRaised);
    katie->SetBevelWidth(7);
    katie->SetBorderWidth(3);
    katie->SetColor(clSilver);
    katie->SetColorHighlight(clWhite);
    katie->SetColorShadow(clGray);
    show = MakePanel(88, 32, 545, 49);
    Label4 = MakeLabel(QStringLiteral("R"), {88, 84, 15, 23}, channelLetterFont);
    Label5 = MakeLabel(QStringLiteral("G"), {80, 1147, 15, 23},
                       MakeFont(QStringLiteral("Verdana"), 19, fsBold, clWindowText));
    Label6 = MakeLabel(QStringLiteral("B"), {88, 150, 14, 23}, channelLetterFont);
    // The letter for Second: its top of 118 goes with the bar at 120, between R at 84 and B at
    // 150.
    Label7 = MakeLabel(QStringLiteral("G"), {88, 118, 15, 23}, channelLetterFont);
    Deleter = MakeSpeedButton(QStringLiteral("&D"), {42, 179, 41, 41}, QStringLiteral("Delete all Items"));
    Helplott = MakeSpeedButton(QStringLiteral("&H"), {639, 35, 41, 41}, QStringLiteral("Show/Hide\r\nHelp"));
    Shape1 = new TShape(this);
    Shape1->setGeometry(100, 266, 518, 228);
    // Shape1 lies over Image1 at the same corner, so it starts without a fill that would cover the
    // picture.
    Shape1->Brush().SetStyle(bsClear);
    Shape1->Pen().SetWidth(2);
    shower = MakeLabel(QString(), {104, 512, 6, 26},
                       MakeFont(QStringLiteral("Times New Roman"), 24, fsBold, clWindowText));
    shower->SetColor(clBlack);
    shower->SetTransparent(true);
    // Hidden and empty for now, though TextcolClick already keeps its font colour in step with the
    // other texts.
    shower->hide();
    engine = MakeSpeedButton(QStringLiteral("&P"), {639, 179, 41, 41},
                             QStringLiteral("Start/Pause\r\nRandomized Colours"));
    Closeme = MakeSpeedButton(QStringLiteral("&X"), {42, 35, 41, 41}, QStringLiteral("Exit Program"));
    randshow = MakeLabel(QString(), {197, 44, 6, 24}, MakeFont(QStringLiteral("Arial"), 21, fsBold, clBlack));
    randshow->SetColor(clSilver);
    randshow->SetTransparent(true);
    huevane = new TGradLabel(this);
    huevane->setGeometry(96, 40, 305, 60);
    huevane->Font().Assign(MakeFont(QStringLiteral("Arial"), 27, fsBold, clYellow));
    huevane->SetCaption(QStringLiteral("Tintora 2.0"));
    huevane->SetBorder(false);
    // Black suits the yellow letters and follows the rule in TextcolClick, where only black
    // letters get another outline.
    huevane->SetBorderColor(clBlack);
    huevane->SetShadow(false);
    huevane->SetShadowColor(clBtnShadow);
    huevane->SetStarTColor(clMaroon);
    huevane->SetEndColor(clGreen);
    huevane->SetTxType(TyOutline);
    huevane->SetShadowDeep(3);
    // Occupies the picture area and is created after Image1 and Shape1, so it covers both when
    // ToggleHelp shows it.
    helper = new TScrollingCredits(this);
    helper->setGeometry(100, 268, 517, 225);
    helper->CreditsFont().Assign(MakeFont(QStringLiteral("Arial"), 16, fsBold, clBlack));
    helper->SetBackgroundColor(clBlack);
    helper->SetBorderColor(clBlack);
    helper->SetShowBorder(true);
    helper->SetAnimate(true);
    helper->SetInterval(65);
    helper->SetCredits(HelpText());
    helper->SetVisible(false);

    // The tops of bars, boxes and letters go together by channel: the bars at 88, 120 and 152 have
    // boxes at 86, 120 and 152.
    First = MakeChannelBar(88);
    Second = MakeChannelBar(120);
    Third = MakeChannelBar(152);
    Edit1 = MakeChannelBox(86);
    // The third box is made before the second, which matches their places in the tab order below.
    Edit3 = MakeChannelBox(152);
    Edit2 = MakeChannelBox(120);

    Button3 = new QPushButton(QStringLiteral("Button3"), this);
    // Lies wholly outside the window, its right edge at -400 + 75 = -325, yet it counts as visible
    // to Qt and can still take the focus.
    Button3->setGeometry(-400, 352, 75, 25);
    // Tab reaches it, a click does not.
    Button3->setFocusPolicy(Qt::TabFocus);

    addrgb = MakeColorButton(QStringLiteral("&Add to List"), {88, 182, 177, 35}, QStringLiteral("Store Colour in List"));
    Textcol = MakeColorButton(QStringLiteral("&Text Colour"), {266, 182, 184, 35}, QStringLiteral("Change Text Colour"));
    toggler = MakeColorButton(QStringLiteral("Toggle &Form"), {451, 182, 184, 35}, QStringLiteral("Display Colour"));
    showme = MakeList({94, 225, 245, 27}, QStringLiteral("Stored Colours"), QStringLiteral("Stored Colours\r\nList"));
    check = new QCheckBox(QStringLiteral("check"), this);
    check->setGeometry(0, 424, 97, 17);
    check->setChecked(true);
    // Being hidden, it is passed over by Tab even though the tab order lists it.
    check->hide();
    udder = new TAdjustor(this);
    udder->setGeometry(351, 224, 97, 28);
    udder->setToolTip(HintText(QStringLiteral("Colour Change\r\nInterval")));
    // The range before the position, as stored: each accepted value is announced, so the
    // caption shows the interval before start-up runs.
    udder->OnAdjust = Handler(&TLister::udderAdjust);
    udder->SetMaximum(30000);
    udder->SetMinimum(1000);
    // Five seconds, within the limits of 1000 to 30000 set above; both kinds of step move it by
    // one second.
    udder->SetPosition(5000);
    udder->SetSmallAdjustment(1000);
    udder->SetBigAdjustment(1000);
    udder->SetWantSpecial(false);

    F1 = MakeRadioButton(QStringLiteral("F&orm"), {104, 517, 113, 25},
                         QStringLiteral("Scroll Form Colour/\r\nDisplay Graphic\r\n"));
    // Matches the silver of the bottom panel instead of the window's colour given by
    // MakeRadioButton.
    SetBackgroundColor(*F1, clSilver);
    F2 = MakeRadioButton(QStringLiteral("&Rectangle"), {290, 516, 137, 25},
                         QStringLiteral("Scroll Rectangle\r\nColour"));
    graf = MakeRadioButton(QStringLiteral("&Graphic"), {518, 517, 105, 25}, QStringLiteral("Browse for Graphic"));
    // A new check box is unchecked, so PlaySoundCue stays silent until the user ticks it.
    Sound = new QCheckBox(QStringLiteral("&Sound"), this);
    Sound->setGeometry(312, 574, 97, 25);
    ApplyFont(*Sound, MakeFont(QStringLiteral("Arial Black"), 19, {}, clBlack));
    Sound->setToolTip(HintText(QStringLiteral("Confirmatory\r\nSounds")));
    listcols = MakeList({462, 225, 163, 27}, QStringLiteral("Colour Labels"), QStringLiteral("Add Label to\r\nColour"));
    listcols->SetItems(builtInLabels);

    mywave = new TWaveList(this);
    // The order fixes the numbers passed to PlaySoundCue: 0 for the Text Colour button, 1 for each
    // engine tick.
    for (const char *cue : {":/cue0.wav", ":/cue1.wav"}) {
        QFile wave(QString::fromLatin1(cue));
        // A cue that cannot be opened still adds an empty entry; skipping it would shift the index
        // of the next one.
        mywave->Add(wave.open(QIODevice::ReadOnly) ? wave.readAll() : QByteArray());
    }
    Timer1 = new TTimer(this);
    // Must start disabled, since engineClick only toggles the timer and takes the first click as a
    // start.
    Timer1->SetEnabled(false);
    // Holds for the first wait only; Timer1Timer then replaces it with the adjustor's value, 5000
    // as built.
    Timer1->SetInterval(3000);

    // Tab order as stored.
    QWidget *tabOrder[] = {First,   Second,  Third, Edit1, Edit3, Edit2, Button3, addrgb, Textcol,
                           toggler, showme,  check, udder, F1,    F2,    graf,  Sound,   listcols};
    // Links each control to the one before it, 17 links for 18 entries. The pairs have to be set
    // from front to back, because each call moves its second widget to just after the first.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Comes last because it reads tool tips and reaches into the bars, boxes and lists made above.
    // The popup menu is different: it is used only when its key is pressed, so it need not exist
    // yet.
    MakeAccessible(*this);
}
