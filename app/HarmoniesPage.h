#pragma once

#include "platform/core/Color.h"

#include <QWidget>
#include <functional>
#include <vector>

class TColourSwatch;

// The tools window's harmonies page: the schemes of the mixed colour on the OKLCH hue circle,
// each colour a swatch that is taken, copied, dragged or stored.
class THarmoniesPage : public QWidget {
    Q_OBJECT
public:
    struct TServices {
        std::function<void(platform::TColor)> Take;
        std::function<void(platform::TColor)> Copy;
        std::function<void(platform::TColor)> Store;
    };

    THarmoniesPage(const TServices &services, QWidget *parent);

    void Show(platform::TColor colour);

private:
    // One row of swatches a harmony, in the order of the harmonies.
    std::vector<std::vector<TColourSwatch *>> swatches_;
};
