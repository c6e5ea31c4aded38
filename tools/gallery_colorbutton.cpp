// Renders the colour button in its main states to PNG files, for a look by eye:
//   QT_QPA_PLATFORM=offscreen gallery_colorbutton OUTPUT_FOLDER
// Each state goes to its own file; sheet.png shows them all side by side, enlarged.

#include "controls/ColorButton.h"
#include "tools/Gallery.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <vector>

using namespace controls;
using namespace platform;

namespace {

// Photographs one button per entry of States() and then joins the photographs into one sheet. For
// each entry SaveStates opens a fresh window with a focus holder and a button, gives the button
// the main window's look unless the entry opts out, and only then runs the entry's Set, so that
// Set can override any of it. The grabbed image is saved under the entry's name and kept for the
// sheet, where the shots stand one below the other in list order. Scale enlarges the shots on the
// sheet only; the single files keep their real size.
constexpr int Scale = 2;
constexpr int Gap = 6;

// The main window's buttons: 177 x 35, bevel 6, "Arial Black" of 15 pixels, the resting face.
void MainWindowLook(TColorButton &button)
{
    button.resize(177, 35);
    button.SetBevelSize(6);
    button.SetColor(clDefaultFace);
    button.Font().SetName(QStringLiteral("Arial Black"));
    button.Font().SetHeight(-15);
    button.Font().SetColor(clBlack);
    // Replaces the whole style set. Entries that need one flag more or less start from this set
    // through With or Without; those that pass a new list drop all of it.
    button.SetStyle({bsCenter, bsStretch, bsShowFocus, bsSpeedKey, bsMultiLine});
    button.SetCaption(QStringLiteral("&Add to List"));
    // Comes after all the properties above. Entries with BuiltInCode skip this function and so
    // never get the call.
    button.Loaded();
}

// A small picture of our own: four coloured quarters with a white cross.
TPicture &Emblem()
{
    // Built on the first call and shared by all later ones. Callers get a reference to the one
    // object, so a change made through it would show in every later use.
    static TPicture picture;
    if (picture.IsEmpty()) {
        // A new QImage holds undefined pixels; the four 12 x 8 quarters cover all of its 24 x 16.
        QImage image(24, 16, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 12, 8, QColor(200, 40, 40));
        painter.fillRect(12, 0, 12, 8, QColor(40, 160, 60));
        painter.fillRect(0, 8, 12, 8, QColor(40, 70, 200));
        painter.fillRect(12, 8, 12, 8, QColor(230, 200, 40));
        painter.fillRect(11, 0, 2, 16, Qt::white);
        painter.fillRect(0, 7, 24, 2, Qt::white);
        painter.end();
        picture.SetBitmap(image);
    }
    return picture;
}

// Name becomes the file name, and Set runs on a button that is already shown while the focus is
// elsewhere.
struct TState {
    const char *Name;
    std::function<void(TColorButton &)> Set;
    // A button as code makes it: system colours, default font and size.
    bool BuiltInCode = false;
};

const std::vector<TState> &States()
{
    static const std::vector<TState> states{
        {"up", [](TColorButton &) {}},
        {"down",
         [](TColorButton &b) {
             // The flag is added first because the main window's look does not include it.
             b.SetStyle(b.Style().With(bsMultiState));
             b.SetValue(true);
         }},
        {"focused", [](TColorButton &b) { b.setFocus(Qt::TabFocusReason); }},
        {"disabled", [](TColorButton &b) { b.setEnabled(false); }},
        {"raised_text", [](TColorButton &b) { b.SetFontStyle(fnRaised); }},
        {"lowered_text", [](TColorButton &b) { b.SetFontStyle(fnLowered); }},
        {"bevel_lowered", [](TColorButton &b) { b.SetBevelStyle(bbLowered); }},
        {"bevel_none_focused",
         [](TColorButton &b) {
             b.SetBevelStyle(bbNone);
             b.setFocus(Qt::TabFocusReason);
         }},
        {"no_speed_key", [](TColorButton &b) { b.SetStyle(b.Style().Without(bsSpeedKey)); }},
        {"wrapped",
         [](TColorButton &b) {
             // Narrowed from 177 to 110 pixels, so that the longer caption has to break into
             // lines.
             b.resize(110, 60);
             b.SetCaption(QStringLiteral("Store the &Colour in the List"));
         }},
        {"top_left_silver",
         [](TColorButton &b) {
             b.SetColor(clSilver);
             b.SetAlignment(alTopLeft);
             b.resize(120, 50);
         }},
        {"bottom_right_navy",
         [](TColorButton &b) {
             b.SetColor(clNavy);
             b.Font().SetColor(clWhite);
             b.SetAlignment(alBottomRight);
             b.resize(120, 50);
         }},
        {"picture_stretched", [](TColorButton &b) { b.SetPicture(Emblem()); }},
        {"picture_centred",
         [](TColorButton &b) {
             b.SetStyle(b.Style().Without(bsStretch));
             b.SetCaption({});
             b.SetPicture(Emblem());
         }},
        {"picture_left_caption_right",
         [](TColorButton &b) {
             // The new list drops bsCenter and bsStretch along with the rest, leaving the speed
             // key alone.
             b.SetStyle({bsSpeedKey});
             b.SetAlignment(alMiddleRight);
             b.SetCaption(QStringLiteral("&Graphic"));
             b.SetPicture(Emblem());
         }},
        {"picture_autosize",
         [](TColorButton &b) {
             b.SetStyle({bsAutoSize});
             b.SetCaption({});
             b.SetPicture(Emblem());
         }},
        {"built_in_code", [](TColorButton &b) { b.SetCaption(QStringLiteral("&Default")); }, true},
    };
    return states;
}

// Handling one event can post others, so the queue is run several times. The fixed count keeps a
// widget that posts events without end from hanging the program.
void SettleEvents()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

void SaveStates(const QString &folder)
{
    std::vector<std::pair<QString, QImage>> shots;
    for (const TState &state : States()) {
        QWidget window;
        window.resize(260, 100);
        // Holds the focus, which would otherwise go to the only tab stop.
        auto *focusHolder = new QLineEdit(&window);
        focusHolder->setGeometry(10, 80, 60, 16);
        auto *button = new TColorButton(&window);
        button->move(10, 10);
        if (!state.BuiltInCode)
            MainWindowLook(*button);
        window.show();
        window.activateWindow();
        SettleEvents();
        // Follows the activation, because a widget receives the focus only in an active window,
        // and precedes Set, so that the focused states can take the focus away from the holder.
        focusHolder->setFocus();
        state.Set(*button);
        SettleEvents();
        // The auto size step happens while painting, so paint twice.
        button->grab();
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString name = QString::fromLatin1(state.Name);
        gallery::SavePng(shot, folder, name);
        shots.emplace_back(name, shot);
    }

    // The widest shot sets the width, while the heights add up with a Gap after each. A 177 x 35
    // button takes 354 x 70 pixels at Scale 2, so it needs a sheet 366 wide and adds 76 to the
    // height.
    int sheetWidth = 0;
    int sheetHeight = Gap;
    for (const auto &[name, shot] : shots) {
        sheetWidth = std::max(sheetWidth, shot.width() * Scale + 2 * Gap);
        sheetHeight += shot.height() * Scale + Gap;
    }
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter painter(&sheet);
    // Advances by the same amounts that made up sheetHeight; change both together, or the last
    // shots are cut off.
    int y = Gap;
    for (const auto &[name, shot] : shots) {
        painter.drawImage(QRect(Gap, y, shot.width() * Scale, shot.height() * Scale), shot);
        y += shot.height() * Scale + Gap;
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    gallery::SavePng(sheet, folder, QStringLiteral("sheet"));
    std::printf("%zu states written to %s\n", shots.size(), qPrintable(folder));
}

} // namespace

int main(int argc, char **argv)
{
    return gallery::Run(argc, argv, SaveStates);
}
