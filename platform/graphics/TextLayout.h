#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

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
