#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

#include "platform/core/Rect.h"

namespace platform {

class TCanvas;

enum class TGraphicKind { gkNone, gkBitmap, gkIcon, gkMetafile, gkJpeg };

// A container for at most one graphic: a bitmap, an icon, a metafile or a JPEG image.
// The kind comes from the file name's extension; every loader treats its input as hostile
// and raises platform::Error with the format's message when the data does not fit.
class TPicture {
public:
    // A vector graphic as the picture holds it: its own size and a way to play it back
    // into any rectangle. Shared, so that copying a picture does not copy the records.
    struct TMetafileDrawing {
        int Width = 0;
        int Height = 0;
        std::function<void(TCanvas &canvas, const TRect &r)> StretchDraw;
    };

    TPicture() = default;
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    // Chooses the format by the extension, in any case of letters; raises
    // "Cannot open file %s" when the file cannot be read.
    void LoadFromFile(const QString &fileName);
    // The same for bytes held in memory; `extension` without the dot ("jpg", "BMP", ...).
    void LoadFromData(const QByteArray &data, const QString &extension);
    // Holds a copy of the image as a bitmap (an empty image clears the picture).
    void SetBitmap(const QImage &image);
    // Copies the graphic of another picture; its OnChange stays with it.
    void Assign(const TPicture &source);
    void Clear();

    bool IsEmpty() const { return kind_ == TGraphicKind::gkNone; }
    TGraphicKind Kind() const { return kind_; }
    int Width() const;
    int Height() const;
    // The pixels of a raster graphic: RGB32 for bitmaps and JPEG images, ARGB32 with
    // transparency for icons; a null image for metafiles and for an empty picture.
    const QImage &Image() const { return image_; }

    // The graphic at its own size with its top-left corner at (x, y).
    void Draw(TCanvas &canvas, int x, int y) const;
    // The graphic scaled to fill r, pixel by pixel without smoothing.
    void StretchDraw(TCanvas &canvas, const TRect &r) const;

    // Fired after every change of the graphic, also when it is cleared.
    std::function<void()> OnChange;

private:
    void Set(TGraphicKind kind, QImage image, TMetafileDrawing metafile);

    TGraphicKind kind_ = TGraphicKind::gkNone;
    QImage image_;
    TMetafileDrawing metafile_;
};

} // namespace platform
