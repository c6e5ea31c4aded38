#include "controls/jvGradientBands.h"

#include "controls/jvGradientColours.h"

#include <QtGlobal>
#include <algorithm>
#include <initializer_list>

using namespace platform;

namespace controls {

namespace {

// Reals are cut toward zero.
int Trunc(double value) { return static_cast<int>(value); }

TPoint Point(double x, double y) { return TPoint(Trunc(x), Trunc(y)); }

// The ratio numerator / denominator cut toward zero, exactly. Band edges that are whole
// numbers in exact arithmetic can come out a hair short in reals and be cut one lower,
// leaving a row or column between two bands unpainted; the patterns whose steps are
// ratios of the size are computed this way.
int Cut(long long numerator, long long denominator) { return int(numerator / denominator); }

// Appends the pieces of one pattern, each coloured by its band index.
class TBandWriter {
public:
    TBandWriter(std::vector<TjvGradientBand> &out, const TjvGradientColours &colours, int bands, int steps)
        : out_(out), colours_(colours), bands_(bands), steps_(steps)
    {
    }

    int Bands() const { return bands_; }

    void Fill(int i, const TRect &box) { Figure(i, TjvBandKind::Fill, box); }

    void Figure(int i, TjvBandKind kind, const TRect &box, int cornerWidth = 0, int cornerHeight = 0)
    {
        TjvGradientBand &band = Append(i, kind);
        band.Box = box;
        band.CornerWidth = cornerWidth;
        band.CornerHeight = cornerHeight;
    }

    void Polygon(int i, std::initializer_list<TPoint> points)
    {
        Q_ASSERT(points.size() <= std::size_t(TjvGradientBand::maxPoints));
        TjvGradientBand &band = Append(i, TjvBandKind::Polygon);
        std::copy(points.begin(), points.end(), band.Points.begin());
        band.PointCount = int(points.size());
    }

private:
    TjvGradientBand &Append(int i, TjvBandKind kind)
    {
        TjvGradientBand &band = out_.emplace_back();
        band.Kind = kind;
        band.Index = i;
        band.Colour = colours_.Colour(i, steps_);
        return band;
    }

    std::vector<TjvGradientBand> &out_;
    const TjvGradientColours &colours_;
    int bands_;
    int steps_;
};

struct TBandRange {
    int Bands;
    int Steps;
};

constexpr int fullBands = 256;
constexpr int fullSteps = 255;
// The diagonals stop one step short of the end colour.
constexpr int diagonalBands = 255;

TBandRange Full(int, int) { return {fullBands, fullSteps}; }
TBandRange Diagonal(int, int) { return {diagonalBands, fullSteps}; }

// Half the size in steps, both edges included; nothing below two pixels.
TBandRange Centred(int size)
{
    const int middle = size / 2;
    return {middle > 0 ? middle + 1 : 0, middle};
}

// ---- stripes of the whole control, integer geometry

void Rows(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i)
        out.Fill(i, Rect(0, MulDiv(i, height, fullBands), width, MulDiv(i + 1, height, fullBands)));
}

void Columns(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i)
        out.Fill(i, Rect(MulDiv(i, width, fullBands), 0, MulDiv(i + 1, width, fullBands), height));
}

// Each column and then its mirror, given inverted; where the halves meet, the later band's
// mirror paints over.
void ColumnsToCentre(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i) {
        out.Fill(i, Rect(i, 0, i + 1, height));
        out.Fill(i, Rect(width - i, 0, width - i - 1, height));
    }
}

void RowsToCentre(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i) {
        out.Fill(i, Rect(0, i, width, i + 1));
        out.Fill(i, Rect(0, height - i, width, height - i - 1));
    }
}

// ---- nested boxes: the edges move by accumulated steps, starting a step inside a box
// one pixel larger than the control on the right and bottom

