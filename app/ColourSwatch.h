#pragma once

#include "platform/core/Color.h"

#include <QPoint>
#include <QPushButton>
#include <functional>

// A colour of the tools window that can be handed on: a click, Space or Enter takes it as the
// mixed colour; its menu (right click, the Menu key or Shift+F10) also copies it or adds it to
// the stored colours; Ctrl+C copies it; a drag hands it to another program. A screen reader
// hears its caption and colour.
class TColourSwatch : public QPushButton {
    Q_OBJECT
public:
    TColourSwatch(const QString &caption, QWidget *parent);

    void SetColour(platform::TColor colour);
    platform::TColor Colour() const { return colour_; }

    std::function<void(platform::TColor)> OnTake;
    std::function<void(platform::TColor)> OnCopy;
    std::function<void(platform::TColor)> OnStore;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void ShowMenu(QPoint at);

    QString caption_;
    platform::TColor colour_ = platform::clBlack;
    QPoint pressedAt_;
};
