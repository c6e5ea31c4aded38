#pragma once

#include "platform/core/Color.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>

class QImage;
class QMimeData;
class QRect;
class QWidget;
class TLister;
class TToolsWindow;

// Colours to and from other programs: the copy and paste keys, a drag from the top panel and
// a drop anywhere on the window, the tools window (Ctrl+Shift+T) with its picking and palette files.
// A colour that comes in is shown as a recall shows a stored one.
class TColourExchange : public QObject {
    Q_OBJECT
public:
    explicit TColourExchange(TLister &lister);

    // Ctrl+Shift+C: the mixed colour as "#RRGGBB" and as the toolkits' colour type.
    void CopyColour();
    // Ctrl+Shift+V: the colour on the clipboard, or why there is none.
    void PasteColour();
    // Ctrl+Shift+T: opens the tools window, or brings it to the front.
    TToolsWindow *OpenTools();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Take(const QMimeData *mime, const QString &from);
    // Shows a colour that came in; `report` names it with %1 in the tools window's status.
    void Show(platform::TColor colour, const QString &report);
    void Report(const QString &text);
    void PickFromScreen(int sampleSize);
    void PickFromPicture(int sampleSize);
    void StartPicker(const QImage &pixels, const QRect &area, int sampleSize);
    void ExportPalette();
    void ImportPalette();
    std::array<QWidget *, 4> PanelParts() const;
    bool DragFromPanel(QWidget *part, QEvent *event);

    TLister &lister_;
    QPointer<TToolsWindow> tools_;
    QPoint pressedAt_;
    bool pressed_ = false;
};
