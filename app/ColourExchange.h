#pragma once

#include "platform/core/Color.h"

#include <QByteArrayList>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QMimeData;
class QWidget;
class TToolsWindow;

// Colours to and from other programs: the copy and paste keys, a drag from the top panel and
// a drop anywhere on the window, the tools window (Ctrl+Shift+T) with its picking and palette files.
// A colour that comes in becomes the mixed colour; where it shows is the window's decision.
class TColourExchange : public QObject {
    Q_OBJECT
public:
    // The picture as the window shows it, and the place of its area on the screen.
    struct TShownPicture {
        QImage Pixels;
        QRect Area;
    };

    // What the exchange asks of the window it serves.
    struct TServices {
        // It takes the drops; the tools window and the pickers are its own.
        QWidget *Window = nullptr;
        // The top panel, and the widgets that lie over it: a left-button drag that starts on
        // the panel hands out the mixed colour.
        QWidget *Panel = nullptr;
        QList<QWidget *> OverPanel;
        std::function<platform::TColor()> MixedColour;
        std::function<platform::TColor()> FaceColour;
        // Makes a colour that came in the mixed colour; false when nothing of the window
        // previews it.
        std::function<bool(platform::TColor)> ShowColour;
        // An empty image when there is no picture.
        std::function<TShownPicture()> ShownPicture;
        std::function<QByteArrayList()> StoredEntries;
        std::function<void(const QByteArrayList &)> AppendStoredEntries;
        // A label in the list file's own text.
        std::function<void(const QByteArray &)> AppendLabel;
    };

    explicit TColourExchange(TServices services);

    // Ctrl+Shift+C: the mixed colour as "#RRGGBB" and as the toolkits' colour type.
    void CopyColour();
    // Ctrl+Shift+V: the colour on the clipboard, or why there is none.
    void PasteColour();
    // Ctrl+Shift+T: opens the tools window, or brings it to the front.
    TToolsWindow *OpenTools();
    // The window calls it whenever a bar moves.
    void MixedColourChanged();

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
    void StoreColour(platform::TColor colour);
    bool DragFromPanel(QWidget *part, QEvent *event);

    TServices services_;
    QWidget &window_;
    QPointer<TToolsWindow> tools_;
    QPoint pressedAt_;
    bool pressed_ = false;
};
