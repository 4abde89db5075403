/*
 * Breaks text into lines measured in twips and chooses the fonts they are measured with. makeFont
 * turns a style into a font whose pixel size is in twips; layoutLines cuts a text at its hard
 * breaks, lets QTextLayout wrap each piece and stacks the resulting lines downwards. captionLines
 * goes through layoutLines and then centres each line. No state is kept between calls.
 */
#include "ReportText.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace report
{
namespace
{

// The hard lines of a text: CR LF, CR and LF each end one.
QStringList hardLines(const QString& text)
{
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out.append(current);
            current.clear();
            // The LF of a CR LF pair is skipped here; otherwise "a\r\nb" would gain an empty line
            // between its two lines.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    // Appended even when empty, so the list has at least one entry and an empty text still gets a
    // line with a height.
    out.append(current);
    return out;
}

// The widest line a layout accepts; texts that must not wrap are laid out against it.
constexpr double kNoWrap = 1.0e7;

} // namespace

HAlign horizontalAlign(int code)
{
    // The second modulo keeps negative codes in range: -1 % 3 is -1, which becomes 2 and so
    // centred. Code 7 gives 1, right.
    switch (((code % 3) + 3) % 3) {
    case 1:
        return HAlign::Right;
    case 2:
        return HAlign::Center;
    default:
        return HAlign::Left;
    }
}

QRectF TextItem::bounds() const
{
    // Relative to the item's origin, with neither origin nor angle applied. An empty line counts
    // as 1 twip wide, so blank text has no zero-width bounds.
    QRectF r;
    for (const TextLine& line : lines)
        r = r.united(QRectF(line.offset, QSizeF(std::max(line.width, 1.0), line.height)));
    return r;
}

QString resolvedFamily(const QString& name)
{
    const QString n = name.trimmed();
    if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("Helvetica"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (n.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return n;
}

QFont makeFont(const TextStyle& style)
{
    QFont font;
    font.setFamilies(
        {resolvedFamily(style.fontName), style.fontName, QStringLiteral("Liberation Sans")});
    // 11 points become 220 pixels. The floor of 1 matters because Qt does not accept a pixel size
    // of 0.
    font.setPixelSize(std::max(1, int(std::lround(style.fontSize * kTwipsPerPoint))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QList<TextLine> layoutLines(const QString& text, const QFont& font, double firstWidth, double width,
                            double tabStop, bool splitLongWords)
{
    QTextOption option;
    option.setWrapMode(splitLongWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    if (tabStop > 0)
        option.setTabStopDistance(tabStop);

    QList<TextLine> out;
    double y = 0.0;
    const QStringList parts = hardLines(text);
    for (const QString& part : parts) {
        QTextLayout layout(part, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            // The first call yields a valid line even for an empty piece, which is how blank lines
            // get the height of the font.
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // Only the very first line of the whole text gets firstWidth; the first line after a
            // hard break already uses width.
            const double w = out.isEmpty() ? firstWidth : width;
            line.setLeadingIncluded(true);
            line.setLineWidth(w > 0 ? w : kNoWrap);
            line.setPosition(QPointF(0, 0));
            TextLine tl;
            tl.text = part.mid(line.textStart(), line.textLength());
            tl.offset = QPointF(0, y);
            tl.width = line.naturalTextWidth();
            tl.height = line.height();
            tl.ascent = line.ascent();
            // Lines are drawn by the painter; its own rule draws the underline and strike-out.
            for (QGlyphRun run : line.glyphRuns()) {
                run.setUnderline(false);
                run.setStrikeOut(false);
                run.setOverline(false);
                tl.glyphs.append(run);
            }
            y += tl.height;
            out.append(tl);
        }
        layout.endLayout();
    }
    return out;
}

QList<TextLine> captionLines(const QString& text, const QFont& font, double width, double tabStop)
{
    QList<TextLine> lines = layoutLines(text, font, width, width, tabStop, width > 0);
    // Long words were split above, so the room left is not negative: a line of 3000 in a width of
    // 9360 starts at 3180.
    if (width > 0)
        for (TextLine& line : lines)
            line.offset.setX((width - line.width) / 2);
    return lines;
}

Decoration decorationOf(const QFont& font)
{
    // Half the line width is added to give the middle of the underline stroke.
    const QFontMetricsF fm(font);
    return {fm.underlinePos() + fm.lineWidth() / 2.0, -fm.strikeOutPos(),
            std::max(1.0, fm.lineWidth())};
}

} // namespace report