void NestedBoxes(TBandWriter &out, int width, int height, TjvBandKind kind)
{
    const double dx = width / 2.0 / 255;
    const double dy = height / 2.0 / 255;
    double left = 0;
    double right = width + 2;
    double top = 0;
    double bottom = height + 2;
    for (int i = 0; i < out.Bands(); ++i) {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
        out.Figure(i, kind, Rect(Trunc(left), Trunc(top), Trunc(right), Trunc(bottom)));
    }
}

void NestedRectangles(TBandWriter &out, int width, int height) { NestedBoxes(out, width, height, TjvBandKind::Fill); }
void NestedEllipses(TBandWriter &out, int width, int height) { NestedBoxes(out, width, height, TjvBandKind::Ellipse); }

// ---- diagonals: band i is the quadrilateral A(t0), A(t1), C(t1), C(t0) between two
// walks along the border from the corner of band 0

template <typename WalkA, typename WalkSecond, typename WalkC>
void DiagonalBands(TBandWriter &out, int width, int height, WalkA a, WalkSecond second, WalkC c)
{
    const double step = (width + height) / 255.0;
    for (int i = 0; i < out.Bands(); ++i) {
        const double t0 = i * step;
        const double t1 = (i + 1) * step;
        out.Polygon(i, {a(t0), second(t1), c(t1), c(t0)});
    }
}

void FromTopLeft(TBandWriter &out, int width, int height)
{
    const auto a = [=](double t) { return t < width ? Point(t, 0) : Point(width - 1, t - width); };
    const auto c = [=](double t) { return t < height ? Point(0, t) : Point(t - height, height - 1); };
    DiagonalBands(out, width, height, a, a, c);
}

void FromTopRight(TBandWriter &out, int width, int height)
{
    const auto a = [=](double t) {
        return t < height ? Point(width - 1, t) : Point((width - 1) - (t - height), height - 1);
    };
    // The second vertex stays on the line of the right edge, below the control if need be.
    const auto second = [=](double t) { return Point(width - 1, t); };
    const auto c = [=](double t) {
        const double x = (width - 1) - t;
        return x > 0 ? Point(x, 0) : Point(0, -x);
    };
    DiagonalBands(out, width, height, a, second, c);
}

void FromBottomRight(TBandWriter &out, int width, int height)
{
    const auto a = [=](double t) {
        const double y = (height - 1) - t;
        return y > 0 ? Point(width - 1, y) : Point(y + (width - 1), 0);
    };
    const auto c = [=](double t) {
        const double x = (width - 1) - t;
        return x > 0 ? Point(x, height - 1) : Point(0, x + (height - 1));
    };
    DiagonalBands(out, width, height, a, a, c);
}

void FromBottomLeft(TBandWriter &out, int width, int height)
{
    const auto a = [=](double t) {
        const double y = (height - 1) - t;
        return y > 0 ? Point(0, y) : Point(-y, 0);
    };
    const auto c = [=](double t) {
        return t < width ? Point(t, height - 1) : Point(width - 1, (height - 1) - (t - width));
    };
    DiagonalBands(out, width, height, a, a, c);
}

// ---- U shapes, open on one side; expressions run left to right before they are cut

void UOpenRight(TBandWriter &out, int width, int height)
{
    const double dx = width / 255.0;
    const double dy = height / 2.0 / 255;
    for (int i = 0; i < out.Bands(); ++i) {
        const double x = i;
        out.Polygon(i, {Point(width - 1, x * dy), Point(x * dx, x * dy), Point(x * dx, height - 1 - x * dy),
                        Point(width - 1, height - 1 - x * dy), Point(width - 1, height - 1 - x * dy - dy),
                        Point(dx + x * dx, height - 1 - x * dy - dy), Point(dx + x * dx, dy + x * dy),
                        Point(width - 1, dy + x * dy)});
    }
}

