/*
 * Turns ellipses, rounded rectangles, pies, arcs and chords into sorted lists of pixel runs, and
 * unites, subtracts and outlines such lists. EllipseSpans is the base: it traces the outline into
 * per-row extents, and the pie, arc and chord functions filter the resulting runs through
 * KeepPixels, testing pixel middles against a TWedge or a chord. No state is shared between calls;
 * results travel through out parameters, whose old contents are dropped. The list operations walk
 * their inputs in step and so rely on the row-then-column order.
 */
#include "platform/graphics/Raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Row extents collected from outline points, one entry per row of the box.
class TRowExtents {
public:
    // An untouched row keeps left above right, and Emit skips it by that.
    TRowExtents(int top, int rows) : top_(top), left_(std::size_t(rows), INT_MAX), right_(std::size_t(rows), INT_MIN) {}

    void Add(int x, int y)
    {
        const std::size_t row = std::size_t(y - top_);
        // A row above the box wraps to a huge unsigned number, so one test drops points beyond
        // either end.
        if (row >= left_.size())
            return;
        left_[row] = std::min(left_[row], x);
        right_[row] = std::max(right_[row], x);
    }

    void Emit(TSpans &out) const
    {
        out.clear();
        for (std::size_t row = 0; row < left_.size(); ++row)
            if (left_[row] <= right_[row])
                out.push_back({top_ + int(row), left_[row], right_[row] + 1});
    }

private:
    int top_;
    std::vector<int> left_;
    std::vector<int> right_;
};

// The integer ellipse of an inclusive pixel box (midpoint error stepping over both
// quadrant pairs at once, which keeps even sizes symmetric and the tips on the box).
void TraceEllipse(long long x0, long long y0, long long x1, long long y1, TRowExtents &rows)
{
    // The products need 64 bits: for a box 20001 wide, 8 * a * a is already 3,200,000,000.
    long long a = x1 - x0;
    const long long b = y1 - y0;
    long long b1 = b & 1;
    long long dx = 4 * (1 - a) * b * b;
    long long dy = 4 * (b1 + 1) * a * a;
    long long error = dx + dy + b1 * a * a;
    // The walk starts at the middle, where the ellipse is widest, and moves outward. An even
    // height has two middle rows: for rows 0 to 3, y0 is 2 and y1 is 1. With an odd height both
    // are the same row.
    y0 += (b + 1) / 2;
    y1 = y0 - b1;
    a *= 8 * a;
    b1 = 8 * b * b;
    do {
        rows.Add(int(x1), int(y0));
        rows.Add(int(x0), int(y0));
        rows.Add(int(x0), int(y1));
        rows.Add(int(x1), int(y1));
        const long long twice = 2 * error;
        if (twice <= dy) {
            ++y0;
            --y1;
            dy += a;
            error += dy;
        }
        if (twice >= dx || 2 * error > dy) {
            ++x0;
            --x1;
            dx += b1;
            error += dx;
        }
    } while (x0 <= x1);
    // Flat ellipses stop early: finish their tips.
    while (y0 - y1 <= b) {
        // The last step moved x0 and x1 past each other, so each is taken back by one. A box one
        // pixel wide leaves the loop above after one pass and gets its remaining rows here.
        rows.Add(int(x0 - 1), int(y0));
        rows.Add(int(x1 + 1), int(y0++));
        rows.Add(int(x0 - 1), int(y1));
        rows.Add(int(x1 + 1), int(y1--));
    }
}

// The columns in both sorted span lists of row y, appended to out.
void IntersectRow(const TSpan *a, const TSpan *aEnd, const TSpan *b, const TSpan *bEnd, int y, TSpans &out)
{
    while (a != aEnd && b != bEnd) {
        const int left = std::max(a->Left, b->Left);
        const int right = std::min(a->Right, b->Right);
        if (left < right)
            out.push_back({y, left, right});
        if (a->Right < b->Right)
            ++a;
        else
            ++b;
    }
}

} // namespace

