#pragma once

#include "platform/core/Color.h"
#include "platform/system/Palette.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class TColourPage;
class TContrastPage;
class THarmoniesPage;

// The colour tools beside the main window, in three pages: the mixed colour in the notations
// other programs take, each with a copy button, and its nearest colour names; its contrast
// against a second colour by the accessibility guidelines and by lightness contrast, also as
// seen with the three colour-vision deficiencies; its harmonies. Below them picking from the
// screen and from the picture, and palette files. It keeps nothing once closed.
class TToolsWindow : public QWidget {
    Q_OBJECT
public:
    // What the window asks of the program it serves.
    struct TServices {
        std::function<platform::TColor()> MixedColour;
        std::function<platform::TColor()> FaceColour;
        std::function<void(int sampleSize)> PickFromScreen;
        std::function<void(int sampleSize)> PickFromPicture;
        std::function<void()> ExportPalette;
        std::function<void()> ImportPalette;
        // A swatch of the window taken as the mixed colour, as any colour that comes in.
        std::function<void(platform::TColor)> TakeColour;
        // Appended to the stored colours, as "&Add to List" would with no label chosen.
        std::function<void(platform::TColor)> StoreColour;
        // Appended to the colour labels.
        std::function<void(const QString &label)> AddLabel;
    };

    TToolsWindow(TServices services, QWidget *owner);

    // Shows the mixed colour anew (the owner calls it whenever a bar moves).
    void Refresh();
    // A colour taken from outside becomes a choice of the contrast's second colour.
    void AddTakenColour(platform::TColor colour);
    void SetStatus(const QString &text);
    // Why screen picking cannot work here, or an empty text when it can.
    void SetScreenPickProblem(const QString &problem);
    // The palette file format that the export command writes.
    platform::TPaletteFormat ExportFormat() const;

private:
    QWidget *BuildPicking();
    QWidget *BuildPalettes();
    void CopyColour(platform::TColor colour);

    TServices services_;
    TColourPage *colourPage_ = nullptr;
    TContrastPage *contrastPage_ = nullptr;
    THarmoniesPage *harmoniesPage_ = nullptr;
    QComboBox *sample_ = nullptr;
    QPushButton *pickScreen_ = nullptr;
    QComboBox *exportFormat_ = nullptr;
    QLabel *status_ = nullptr;
};