void UOpenLeft(TBandWriter &out, int width, int height)
{
    const double dx = width / 255.0;
    const double dy = height / 2.0 / 255;
    for (int i = 0; i < out.Bands(); ++i) {
        const double x = i;
        out.Polygon(i, {Point(0, x * dy), Point(width - 1 - x * dx, x * dy),
                        Point(width - 1 - x * dx, height - 1 - x * dy), Point(0, height - 1 - x * dy),
                        Point(0, height - 1 - x * dy - dy),
                        Point(width - 1 - x * dx - dx, height - 1 - x * dy - dy),
                        Point(width - 1 - x * dx - dx, dy + x * dy), Point(0, dy + x * dy)});
    }
}

void UOpenTop(TBandWriter &out, int width, int height)
{
    // dx = width / 2 / 255 and dy = height / 255, in 510ths and 255ths.
    const long long w = width;
    const long long h = height;
    for (int i = 0; i < out.Bands(); ++i) {
        const long long x = i;
        const int outerLeft = Cut(x * w, 510);
        const int innerLeft = Cut((x + 1) * w, 510);
        const int outerRight = Cut(510 * (w - 1) - x * w, 510);
        const int innerRight = Cut(510 * (w - 1) - (x + 1) * w, 510);
        const int outerBottom = Cut(255 * (h - 1) - x * h, 255);
        const int innerBottom = Cut(255 * (h - 1) - (x + 1) * h, 255);
        out.Polygon(i, {TPoint(outerLeft, 0), TPoint(outerLeft, outerBottom), TPoint(outerRight, outerBottom),
                        TPoint(outerRight, 0), TPoint(innerRight, 0), TPoint(innerRight, innerBottom),
                        TPoint(innerLeft, innerBottom), TPoint(innerLeft, 0)});
    }
}

void UOpenBottom(TBandWriter &out, int width, int height)
{
    const double dx = width / 2.0 / 255;
    const double dy = height / 255.0;
    for (int i = 0; i < out.Bands(); ++i) {
        const double x = i;
        out.Polygon(i, {Point(x * dx, height - 1), Point(x * dx, x * dy), Point(width - 1 - x * dx, x * dy),
                        Point(width - 1 - x * dx, height - 1), Point(width - 1 - x * dx - dx, height - 1),
                        Point(width - 1 - x * dx - dx, dy + x * dy), Point(dx + x * dx, dy + x * dy),
                        Point(dx + x * dx, height - 1)});
    }
}

// ---- nested round rectangles and ellipses

bool MixedRoundRect(int i)
{
    constexpr int lastRoundRect = 62;
    return i <= lastRoundRect;
}

// Runs of ten: round rectangles, then ellipses, and so on.
bool AlternateRoundRect(int i)
{
    constexpr int run = 10;
    return (i / run) % 2 == 0;
}

template <bool (*IsRoundRect)(int)>
void RoundRectsAndEllipses(TBandWriter &out, int width, int height)
{
    const double dx = width / 2.0 / 255;
    const double dy = height / 2.0 / 255;
    for (int i = 0; i < out.Bands(); ++i) {
        const TRect box = Rect(Trunc(i * dx), Trunc(i * dy), Trunc(width - i * dx), Trunc(height - 1 - i * dy));
        if (!IsRoundRect(i)) {
            out.Figure(i, TjvBandKind::Ellipse, box);
            continue;
        }
        // The outermost one has square corners.
        const int cornerWidth = i == 0 ? 0 : Trunc(width - 2 * i * dx) / 4;
        const int cornerHeight = i == 0 ? 0 : Trunc(height - 2 * i * dy) / 4;
        out.Figure(i, TjvBandKind::RoundRect, box, cornerWidth, cornerHeight);
    }
}

// ---- rectangles shrinking toward the centres of the quarters or halves

