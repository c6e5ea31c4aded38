#pragma once

#include "platform/core/Rect.h"

#include <QByteArray>
#include <memory>

class QPainter;
class QRectF;

namespace platform {

class TCanvas;
struct TMetafileLayout;

// A metafile picture, 16-bit Windows or enhanced: its records are found once when it is
// loaded and played back into any rectangle. Copies share the records.
class TMetafile {
public:
    // Either format, told apart by its header; raises "Metafile is not valid" when the
    // data is neither or its header is damaged.
    static TMetafile FromData(const QByteArray &data);

    bool Enhanced() const;
    // In pixels: from the placeable header's bounding box and units per inch, or from the
    // enhanced header's frame and reference device.
    int Width() const;
    int Height() const;

    // The picture scaled to fill r.
    void StretchDraw(TCanvas &canvas, const TRect &r) const;
    void Play(QPainter &painter, const QRectF &target) const;

private:
    struct TContent;
    explicit TMetafile(std::shared_ptr<const TContent> content);
    std::shared_ptr<const TContent> content_;
};

} // namespace platform
