/*
 * Implements the pen, brush and font values and turns a font into a QFont. A setter or Assign that
 * changes nothing returns early; otherwise it stores the values first and fires OnChange last, so
 * a handler reads the new state. ToQFont asks InstalledFamily for the family, so replacements must
 * be registered before the fonts that should use them are made.
 */
#include "platform/graphics/GraphicsObjects.h"

#include "platform/graphics/InstalledFaces.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace platform {

// ---- pen

void TPen::Changed() { Fire(OnChange); }

void TPen::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    Changed();
}

void TPen::SetWidth(int value)
{
    if (value == width_)
        return;
    width_ = value;
    Changed();
}

void TPen::SetStyle(TPenStyle value)
{
    if (value == style_)
        return;
    style_ = value;
    Changed();
}

void TPen::SetMode(TPenMode value)
{
    if (value == mode_)
        return;
    mode_ = value;
    Changed();
}

// Copies the values but not OnChange: each pen keeps its own handler. Writing the fields directly
// gives one notification for the whole change, where the setters could fire four.
void TPen::Assign(const TPen &other)
{
    if (*this == other)
        return;
    color_ = other.color_;
    width_ = other.width_;
    style_ = other.style_;
    mode_ = other.mode_;
    Changed();
}

// Handlers take no part in equality, so pens with different owners can be equal.
bool TPen::operator==(const TPen &other) const
{
    return color_ == other.color_ && width_ == other.width_ && style_ == other.style_ && mode_ == other.mode_;
}

// ---- brush

void TBrush::Changed() { Fire(OnChange); }

void TBrush::SetColor(TColor value)
{
    // A clear brush must get past this test even when the colour matches: its colour is white, and
    // SetColor(clWhite) still has to make it solid.
    if (value == color_ && style_ != bsClear)
        return;
    color_ = value;
    if (style_ == bsClear)
        style_ = bsSolid;
    Changed();
}

// A clear brush forgets its colour (it becomes white), as the platform's brush does.
void TBrush::SetStyle(TBrushStyle value)
{
    if (value == style_)
        return;
    style_ = value;
    if (style_ == bsClear)
        color_ = clWhite;
    Changed();
}

// The fields are copied directly because the setters affect each other: after SetStyle(bsClear), a
// call to SetColor would turn the brush solid again.
void TBrush::Assign(const TBrush &other)
{
    if (*this == other)
        return;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}

bool TBrush::operator==(const TBrush &other) const { return color_ == other.color_ && style_ == other.style_; }

// ---- font

void TFont::Changed() { Fire(OnChange); }

void TFont::SetName(const QString &value)
{
    if (value == name_)
        return;
    name_ = value;
    Changed();
}

void TFont::SetHeight(int value)
{
    if (value == height_)
        return;
    height_ = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value)
{
    if (value == style_)
        return;
    style_ = value;
    Changed();
}

void TFont::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    Changed();
}

void TFont::SetEscapement(int value)
{
    if (value == escapement_)
        return;
    escapement_ = value;
    Changed();
}

void TFont::Assign(const TFont &other)
{
    if (*this == other)
        return;
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    escapement_ = other.escapement_;
    Changed();
}

bool TFont::operator==(const TFont &other) const
{
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_
        && escapement_ == other.escapement_;
}

namespace {

// Faces without a free metric twin: fontconfig would give a regular weight of some
// other family, so name the substitute and its weight here.
struct FaceSubstitute {
    const char *name;
    const char *family;
    QFont::Weight weight;
};
// The weight here serves for both regular and bold text.
constexpr FaceSubstitute faceSubstitutes[] = {
    {"Arial Black", "Liberation Sans", QFont::Black},
};

} // namespace

// Colour and escapement have no place in the result, so code that draws with it has to apply them
// itself.
QFont TFont::ToQFont() const
{
    QFont font(InstalledFamily(name_));
    QFont::Weight boldWeight = QFont::Bold;
    QFont::Weight regularWeight = QFont::Normal;
    for (const FaceSubstitute &substitute : faceSubstitutes)
        if (name_.compare(QLatin1String(substitute.name), Qt::CaseInsensitive) == 0) {
            // The test uses the name as set, not the installed family, so a substitute listed here
            // overrides what InstalledFamily returned.
            font.setFamilies(QStringList{QString::fromLatin1(substitute.family)});
            // With both weights equal, fsBold makes no difference to a substituted face.
            boldWeight = regularWeight = substitute.weight;
        }
    font.setWeight(style_.testFlag(fsBold) ? boldWeight : regularWeight);
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // A height of 0 is drawn at 13 pixels, while a font whose height was never set has -11 and is
    // drawn at 11.
    const int height = height_ == 0 ? -13 : height_;
    if (height < 0) {
        font.setPixelSize(-height);
    } else {
        // A cell height includes the internal leading: scale the character height so
        // that ascent plus descent come to the cell height.
        font.setPixelSize(height);
        // The metrics depend on the size set just before, which is the trial size for the scaling
        // below.
        const QFontMetrics metrics(font);
        const int cell = metrics.ascent() + metrics.descent();
        // With a height of 20 and a measured cell of 24, the size becomes 20 * 20 / 24 = 16.7,
        // rounded to 17. The lower bound of 1 matters for tiny heights: 1 * 1 / 3 rounds to 0,
        // which is no valid pixel size. A cell of 0 would divide by zero, so the trial size then
        // stays.
        if (cell > 0)
            font.setPixelSize(std::max(1, int(std::lround(double(height) * height / cell))));
    }
    return font;
}

} // namespace platform
