/*
 * Lets the user choose a point on a still picture and averages the pixels around it. Mouse and
 * arrow keys both go through MoveTo, which keeps point_ inside the window; painting and the final
 * take call AverageSample with the same point, so the caption shows the colour that will be handed
 * over. Finish ends the picker once, by take or cancel, and closing then deletes it.
 */
#include "app/ColourPicker.h"

#include "platform/core/ColorModels.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

using namespace platform;

TColor AverageSample(const QImage &image, QPoint point, int size)
{
    // An odd size covers exactly that many pixels each way: 5 gives half 2, so columns x - 2 to x
    // + 2. A size of 3 at the corner (0, 0) finds four valid pixels and averages those.
    const int half = size / 2;
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = point.y() - half; y <= point.y() + half; ++y)
        for (int x = point.x() - half; x <= point.x() + half; ++x) {
            if (!image.valid(x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    // A sample wholly outside the image would otherwise divide by zero.
    if (count == 0)
        return clBlack;
    // Adding half the count rounds to nearest: a sum of 1004 over 9 pixels gives 1008 / 9 = 112,
    // where plain division would give 111.
    const auto mean = [count](long sum) { return int((sum + count / 2) / count); };
    return RGB(mean(red), mean(green), mean(blue));
}

QImage GrabScreen(QScreen *screen)
{
    // The grab holds device pixels. Scaling it to the logical size lets a widget position index
    // the image directly: at a ratio of 2, 3840 x 2160 becomes 1920 x 1080.
    return screen->grabWindow(0).toImage().scaled(screen->geometry().size());
}

TColourPicker::TColourPicker(const QImage &pixels, const QRect &area, int sampleSize, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint),
      pixels_(pixels.convertToFormat(QImage::Format_RGB32)), sampleSize_(sampleSize)
{
    setObjectName(QStringLiteral("ColourPicker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(QStringLiteral("Colour picker"));
    setCursor(Qt::CrossCursor);
    // Without tracking, moves would arrive only while a button is held and the loupe would stand
    // still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(area);
    point_ = QPoint(area.width() / 2, area.height() / 2);
}

void TColourPicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
    // A window that bypasses the window manager may not be given the focus, so it takes the keys
    // itself until Finish releases them.
    grabKeyboard();
    const QPoint inside = mapFromGlobal(QCursor::pos());
    if (rect().contains(inside))
        point_ = inside;
}

void TColourPicker::MoveTo(QPoint point)
{
    point_ = QPoint(std::clamp(point.x(), 0, width() - 1), std::clamp(point.y(), 0, height() - 1));
    update();
}

void TColourPicker::Finish(bool take)
{
    // Further input after the first take or cancel must not call a handler again.
    if (finished_)
        return;
    finished_ = true;
    releaseKeyboard();
    // The window goes before the handler runs, so what the handler shows is not hidden by it.
    const TColor colour = AverageSample(pixels_, point_, sampleSize_);
    hide();
    if (take && OnPicked)
        OnPicked(colour);
    if (!take && OnCancelled)
        OnCancelled();
    close();
}

void TColourPicker::mouseMoveEvent(QMouseEvent *event) { MoveTo(event->position().toPoint()); }

void TColourPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The click's own position counts, even if no move event came before it.
        MoveTo(event->position().toPoint());
        Finish(true);
    } else if (event->button() == Qt::RightButton) {
        Finish(false);
    }
}

void TColourPicker::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Finish(true); return;
    case Qt::Key_Escape: Finish(false); return;
    default: QWidget::keyPressEvent(event); return;
    }
    MoveTo(point_ + step);
    // The pointer follows the clamped point, so the next mouse move carries on from there instead
    // of jumping back.
    QCursor::setPos(mapToGlobal(point_));
}

// Beside the pointer, on whichever side leaves it whole on the window.
QRect TColourPicker::LoupeRect() const
{
    constexpr int gap = 24;
    constexpr int textHeight = 22;
    const int side = loupePixels * zoom;
    QRect loupe(point_ + QPoint(gap, gap), QSize(side, side + textHeight));
    // The loupe is 15 * 9 = 135 wide. In a window 800 wide with the point at 700 it would span 724
    // to 858, so it flips to end at 676.
    if (loupe.right() >= width())
        loupe.moveRight(point_.x() - gap);
    if (loupe.bottom() >= height())
        loupe.moveBottom(point_.y() - gap);
    // The picture area is lower than the loupe fits above or below the point; beside the point
    // it may lie at any height and still leave the point in view.
    loupe.moveTop(std::clamp(loupe.top(), 0, std::max(0, height() - loupe.height())));
    return loupe;
}

void TColourPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, pixels_);

    // The magnified pixels around the point, one grid cell each.
    const QRect loupe = LoupeRect();
    const int side = loupePixels * zoom;
    const int half = loupePixels / 2;
    const QRect magnified(loupe.topLeft(), QSize(side, side));
    // Near an edge part of the source square lies outside the picture; those cells stay black.
    painter.fillRect(magnified, Qt::black);
    painter.drawImage(magnified, pixels_, QRect(point_ - QPoint(half, half), QSize(loupePixels, loupePixels)));
    painter.setPen(QColor(0, 0, 0, 70));
    for (int i = 1; i < loupePixels; ++i) {
        painter.drawLine(magnified.left() + i * zoom, magnified.top(), magnified.left() + i * zoom, magnified.bottom());
        painter.drawLine(magnified.left(), magnified.top() + i * zoom, magnified.right(), magnified.top() + i * zoom);
    }

    // The square that is averaged, in white over black so it shows on any colour.
    const int sampleHalf = sampleSize_ / 2;
    // For a sample of 3 the square starts (7 - 1) * 9 = 54 in and is 27 wide, covering cells 6 to
    // 8 around the centre cell 7.
    const QRect sample(magnified.left() + (half - sampleHalf) * zoom, magnified.top() + (half - sampleHalf) * zoom,
                       sampleSize_ * zoom, sampleSize_ * zoom);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(sample);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(sample);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(magnified.adjusted(0, 0, -1, -1));

    // The colour that a take would give.
    const TColor colour = AverageSample(pixels_, point_, sampleSize_);
    const QRect caption(loupe.left(), magnified.bottom() + 1, side, loupe.height() - side);
    painter.fillRect(caption, ToQColor(colour));
    painter.setPen(RelativeLuminance(colour) > 0.18 ? Qt::black : Qt::white);
    painter.drawText(caption, Qt::AlignCenter, HexText(colour));
}
