#pragma once

#include <QPainter>

namespace platform {

// Sets a painter's composition mode for the scope and puts the previous one back at its end.
class TCompositionScope {
public:
    TCompositionScope(QPainter &painter, QPainter::CompositionMode mode)
        : painter_(painter), previous_(painter.compositionMode())
    {
        painter_.setCompositionMode(mode);
    }
    ~TCompositionScope() { painter_.setCompositionMode(previous_); }
    TCompositionScope(const TCompositionScope &) = delete;
    TCompositionScope &operator=(const TCompositionScope &) = delete;

private:
    QPainter &painter_;
    QPainter::CompositionMode previous_;
};

} // namespace platform
