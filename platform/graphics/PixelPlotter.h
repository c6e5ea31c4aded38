#pragma once

#include "platform/graphics/GraphicsObjects.h"

#include <QPainter>
#include <QRect>
#include <QRgb>
#include <cstddef>

namespace platform {

// Puts single pixels of 1-pixel pens in a pen mode: straight into a plain image where
// nothing stands between the canvas and the pixels, else as runs of painter fills.
class TPixelPlotter {
public:
    TPixelPlotter(QPainter &painter, TPenMode mode);
    ~TPixelPlotter() { Flush(); }
    TPixelPlotter(const TPixelPlotter &) = delete;
    TPixelPlotter &operator=(const TPixelPlotter &) = delete;

    void Plot(int x, int y, QRgb colour);
    void Flush();

private:
    // Grows the current run by (x, y) when it lies next to it along the run's direction.
    bool Extends(int x, int y);

    QPainter &painter_;
    TPenMode mode_;
    QRgb *bits_ = nullptr;
    int stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    int dx_ = 0;
    int dy_ = 0;
    QRect run_;
    QRgb runColour_ = 0;
    int runLength_ = 0;
};

} // namespace platform
