// DrawTextA's line layout: "&" prefixes, hard breaks, greedy word wrap, alignment.
#include "platform/DrawText.h"

#include "platform/Canvas.h"

namespace plat {

namespace {

struct Marked {
    QString text;
    std::vector<bool> underline;  // one flag a character
};

Marked StripPrefixes(const QString& text, bool prefixes) {
    Marked m;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool mark = false;
        if (prefixes && c == u'&') {
            if (i + 1 >= text.size()) break;  // a lone trailing ampersand shows nothing
            c = text[++i];
            mark = c != u'&';
        }
        m.text.append(c);
        m.underline.push_back(mark);
    }
    return m;
}

Marked Slice(const Marked& m, qsizetype from, qsizetype to) {
    Marked r;
    r.text = m.text.mid(from, to - from);
    r.underline.assign(m.underline.begin() + from, m.underline.begin() + to);
    return r;
}

TextLine MakeLine(const Marked& m, const QFontMetrics& fm) {
    TextLine line{m.text, fm.horizontalAdvance(m.text), -1};
    for (size_t i = 0; i < m.underline.size(); ++i)
        if (m.underline[i]) {
            line.underline = static_cast<int>(i);
            break;
        }
    return line;
}

// Breaks one paragraph at blanks so that every line fits in maxWidth; a word wider than that stands alone.
void Wrap(const Marked& para, int maxWidth, const QFontMetrics& fm, std::vector<TextLine>& out) {
    const QString& t = para.text;
    qsizetype start = 0;
    while (true) {
        qsizetype lineEnd = -1;  // end of the last word that fits
        qsizetype pos = start;
        while (pos < t.size()) {
            qsizetype wordEnd = pos;
            while (wordEnd < t.size() && t[wordEnd] == u' ') ++wordEnd;
            while (wordEnd < t.size() && t[wordEnd] != u' ') ++wordEnd;
            if (lineEnd >= 0 && fm.horizontalAdvance(t.mid(start, wordEnd - start)) > maxWidth) break;
            lineEnd = wordEnd;
            pos = wordEnd;
        }
        if (lineEnd < 0) lineEnd = t.size();
        out.push_back(MakeLine(Slice(para, start, lineEnd), fm));
        start = lineEnd;
        while (start < t.size() && t[start] == u' ') ++start;
        if (start >= t.size()) break;
    }
}

}  // namespace

TextLayout LayoutText(const QString& text, unsigned format, int maxWidth, const QFontMetrics& fm) {
    QString source = text;
    if (format & DT_EXPANDTABS) source.replace(u'\t', QStringLiteral("        "));
    const Marked all = StripPrefixes(source, (format & DT_NOPREFIX) == 0);
    TextLayout layout;
    layout.lineHeight = fm.height();
    const bool single = (format & DT_SINGLELINE) != 0;
    qsizetype start = 0;
    const QString& t = all.text;
    while (start <= t.size()) {
        qsizetype end = start;
        if (!single)
            while (end < t.size() && t[end] != u'\r' && t[end] != u'\n') ++end;
        else
            end = t.size();
        Marked para = Slice(all, start, end);
        if (single) {
            for (QChar& c : para.text)
                if (c == u'\r' || c == u'\n') c = u' ';
        }
        if ((format & DT_WORDBREAK) && !single) Wrap(para, maxWidth, fm, layout.lines);
        else layout.lines.push_back(MakeLine(para, fm));
        if (end >= t.size()) break;
        start = end + ((t[end] == u'\r' && end + 1 < t.size() && t[end + 1] == u'\n') ? 2 : 1);
    }
    for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
    layout.height = layout.lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

int LayoutTop(const TextLayout& layout, const Rect& r, unsigned format) {
    if (!(format & DT_SINGLELINE)) return 0;
    if (format & DT_BOTTOM) return r.Height() - layout.height;
    if (format & DT_VCENTER) return (r.Height() - layout.height) / 2;
    return 0;
}

int LineLeft(const TextLine& line, const Rect& r, unsigned format) {
    if (format & DT_CENTER) return r.left + (r.Width() - line.width) / 2;
    if (format & DT_RIGHT) return r.right - line.width;
    return r.left;
}

}  // namespace plat
