#pragma once
// The laid-out lines of the texts of one document, shared. A report writes the same texts over
// and over (the room report's advice paragraphs, a header on every page, the compass letters):
// each distinct text, laid out in one font at one width and placed one way, is laid out once,
// and every item that shows it holds the same lines (QList shares them), so a page costs its
// items and not its glyphs.

#include "platform/report/ReportDocument.h"

#include <QHash>
#include <functional>

namespace report
{

// Everything the placed lines of a text depend on.
struct LayoutKey {
    enum Use : quint8 { Flow, Box, Caption };
    QString text;
    QString fontName;
    double fontSize = 0.0;
    double firstWidth = 0.0;
    double width = 0.0;
    double tabStop = 0.0;
    double restX = 0.0; // where the lines after the first start, from the first line's start
    quint8 use = Flow;
    quint8 align = 0;
    quint8 fontFlags = 0; // bold 1, italic 2, underline 4, strike-out 8
    bool splitLongWords = false;

    bool operator==(const LayoutKey&) const = default;
};
size_t qHash(const LayoutKey& key, size_t seed = 0);

// Sets the font fields of `key` from `style`.
void setFontOf(LayoutKey& key, const TextStyle& style);

class LayoutCache
{
public:
    // The lines for `key`: made by `make` the first time, shared afterwards.
    QList<TextLine> lines(const LayoutKey& key, const std::function<QList<TextLine>()>& make);
    void clear() { m_lines.clear(); }
    qsizetype size() const { return m_lines.size(); }

private:
    QHash<LayoutKey, QList<TextLine>> m_lines;
};

} // namespace report
