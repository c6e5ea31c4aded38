#pragma once

#include "platform/graphics/Canvas.h"

namespace platform {

// Saves pen, brush, font, clip region, background mode and colour, and the pen position
// of a canvas, and puts them back when it goes out of scope.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas &canvas);
    ~TCanvasStateGuard();
    TCanvasStateGuard(const TCanvasStateGuard &) = delete;
    TCanvasStateGuard &operator=(const TCanvasStateGuard &) = delete;

private:
    TCanvas &canvas_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    std::optional<TRegion> clip_;
    TBkMode bkMode_;
    TColor bkColor_;
    TPoint penPos_;
};

} // namespace platform