void Quarters(TBandWriter &out, int width, int height)
{
    const int halfWidth = width / 2 - 1;
    const int halfHeight = height / 2 - 1;
    for (int i = 0; i < out.Bands(); ++i) {
        const double f = i * (width / 4.0 / 255);
        const double l = i * (height / 4.0 / 255);
        const double g = (width / 2) + 1 - f;
        const double m = (height / 2) + 1 - l;
        const auto rectangle = [&](double x1, double y1, double x2, double y2) {
            out.Figure(i, TjvBandKind::Rectangle, Rect(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)));
        };
        rectangle(f, l, g, m);
        rectangle(f + halfWidth, l, width - 1 - f, m);
        rectangle(f, l + halfHeight, g, height - 1 - l);
        rectangle(f + halfWidth, l + halfHeight, width - 1 - f, height - 1 - l);
    }
}

void Halves(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i) {
        const double f = i * (width / 4.0 / 255);
        const double g = (width / 2) + 1 - f;
        const double h = i * (height / 2.0 / 255);
        const auto rectangle = [&](double x1, double y1, double x2, double y2) {
            out.Figure(i, TjvBandKind::Rectangle, Rect(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)));
        };
        rectangle(f, h, g, height - 1 - h);
        rectangle(f + (width / 2 - 1), h, width - 1 - f, height - 1 - h);
    }
}

// ---- L shapes closing in on a top corner

// The edges of L band i, with dx = width / 255 and dy = height / 255 in 255ths.
struct TLEdges {
    int Outer;       // i dx from the left
    int Inner;       // (i + 1) dx from the left
    int OuterBottom; // height - 1 - i dy
    int InnerBottom; // height - 1 - (i + 1) dy
};

TLEdges LEdges(int i, int width, int height)
{
    const long long x = i;
    const long long h = height;
    return {Cut(x * width, 255), Cut((x + 1) * width, 255), Cut(255 * (h - 1) - x * h, 255),
            Cut(255 * (h - 1) - (x + 1) * h, 255)};
}

void LToTopRight(TBandWriter &out, int width, int height)
{
    for (int i = 0; i < out.Bands(); ++i) {
        const TLEdges e = LEdges(i, width, height);
        out.Polygon(i, {TPoint(e.Outer, 0), TPoint(e.Outer, e.OuterBottom), TPoint(width - 1, e.OuterBottom),
                        TPoint(width - 1, e.InnerBottom), TPoint(e.Inner, e.InnerBottom), TPoint(e.Inner, 0)});
    }
}

void LToTopLeft(TBandWriter &out, int width, int height)
{
    // Measured from the right: width - 1 - i dx.
    const long long w = width;
    for (int i = 0; i < out.Bands(); ++i) {
        const TLEdges e = LEdges(i, width, height);
        const int outer = Cut(255 * (w - 1) - i * w, 255);
        const int inner = Cut(255 * (w - 1) - (i + 1) * w, 255);
        out.Polygon(i, {TPoint(outer, 0), TPoint(outer, e.OuterBottom), TPoint(0, e.OuterBottom),
                        TPoint(0, e.InnerBottom), TPoint(inner, e.InnerBottom), TPoint(inner, 0)});
    }
}

// ---- two halves running in opposite directions

void DownAndUp(TBandWriter &out, int width, int height)
{
    // f = height / 255 and g = i f, in 255ths.
    const long long h = height;
    for (int i = 0; i < out.Bands(); ++i) {
        out.Fill(i, Rect(0, Cut(i * h, 255), width / 2, Cut((i + 1) * h, 255)));
        out.Fill(i, Rect(width / 2, Cut(255 * (h - 1) - (i + 1) * h, 255), width - 1, Cut(255 * (h - 1) - i * h, 255)));
    }
}

void RightAndLeft(TBandWriter &out, int width, int height)
{
    const double f = width / 255.0;
    for (int i = 0; i < out.Bands(); ++i) {
        const double g = i * f;
        out.Fill(i, Rect(Trunc(g), 0, Trunc(f + g), height / 2));
        out.Fill(i, Rect(Trunc(width - 1 - g - f), height / 2, Trunc(width - 1 - g), height - 1));
    }
}

