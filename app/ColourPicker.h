#pragma once

#include "platform/core/Color.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

class QScreen;

// The colour of a square sample of `size` x `size` pixels centred on `point`, each channel the
// rounded mean; pixels outside the image are left out of the mean.
platform::TColor AverageSample(const QImage &image, QPoint point, int size);

// A still picture of the screen at one pixel a logical pixel, as the picker shows it.
QImage GrabScreen(QScreen *screen);

// A borderless window laid over an area of the screen that shows a still picture of it with a
// loupe at the pointer: nine times larger, a pixel grid, the sample square and the sampled
// colour. The mouse or the arrow keys (one pixel a press) choose the point; a click or Enter
// takes the colour, Escape or a right click cancels. Either way the window closes itself.
class TColourPicker : public QWidget {
    Q_OBJECT
public:
    // `pixels` holds the area at one pixel a logical pixel; `area` is its place on the screen.
    TColourPicker(const QImage &pixels, const QRect &area, int sampleSize, QWidget *owner);

    std::function<void(platform::TColor)> OnPicked;
    std::function<void()> OnCancelled;

    static constexpr int zoom = 9;
    static constexpr int loupePixels = 15;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void MoveTo(QPoint point);
    void Finish(bool take);
    QRect LoupeRect() const;

    QImage pixels_;
    int sampleSize_;
    QPoint point_;
    bool finished_ = false;
};
