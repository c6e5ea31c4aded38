#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

// DrawText format flags.
constexpr unsigned DT_TOP = 0;
constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 1;
constexpr unsigned DT_RIGHT = 2;
constexpr unsigned DT_VCENTER = 4;
constexpr unsigned DT_BOTTOM = 8;
constexpr unsigned DT_WORDBREAK = 16;
constexpr unsigned DT_SINGLELINE = 32;
constexpr unsigned DT_NOCLIP = 256;
constexpr unsigned DT_CALCRECT = 1024;
constexpr unsigned DT_NOPREFIX = 2048;

// One line of laid-out text: what it shows and which of its characters are underlined
// (the letters after a single "&").
struct TTextLine {
    QString Text;
    QList<int> Underlined;
    bool operator==(const TTextLine &) const = default;
};

// The prefix rule: "&x" shows x underlined, "&&" shows "&", a last lone "&" goes.
TTextLine StripPrefixes(const QString &text);

// The letter that follows the last single "&" of a caption, or a null character.
QChar AcceleratorOf(const QString &caption);

// Splits text into the lines that DrawText shows for the DT_ flags: "&" prefixes unless
// DT_NOPREFIX; with DT_SINGLELINE one line; otherwise a line per CR LF, CR or LF and, with
// DT_WORDBREAK, greedy breaks between words so that a line fits `width` as `measure`
// counts it. The spaces at a break are dropped; a word wider than `width` keeps a line to
// itself. There is always at least one line.
std::vector<TTextLine> LayoutText(const QString &text, unsigned flags, int width,
                                  const std::function<int(const QString &)> &measure);

} // namespace platform