void EllipseSpans(const TRect &box, TSpans &out)
{
    out.clear();
    if (box.IsEmpty())
        return;
    TRowExtents rows(box.Top, box.Height());
    // The trace takes inclusive corners. It reaches each row of the box, so the result can be
    // indexed by row, as RoundRectSpans does.
    TraceEllipse(box.Left, box.Top, box.Right - 1, box.Bottom - 1, rows);
    rows.Emit(out);
}

void RoundRectSpans(const TRect &box, int cornerWidth, int cornerHeight, TSpans &out)
{
    out.clear();
    if (box.IsEmpty())
        return;
    const int cw = std::min(cornerWidth, box.Width());
    const int ch = std::min(cornerHeight, box.Height());
    if (cw < 2 || ch < 2) {
        for (int y = box.Top; y < box.Bottom; ++y)
            out.push_back({y, box.Left, box.Right});
        return;
    }
    TSpans corner;
    EllipseSpans(Rect(0, 0, cw, ch), corner);
    // In a box 10 wide and 8 high with 4 x 4 corners, the corner ellipse's rows start at columns
    // 1, 0, 0, 1, so the first and last rows lose one pixel at each end and the others are full.
    // Symmetry lets the left indent serve the right side.
    const int half = ch / 2;
    for (int y = box.Top; y < box.Bottom; ++y) {
        const int fromTop = y - box.Top;
        const int fromBottom = box.Bottom - 1 - y;
        int indent = 0;
        if (fromTop < half)
            indent = corner[std::size_t(fromTop)].Left;
        else if (fromBottom < half)
            indent = corner[std::size_t(ch - 1 - fromBottom)].Left;
        out.push_back({y, box.Left + indent, box.Right - indent});
    }
}

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double tolerance = 1e-9;

// The difference of two atan2 results needs at most one added turn: from 170 to -170 degrees it is
// -340, which becomes 20.
double Turn(double angle) { return angle < 0 ? angle + fullTurn : angle; }

// The pixels of `figure` for which keep(x, y) holds.
template <typename Keep>
void KeepPixels(const TSpans &figure, Keep &&keep, TSpans &out)
{
    // figure is read after this, so out must be a different list.
    out.clear();
    for (const TSpan &span : figure) {
        int runStart = INT_MIN;
        // The extra column past the span counts as outside and closes a run that reaches the right
        // edge.
        for (int x = span.Left; x <= span.Right; ++x) {
            const bool inside = x < span.Right && keep(x, span.Y);
            if (inside && runStart == INT_MIN)
                runStart = x;
            if (!inside && runStart != INT_MIN) {
                out.push_back({span.Y, runStart, x});
                runStart = INT_MIN;
            }
        }
    }
}

} // namespace

