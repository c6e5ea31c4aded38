#pragma once

#include "platform/core/Color.h"
#include "platform/system/Palette.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// The colour tools beside the main window: the mixed colour in the notations other programs
// take, each with a copy button; its contrast against a second colour with the verdicts of the
// accessibility guidelines; picking from the screen and from the picture; palette files. It
// keeps nothing once closed.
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

    static constexpr int formatRows = 5;

private:
    QWidget *BuildNotations();
    QWidget *BuildContrast();
    QWidget *BuildPicking();
    QWidget *BuildPalettes();
    void CopyNotation(int row);
    platform::TColor SecondColour() const;

    TServices services_;
    QWidget *swatch_ = nullptr;
    QLabel *notations_[formatRows] = {};
    QComboBox *against_ = nullptr;
    QLabel *ratio_ = nullptr;
    QLabel *verdicts_ = nullptr;
    QComboBox *sample_ = nullptr;
    QPushButton *pickScreen_ = nullptr;
    QComboBox *exportFormat_ = nullptr;
    QLabel *status_ = nullptr;
};
