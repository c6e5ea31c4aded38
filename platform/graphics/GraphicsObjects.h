#pragma once

#include "platform/core/Color.h"
#include "platform/core/Events.h"

#include <QFlags>
#include <QString>

class QFont;

namespace platform {

// Pen, brush and font as the drawing layer and the controls use them. Each reports
// a change of any of its values through OnChange, so that an owner can repaint.

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmXor, pmNot, pmNotXor };

class TPen {
public:
    TColor Color() const { return color_; }
    int Width() const { return width_; }
    TPenStyle Style() const { return style_; }
    TPenMode Mode() const { return mode_; }
    void SetColor(TColor value);
    void SetWidth(int value);
    void SetStyle(TPenStyle value);
    void SetMode(TPenMode value);
    void Assign(const TPen &other);
    bool operator==(const TPen &other) const;

    std::function<void()> OnChange;

private:
    void Changed();
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    // Giving a clear brush a colour makes it solid; making it clear sets its colour to white.
    void SetColor(TColor value);
    void SetStyle(TBrushStyle value);
    void Assign(const TBrush &other);
    bool operator==(const TBrush &other) const;

    std::function<void()> OnChange;

private:
    void Changed();
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

class TFont {
public:
    QString Name() const { return name_; }
    // Negative: the character height in pixels; positive: the cell height (character plus
    // internal leading); 0: the default height.
    int Height() const { return height_; }
    TFontStyles Style() const { return style_; }
    TColor Color() const { return color_; }
    // In tenths of a degree, counter-clockwise; only text output honours it.
    int Escapement() const { return escapement_; }
    void SetName(const QString &value);
    void SetHeight(int value);
    void SetStyle(TFontStyles value);
    void SetColor(TColor value);
    void SetEscapement(int value);
    void Assign(const TFont &other);
    bool operator==(const TFont &other) const;

    // The face as Qt draws it, at pixel size, with the mapping of faces that the
    // system lacks (a heavy sans for "Arial Black").
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();
    QString name_ = QStringLiteral("Arial");
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int escapement_ = 0;
};

} // namespace platform
