/*
 * Draws a push button as a plain patch of colour that can be taken, copied, stored or dragged
 * away. SetColour keeps the colour, its spoken name and its tooltip in step. A click, the menu and
 * the copy key pass the colour to the handlers its owner sets, while a drag is started here
 * directly.
 */
#include "app/ColourSwatch.h"

#include "platform/core/ColorModels.h"
#include "platform/widgets/ColorMime.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>

using namespace platform;

TColourSwatch::TColourSwatch(const QString &caption, QWidget *parent) : QPushButton(parent), caption_(caption)
{
    setFixedSize(44, 32);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnTake)
            OnTake(colour_);
    });
    SetColour(clBlack);
}

void TColourSwatch::SetColour(TColor colour)
{
    // The converted value is what painting, the texts, the handlers and the drag all use.
    colour_ = ColorToRGB(colour);
    const QString hex = HexText(colour_);
    setAccessibleName(QStringLiteral("%1 %2").arg(caption_, hex));
    setToolTip(QStringLiteral("%1 %2: click to take it; right-click to copy or store it").arg(caption_, hex));
    update();
}

void TColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), ToQColor(colour_));
    if (hasFocus()) {
        // A ring of both black and white shows on any colour.
        painter.setPen(QPen(Qt::white, 1));
        // drawRect with a one-pixel pen reaches one pixel past the rectangle, so 4 off the far
        // sides matches 3 on the near ones.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void TColourSwatch::ShowMenu(QPoint at)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Take as the mixed colour"), this, [this] { OnTake(colour_); });
    menu.addAction(QStringLiteral("&Copy"), this, [this] { OnCopy(colour_); });
    menu.addAction(QStringLiteral("&Add to the stored colours"), this, [this] { OnStore(colour_); });
    menu.exec(at);
}

void TColourSwatch::contextMenuEvent(QContextMenuEvent *event) { ShowMenu(event->globalPos()); }

void TColourSwatch::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        OnCopy(colour_);
        return;
    }
    // Opens the menu without a mouse, at the centre of the swatch because there is no pointer
    // position to use.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowMenu(mapToGlobal(rect().center()));
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TColourSwatch::mousePressEvent(QMouseEvent *event)
{
    pressedAt_ = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

void TColourSwatch::mouseMoveEvent(QMouseEvent *event)
{
    // Until the left button has travelled the drag distance, the move belongs to the button and
    // can still end as a click.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    // A drag is no click: the button lets go before the drag begins.
    setDown(false);
    DragColor(colour_, this);
}