TWedge::TWedge(const TRect &box, TPoint start, TPoint end)
    : centre_((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0)
{
    from_ = AngleOf(start.x(), start.y());
    sweep_ = Turn(AngleOf(end.x(), end.y()) - from_);
    if (sweep_ == 0) {
        whole_ = true;
        sweep_ = fullTurn;
    }
}

double TWedge::AngleOf(double x, double y) const { return std::atan2(-(y - centre_.y()), x - centre_.x()); }

bool TWedge::Contains(int x, int y) const
{
    if (whole_)
        return true;
    const double px = x + 0.5;
    const double py = y + 0.5;
    // A middle on the centre has no direction of its own, so it belongs to any wedge. This needs
    // an odd width and an odd height.
    const bool atCentre = std::abs(px - centre_.x()) < tolerance && std::abs(py - centre_.y()) < tolerance;
    return atCentre || Turn(AngleOf(px, py) - from_) <= sweep_ + tolerance;
}

QPointF TWedge::Towards(double angle, double a, double b) const
{
    // The ellipse is a circle stretched by a and b: the ray's angle on that circle.
    const double t = std::atan2(std::sin(angle) * a, std::cos(angle) * b);
    // With a = 4, b = 2 and 45 degrees, t is about 63.4 degrees and the point lies 1.79 right of
    // and 1.79 above the centre, still on the ray.
    return {centre_.x() + a * std::cos(t), centre_.y() - b * std::sin(t)};
}

void PieSpans(const TRect &box, TPoint start, TPoint end, TSpans &out)
{
    TSpans ellipse;
    EllipseSpans(box, ellipse);
    const TWedge wedge(box, start, end);
    if (wedge.Whole()) {
        out = std::move(ellipse);
        return;
    }
    KeepPixels(ellipse, [&wedge](int x, int y) { return wedge.Contains(x, y); }, out);
}

void CoincidentRadialSpans(const TRect &box, TPoint start, TPoint end, TSpans &out)
{
    out.clear();
    const TWedge wedge(box, start, end);
    if (!wedge.Whole() || box.IsEmpty())
        return;
    // Pixel x covers x .. x + 1: the pixel under a point is the one whose centre is nearest.
    const auto pixel = [](QPointF p) { return TPoint(int(std::lround(p.x() - 0.5)), int(std::lround(p.y() - 0.5))); };
    // These half axes end on the middle of the border pixel: in a box from 0 to 10 a ray to the
    // right ends at 9.5, column 9. Half the full width would end at 10 and round to column 10,
    // outside the box.
    const QPointF rim = wedge.Towards(wedge.From(), (box.Width() - 1) / 2.0, (box.Height() - 1) / 2.0);
    std::vector<TPoint> line;
    const TPoint to = pixel(rim);
    ForEachLinePixel(pixel(wedge.Centre()), to, [&line](int x, int y) { line.emplace_back(x, y); });
    line.push_back(to);
    // The line may run up or left, but UniteSpans needs sorted input. Uniting with an empty list
    // joins neighbouring pixels of a row.
    std::sort(line.begin(), line.end(),
              [](TPoint a, TPoint b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); });
    TSpans pixels;
    for (const TPoint &p : line)
        pixels.push_back({p.y(), p.x(), p.x() + 1});
    UniteSpans(pixels, {}, out);
}

void ArcSpans(const TRect &box, TPoint start, TPoint end, TSpans &out)
{
    TSpans ellipse, outline, inside;
    EllipseSpans(box, ellipse);
    // The outline is taken before the wedge cuts the ellipse, so the cut edges do not become part
    // of it.
    SplitOutline(ellipse, outline, inside);
    const TWedge wedge(box, start, end);
    KeepPixels(outline, [&wedge](int x, int y) { return wedge.Contains(x, y); }, out);
}

void ChordSpans(const TRect &box, TPoint start, TPoint end, TSpans &out)
{
    TSpans ellipse;
    EllipseSpans(box, ellipse);
    const TWedge wedge(box, start, end);
    if (wedge.Whole()) {
        out = std::move(ellipse);
        return;
    }
    const double a = box.Width() / 2.0;
    const double b = box.Height() / 2.0;
    const QPointF from = wedge.Towards(wedge.From(), a, b);
    const QPointF to = wedge.Towards(wedge.From() + wedge.Sweep(), a, b);
    const QPointF chord = to - from;
    const auto side = [&](QPointF p) { return chord.x() * (p.y() - from.y()) - chord.y() * (p.x() - from.x()); };
    // The arc's middle tells which side of the chord is kept.
    const double arcSide = side(wedge.Towards(wedge.From() + wedge.Sweep() / 2, a, b)) < 0 ? -1.0 : 1.0;
    // side is a cross product, zero on the chord; arcSide makes the kept side positive, and the
    // tolerance keeps middles on the chord itself. In a 10 x 10 box at the origin with the arc
    // from (10, 5) to (5, 0), pixel (7, 2) gives 0 and stays, while (5, 5) gives -25 and goes.
    KeepPixels(ellipse, [&](int x, int y) { return side(QPointF(x + 0.5, y + 0.5)) * arcSide >= -tolerance; }, out);
}

