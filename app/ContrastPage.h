#pragma once

#include "platform/core/Color.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

// The tools window's contrast page: the mixed colour as text on a second colour, by the
// accessibility guidelines' ratio and verdicts and by lightness contrast with its guidance,
// and the pair as seen with each colour-vision deficiency, with the contrast of what is seen.
class TContrastPage : public QWidget {
    Q_OBJECT
public:
    TContrastPage(std::function<platform::TColor()> faceColour, QWidget *parent);

    void Show(platform::TColor colour);
    // A colour taken from outside becomes a choice of the second colour.
    void AddTakenColour(platform::TColor colour);

private:
    struct TVisionRow {
        QLabel *Sample = nullptr;
        QLabel *Figures = nullptr;
    };

    QWidget *BuildContrast();
    QWidget *BuildVision();
    platform::TColor SecondColour() const;

    std::function<platform::TColor()> faceColour_;
    platform::TColor shown_ = platform::clBlack;
    QComboBox *against_ = nullptr;
    QLabel *ratio_ = nullptr;
    QLabel *verdicts_ = nullptr;
    QLabel *apca_ = nullptr;
    TVisionRow vision_[3];
};