struct TPattern {
    bool SwapColours;
    bool ClearPen;
    // Pieces drawn per band index, so that the list is allocated once.
    int Pieces;
    TBandRange (*Range)(int width, int height);
    void (*Build)(TBandWriter &out, int width, int height);
};

TBandRange CentredColumns(int width, int) { return Centred(width); }
TBandRange CentredRows(int, int height) { return Centred(height); }

// In the order of TjvFillDirection.
constexpr std::array<TPattern, jvFillDirectionCount> patterns{{
    {false, false, 1, Full, Rows},                                     // jgdUp
    {true, false, 1, Full, Rows},                                      // jgdDown
    {false, false, 1, Full, Columns},                                  // jgdLeft
    {true, false, 1, Full, Columns},                                   // jgdRight
    {true, true, 1, Full, NestedRectangles},                           // jgdRectOut
    {false, true, 1, Full, NestedRectangles},                          // jgdRectIn
    {false, false, 2, CentredColumns, ColumnsToCentre},                // jgdHorizCenter
    {false, false, 2, CentredRows, RowsToCentre},                      // jgdVertCenter
    {true, true, 1, Full, NestedEllipses},                             // jgdCircOut
    {false, true, 1, Full, NestedEllipses},                            // jgdCircIn
    {false, true, 1, Diagonal, FromTopLeft},                           // jgdNWSE
    {false, true, 1, Diagonal, FromTopRight},                          // jgdNESW
    {false, true, 1, Diagonal, FromBottomRight},                       // jgdSENW
    {false, true, 1, Diagonal, FromBottomLeft},                        // jgdSWNE
    {false, true, 1, Full, UOpenRight},                                // jgdUright
    {false, true, 1, Full, UOpenLeft},                                 // jgdULeft
    {false, true, 1, Full, UOpenTop},                                  // jgdUUp
    {false, true, 1, Full, UOpenBottom},                               // jgdUDown
    {false, true, 1, Full, RoundRectsAndEllipses<MixedRoundRect>},     // jgdRCMix
    {false, true, 1, Full, RoundRectsAndEllipses<AlternateRoundRect>}, // jgdRCModulo
    {false, true, 4, Full, Quarters},                                  // jgdQuatro
    {false, true, 2, Full, Halves},                                    // jgdDuo
    {false, true, 1, Full, LToTopRight},                               // jgdLNE
    {false, true, 1, Full, LToTopLeft},                                // jgdLNW
    {false, true, 2, Full, DownAndUp},                                 // jgdUpDown
    {false, true, 2, Full, RightAndLeft},                              // jgdLeftRight
}};

} // namespace

TjvPatternRule PatternRule(TjvFillDirection direction, int width, int height)
{
    if (direction >= jvFillDirectionCount)
        return {};
    const TPattern &pattern = patterns[direction];
    const TBandRange range = pattern.Range(width, height);
    return {range.Bands, range.Steps, pattern.SwapColours, pattern.ClearPen};
}

std::vector<TjvGradientBand> GradientBands(TjvFillDirection direction, TColor brushColor, TColor gradientColor,
                                           int width, int height)
{
    std::vector<TjvGradientBand> bands;
    const TjvPatternRule rule = PatternRule(direction, width, height);
    if (rule.Bands == 0)
        return bands;
    const TjvGradientColours colours = rule.SwapColours ? TjvGradientColours(gradientColor, brushColor)
                                                        : TjvGradientColours(brushColor, gradientColor);
    const TPattern &pattern = patterns[direction];
    bands.reserve(std::size_t(rule.Bands) * std::size_t(pattern.Pieces));
    TBandWriter writer(bands, colours, rule.Bands, rule.Steps);
    pattern.Build(writer, width, height);
    return bands;
}

} // namespace controls