void UniteSpans(const TSpans &a, const TSpans &b, TSpans &out)
{
    // Both inputs are read after this, so out must be neither of them.
    out.clear();
    TSpans merged(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), merged.begin(),
               [](const TSpan &l, const TSpan &r) { return l.Y < r.Y || (l.Y == r.Y && l.Left < r.Left); });
    for (const TSpan &span : merged) {
        // Touching spans join too: 2..5 and 5..8 become 2..8. The larger end wins because a later
        // span can lie inside an earlier one.
        if (!out.empty() && out.back().Y == span.Y && span.Left <= out.back().Right)
            out.back().Right = std::max(out.back().Right, span.Right);
        else
            out.push_back(span);
    }
}

void SubtractSpans(const TSpans &from, const TSpans &cut, TSpans &out)
{
    out.clear();
    auto c = cut.begin();
    for (const TSpan &span : from) {
        // Cuts that end before this span cannot touch later ones, so c never goes back. The inner
        // loop has its own iterator because one cut can reach over several spans.
        while (c != cut.end() && (c->Y < span.Y || (c->Y == span.Y && c->Right <= span.Left)))
            ++c;
        int x = span.Left;
        for (auto k = c; k != cut.end() && k->Y == span.Y && k->Left < span.Right; ++k) {
            if (k->Left > x)
                out.push_back({span.Y, x, k->Left});
            x = std::max(x, k->Right);
        }
        if (x < span.Right)
            out.push_back({span.Y, x, span.Right});
    }
}

void SplitOutline(const TSpans &figure, TSpans &outline, TSpans &inside)
{
    outline.clear();
    inside.clear();
    // Row boundaries within `figure`.
    std::vector<std::size_t> rowStart;
    std::vector<int> rowY;
    for (std::size_t i = 0; i < figure.size(); ++i)
        if (i == 0 || figure[i].Y != figure[i - 1].Y) {
            rowStart.push_back(i);
            rowY.push_back(figure[i].Y);
        }
    rowStart.push_back(figure.size());

    TSpans eroded;
    TSpans withAbove;
    TSpans interior;
    const TSpan *data = figure.data();
    for (std::size_t row = 0; row + 1 < rowStart.size(); ++row) {
        const int y = rowY[row];
        const TSpan *begin = data + rowStart[row];
        const TSpan *end = data + rowStart[row + 1];
        interior.clear();
        // A gap between rows counts as outside, which makes the rows beside it outline throughout.
        const bool hasAbove = row > 0 && rowY[row - 1] == y - 1;
        const bool hasBelow = row + 2 < rowStart.size() && rowY[row + 1] == y + 1;
        if (hasAbove && hasBelow) {
            eroded.clear();
            // The row shrunk by one column at each end, then cut with the rows above and below,
            // leaves the pixels with four neighbours inside. Touching spans of a row must already
            // be joined, or their seam would count as an edge.
            for (const TSpan *s = begin; s != end; ++s)
                if (s->Right - s->Left > 2)
                    eroded.push_back({y, s->Left + 1, s->Right - 1});
            withAbove.clear();
            IntersectRow(eroded.data(), eroded.data() + eroded.size(), data + rowStart[row - 1], begin, y, withAbove);
            IntersectRow(withAbove.data(), withAbove.data() + withAbove.size(), end, data + rowStart[row + 2], y,
                         interior);
        }
        // outline = row minus interior; interior spans lie inside the row's spans.
        std::size_t k = 0;
        for (const TSpan *s = begin; s != end; ++s) {
            int x = s->Left;
            // An interior span that ends beyond s belongs to a later span of the row, so k waits
            // for it.
            while (k < interior.size() && interior[k].Right <= s->Right) {
                if (interior[k].Left > x)
                    outline.push_back({y, x, interior[k].Left});
                inside.push_back(interior[k]);
                x = interior[k].Right;
                ++k;
            }
            if (x < s->Right)
                outline.push_back({y, x, s->Right});
        }
    }
}

} // namespace platform
