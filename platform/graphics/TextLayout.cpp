/*
 * Turns a caption or longer text into the lines to be drawn, with the positions of underlined
 * letters. LayoutText strips the "&" prefixes first, then splits at line ends and, if asked,
 * between words, so widths are measured on the text as shown. Slice carries the underline
 * positions over into each piece.
 */
#include "platform/graphics/TextLayout.h"

namespace platform {

TTextLine StripPrefixes(const QString &text)
{
    TTextLine line;
    line.Text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            line.Text += text[i];
            continue;
        }
        // Steps onto the character after the "&", so the second "&" of a pair is not read as a new
        // prefix. "a&b&&c&" gives "ab&c" with index 1 underlined.
        if (++i == text.size())
            break;
        if (text[i] != u'&')
            line.Underlined.append(int(line.Text.size()));
        line.Text += text[i];
    }
    return line;
}

QChar AcceleratorOf(const QString &caption)
{
    const TTextLine line = StripPrefixes(caption);
    return line.Underlined.isEmpty() ? QChar() : line.Text[line.Underlined.last()];
}

namespace {

// Characters from..to-1 of line as a line of their own.
TTextLine Slice(const TTextLine &line, qsizetype from, qsizetype to)
{
    TTextLine part{line.Text.mid(from, to - from), {}};
    for (int index : line.Underlined)
        if (index >= from && index < to)
            part.Underlined.append(int(index - from));
    return part;
}

std::vector<TTextLine> SplitParagraphs(const TTextLine &text)
{
    std::vector<TTextLine> paragraphs;
    qsizetype start = 0;
    // The end of the text closes a paragraph like a line break does, so empty text gives one empty
    // line and "a\n" gives "a" and an empty line.
    for (qsizetype i = 0; i <= text.Text.size(); ++i) {
        const bool atEnd = i == text.Text.size();
        if (!atEnd && text.Text[i] != u'\r' && text.Text[i] != u'\n')
            continue;
        paragraphs.push_back(Slice(text, start, i));
        if (!atEnd && text.Text[i] == u'\r' && i + 1 < text.Text.size() && text.Text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return paragraphs;
}

void BreakWords(const TTextLine &paragraph, int width, const std::function<int(const QString &)> &measure,
                std::vector<TTextLine> &lines)
{
    const QString &text = paragraph.Text;
    const qsizetype size = text.size();
    qsizetype start = 0;
    // Runs at least once, so an empty paragraph still yields a line.
    do {
        // Extend the line word by word while it fits; the first word always stays.
        qsizetype fitEnd = -1;
        qsizetype pos = start;
        while (pos < size) {
            qsizetype wordEnd = pos;
            while (wordEnd < size && text[wordEnd] == u' ')
                ++wordEnd;
            while (wordEnd < size && text[wordEnd] != u' ')
                ++wordEnd;
            // The candidate line is measured as a whole, including the spaces before the new word.
            // The first word is taken unmeasured, which guarantees progress. With one unit per
            // character and width 5, "aa bb cc" becomes "aa bb" and "cc".
            if (fitEnd >= 0 && measure(text.mid(start, wordEnd - start)) > width)
                break;
            fitEnd = wordEnd;
            pos = wordEnd;
        }
        if (fitEnd < 0)
            fitEnd = size;
        lines.push_back(Slice(paragraph, start, fitEnd));
        start = fitEnd;
        while (start < size && text[start] == u' ')
            ++start;
    } while (start < size);
}

} // namespace

std::vector<TTextLine> LayoutText(const QString &text, unsigned flags, int width,
                                  const std::function<int(const QString &)> &measure)
{
    const TTextLine shown = (flags & DT_NOPREFIX) ? TTextLine{text, {}} : StripPrefixes(text);
    // This takes precedence over DT_WORDBREAK and leaves CR and LF in the text. measure is called
    // just for word breaks, so it is not used here.
    if (flags & DT_SINGLELINE)
        return {shown};
    std::vector<TTextLine> lines;
    for (const TTextLine &paragraph : SplitParagraphs(shown)) {
        if (flags & DT_WORDBREAK)
            BreakWords(paragraph, width, measure, lines);
        else
            lines.push_back(paragraph);
    }
    return lines;
}

} // namespace platform
