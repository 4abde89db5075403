/*
 * Builds a paged document from text and shapes, and hands it on for painting, printing and HTML
 * export. Output calls check their arguments, have ensureDoc provide a page, and append items to
 * the last page of m_doc; Write alone advances the position and breaks pages on its own. Each page
 * ends in finishPage, which lets handlers run and then fixes header, footer and frame.
 * m_eventDepth is above 0 while a handler runs and keeps its output from starting, ending or
 * breaking anything. EndDoc finishes the last page before it exports.
 */
#include "VSPrinter.h"

#include "HtmlExport.h"
#include "ReportPainter.h"
#include "ReportText.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/VbError.h"

#include <QDebug>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <utility>

using namespace report;

namespace
{

void defaultReporter(const QString& label, int number, const QString& description)
{
    platform::MsgBox(platform::errorBoxText(label, number, description),
                     platform::vbCritical + platform::vbOKOnly, label);
}

// One reporter serves all VSPrinter objects. While it is null, exportDocument uses
// defaultReporter.
VSPrinter::ErrorReporter g_reporter = nullptr;

// Callers reach this before they assign anything, so a refused value leaves the old setting in
// place.
void refuse()
{
    throw platform::VbError(platform::ErrInvalidProcedureCall);
}

// Hands the value back so that it can be checked in place. A NaN position let through would make
// each comparison in Write's page-break test false, and the page would no longer break.
double checked(double v)
{
    if (!std::isfinite(v))
        refuse();
    return v;
}

double atLeast(double v, double minimum)
{
    // The finite test is needed beside the comparison, since NaN < minimum is false and would
    // pass.
    if (!std::isfinite(v) || v < minimum)
        refuse();
    return v;
}

double fontSize(double points)
{
    if (!std::isfinite(points) || points <= 0.0 || points > 1638.0)
        refuse();
    return points;
}

// Each margin is checked alone, so two of them may together exceed the page. Write and captionItem
// meet that by not wrapping when less than kMinWrapWidth is left.
double margin(double twips, double pageExtent)
{
    if (!std::isfinite(twips) || twips < 0.0 || twips > pageExtent)
        refuse();
    return twips;
}

// The narrowest first line that is still wrapped: a shorter room (a label set at an explicit
// position near the right edge) keeps the text on one line.
constexpr double kMinWrapWidth = 360.0;

double normalizedRadians(double a)
{
    const double twoPi = 2.0 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so -PI/2 stays negative here and becomes 3*PI/2
    // below.
    double r = std::fmod(a, twoPi);
    if (r < 0)
        r += twoPi;
    return r;
}

} // namespace

VSPrinter::VSPrinter(QObject* parent) : QObject(parent) {}

VSPrinter::~VSPrinter() = default;

void VSPrinter::setErrorReporter(ErrorReporter reporter)
{
    g_reporter = reporter;
}

// ---- Events -------------------------------------------------------------------------------------

template <class F> void VSPrinter::raise(F&& emitter)
{
    if (m_eventDepth > 0)
        return; // a page begun by a handler's own output raises nothing
    // The depth must return to its old value whatever the handler does. That is why the catch
    // below swallows errors: if one got past it, the count would stay raised and later StartDoc,
    // EndDoc and NewPage calls would be ignored.
    ++m_eventDepth;
    try {
        emitter();
    } catch (...) {
        qWarning("VSPrinter: an event handler let an error escape; it was dropped");
    }
    --m_eventDepth;
}

// ---- Document -----------------------------------------------------------------------------------

void VSPrinter::StartDoc()
{
    if (m_eventDepth > 0) {
        qWarning("VSPrinter: StartDoc inside an event handler is ignored");
        return;
    }
    // A document still open is dropped as it stands: its last page is not finished, BeforeHeader
    // is not raised and nothing is exported.
    m_doc = Document{};
    m_layouts.clear();
    m_doc.backColor = 0xFFFFFF;
    m_docOpen = true;
    // The file and title are copied now, so setting ExportFile or ExportTitle while the document
    // is under way affects the next one only.
    m_exportTarget = m_exportFile;
    m_exportTargetTitle = m_exportTitle;
    m_previewPage = 1;
    startPage();
    emit documentChanged();
}

bool VSPrinter::EndDoc()
{
    if (m_eventDepth > 0) {
        qWarning("VSPrinter: EndDoc inside an event handler is ignored");
        return true;
    }
    if (!m_docOpen)
        return true;
    // Has to come before the export, since this is where the last page gets its header, footer and
    // frame.
    finishPage();
    m_docOpen = false;
    // An open document has at least one page, so the upper bound of the clamp is never below the
    // lower.
    m_previewPage = std::clamp(m_previewPage, 1, PageCount());
    bool ok = true;
    if (!m_exportTarget.isEmpty()) {
        ok = exportDocument();
        m_exportTarget.clear();
        m_exportTargetTitle.clear();
    }
    emit documentChanged();
    return ok;
}

void VSPrinter::NewPage()
{
    if (m_eventDepth > 0) {
        qWarning("VSPrinter: NewPage inside an event handler is ignored");
        return;
    }
    // Without an open document this starts page 1 and the break below adds page 2, so the first
    // page stays blank.
    ensureDoc();
    pageBreak();
}

void VSPrinter::ensureDoc()
{
    if (!m_docOpen && m_eventDepth == 0)
        StartDoc();
    // currentPage() takes the last element of the list, which must not be empty; output methods
    // therefore come through here before they append.
    if (m_doc.pages.isEmpty())
        startPage(); // output from a handler after EndDoc: keep it somewhere harmless
}

void VSPrinter::startPage()
{
    m_doc.pages.append(Page{});
    m_y = contentTop();
    m_explicitX.reset();
}

// The old page is finished while it is still the last one, and handlers of NewPageEvent then find
// the new page in its place.
void VSPrinter::pageBreak()
{
    finishPage();
    startPage();
    raise([this] { emit NewPageEvent(); });
    // A handler may have written text and moved the position, or changed the top margin, so the
    // position is set again for the output that follows.
    m_y = contentTop();
    m_explicitX.reset();
}

void VSPrinter::finishPage()
{
    // Raised before the captions are built, so what a handler changes in the header text, font or
    // margins still counts for this page.
    raise([this] { emit BeforeHeader(); });
    Page& page = currentPage();
    page.items.squeeze(); // a finished page keeps no room to grow: long reports hold many pages
    page.header = captionItem(m_header, TextItem::Header, m_marginHeader, m_marginTop);
    page.footer = captionItem(m_footer, TextItem::Footer, kPageHeight - m_marginBottom,
                              kPageHeight - m_marginFooter);
    // The frame follows the margins in force now. With all four at 1440 it runs from (360, 360) to
    // (11880, 15480).
    const double minMargin = std::min({m_marginLeft, m_marginRight, m_marginTop, m_marginBottom});
    if (m_pageBorder != 0 && minMargin >= 360.0)
        page.border =
            QRectF(QPointF(m_marginLeft / 4, m_marginTop / 4),
                   QPointF(kPageWidth - m_marginRight / 4, kPageHeight - m_marginBottom / 4));
    else
        page.border = QRectF();
}

std::optional<TextItem> VSPrinter::captionItem(const QString& text, TextItem::Kind kind,
                                               double bandTop, double bandBottom)
{
    if (text.isEmpty())
        return std::nullopt;
    TextItem item;
    item.kind = kind;
    item.style = m_hdr;
    item.style.align = 2;
    item.style.angle = 0.0;
    item.tabStop = m_indentTab;
    const double left = m_marginLeft;
    double width = kPageWidth - m_marginLeft - m_marginRight;
    // Margins that leave too little room, or overlap, give width 0: each hard line then stays
    // whole and starts at the left margin.
    if (width < kMinWrapWidth)
        width = 0.0;
    // The key has to name whatever the layout below depends on; an input left out would let two
    // different captions share lines.
    LayoutKey key;
    key.use = LayoutKey::Caption;
    key.text = text;
    setFontOf(key, item.style);
    key.firstWidth = key.width = width;
    key.tabStop = m_indentTab;
    key.splitLongWords = width > 0;
    item.lines = m_layouts.lines(
        key, [&] { return captionLines(text, makeFont(item.style), width, m_indentTab); });
    double height = 0.0;
    for (const TextLine& line : std::as_const(item.lines))
        height += line.height;
    const double room = bandBottom - bandTop;
    // Centred in the band when it fits: 260 high in a band from 0 to 1440 starts at 590. A taller
    // text, or a band turned inside out, starts at bandTop.
    const double top = room > height ? bandTop + (room - height) / 2 : bandTop;
    // Keeps the text on the sheet: a footer 2000 high whose band starts at 14400 is moved up to
    // 13840. Text taller than the page starts at 0.
    item.origin = QPointF(left, std::max(0.0, std::min(top, kPageHeight - height)));
    return item;
}

void VSPrinter::Write(const QString& text)
{
    // Comes before the position is read, because starting a document resets both CurrentX and
    // CurrentY.
    ensureDoc();
    // Style, edges and widths are fixed here for the whole paragraph, so a handler that changes
    // them during a page break does not alter the lines still to come.
    const TextStyle style = m_style;
    const double left = m_marginLeft + m_indentLeft;
    const double right = kPageWidth - m_marginRight - m_indentRight;
    const double firstX = m_explicitX ? *m_explicitX : left + m_indentFirst;
    // With 1440 margins and no indents the right edge is 10800: a label at 10500 has 300 twips
    // left and is not wrapped.
    const bool wrap = right - firstX >= kMinWrapWidth;
    const double firstWidth = wrap ? right - firstX : 0.0;
    const double width = wrap ? std::max(right - left, kMinWrapWidth) : 0.0;

    // The paragraph's lines placed from (firstX, top of the paragraph), the same for every
    // paragraph of this text, font and geometry.
    LayoutKey key;
    key.use = LayoutKey::Flow;
    key.text = text;
    setFontOf(key, style);
    key.firstWidth = firstWidth;
    key.width = width;
    key.tabStop = m_indentTab;
    // Offsets are kept relative to firstX, so the same text can share lines wherever it stands. A
    // first indent of 300 makes this -300, which brings the later lines back to the left edge.
    key.restX = left - firstX;
    // The code is reduced to its three meanings, so that codes 0, 3 and 6 give equal keys.
    key.align = quint8(horizontalAlign(style.align));
    // A paragraph in the flow splits a word wider than its column (a long name typed without
    // blanks) rather than run off the page; a label at an explicit position is never split.
    key.splitLongWords = !m_explicitX.has_value();
    const QList<TextLine> placed = m_layouts.lines(key, [&] {
        QList<TextLine> lines =
            layoutLines(text, makeFont(style), firstWidth, width, m_indentTab, key.splitLongWords);
        const HAlign align = horizontalAlign(style.align);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            TextLine& line = lines[i];
            // Negative for a word that was not split and is wider than its column; such a line
            // gets no shift and runs past the right edge.
            const double room = (i == 0 ? firstWidth : width) - line.width;
            double dx = 0.0;
            if (wrap && room > 0)
                dx = align == HAlign::Right ? room : align == HAlign::Center ? room / 2 : 0.0;
            line.offset.setX((i == 0 ? 0.0 : left - firstX) + dx);
        }
        return lines;
    });

    // Empty lines at the end of the text (its closing line break) stay on the page even at its
    // foot: they show nothing, and a page of their own would be a blank sheet.
    qsizetype trailingEmpty = placed.size();
    // "Total" with a closing line break has two lines and gives 1 here. The empty line cannot
    // break the page but still adds its height to the position. A text of empty lines alone gives
    // 0 and never breaks.
    while (trailingEmpty > 0 && placed.at(trailingEmpty - 1).text.isEmpty())
        --trailingEmpty;

    TextItem item;
    item.style = style;
    item.tabStop = m_indentTab;
    double y = m_y;
    qsizetype partStart = 0;
    // The lines from partStart to `end` as one item whose top is `top`: the whole paragraph
    // keeps the shared lines, a part of it broken by a page gets lines of its own.
    auto flush = [&](qsizetype end, double top) {
        // Nothing is added when not even the first line fits; the whole paragraph then goes to the
        // next page.
        if (end <= partStart)
            return;
        item.origin = QPointF(firstX, top);
        if (partStart == 0 && end == placed.size()) {
            item.lines = placed;
        } else {
            item.lines = placed.mid(partStart, end - partStart);
            const double dy = placed.at(partStart).offset.y();
            for (TextLine& line : item.lines)
                line.offset.setY(line.offset.y() - dy);
        }
        currentPage().items.append(item);
    };
    double partTop = y;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const double height = placed.at(i).height;
        // The test against the top lets a line taller than the text area stand where it is;
        // breaking for it would only leave an empty page behind. The half twip absorbs rounding.
        if (m_eventDepth == 0 && i < trailingEmpty && y + height > contentBottom() &&
            y > contentTop() + 0.5) {
            // The lines so far must be stored before the break, since flush appends to whichever
            // page is last.
            flush(i, partTop);
            partStart = i;
            pageBreak();
            y = m_y;
            partTop = y;
        }
        y += height;
    }
    flush(placed.size(), partTop);
    // This may lie below the bottom margin; the next text that shows something then breaks the
    // page before its first line.
    m_y = y + m_spaceAfter;
    m_explicitX.reset();
}

// ---- Position -----------------------------------------------------------------------------------

double VSPrinter::CurrentX() const
{
    return m_explicitX ? *m_explicitX : m_marginLeft;
}

void VSPrinter::setCurrentX(double x)
{
    // Holds for one Write and is also dropped when a page starts. TextBox and shapes on an open
    // document leave it alone.
    m_explicitX = checked(x);
}

void VSPrinter::setCurrentY(double y)
{
    m_y = checked(y);
}

// ---- Text style ---------------------------------------------------------------------------------

void VSPrinter::setFontName(const QString& name)
{
    // Only the test ignores blanks around the name; it is stored as given, and resolvedFamily
    // trims it later.
    if (name.trimmed().isEmpty())
        refuse();
    m_style.fontName = name;
}

void VSPrinter::setFontSize(double points)
{
    m_style.fontSize = fontSize(points);
}

VSFont VSPrinter::Font() const
{
    // A copy: changing it does not change the printer's style.
    return {m_style.fontName, m_style.fontSize, m_style.bold, m_style.italic, m_style.underline};
}

void VSPrinter::setTextAlign(int code)
{
    if (!isValidAlign(code))
        refuse();
    m_style.align = code;
}

void VSPrinter::setTextAngle(double tenths)
{
    // Brought into one turn: 4500 becomes 900, and -900 becomes 2700 through the addition below.
    double a = std::fmod(checked(tenths), 3600.0);
    if (a < 0)
        a += 3600.0;
    m_style.angle = a;
}

void VSPrinter::setIndentLeft(double twips)
{
    m_indentLeft = checked(twips);
}
void VSPrinter::setIndentFirst(double twips)
{
    // Negative values are allowed and give a hanging indent: with IndentLeft 720 and -720 here,
    // the first line starts at the margin and the rest 720 further in.
    m_indentFirst = checked(twips);
}
void VSPrinter::setIndentRight(double twips)
{
    m_indentRight = checked(twips);
}

void VSPrinter::setIndentTab(double twips)
{
    if (!std::isfinite(twips) || twips <= 0.0)
        refuse();
    m_indentTab = twips;
}

void VSPrinter::setSpaceAfter(double twips)
{
    m_spaceAfter = atLeast(twips, 0.0);
}

// ---- Pens and brushes ---------------------------------------------------------------------------

void VSPrinter::setPenStyle(int code)
{
    if (!isValidPenStyle(code))
        refuse();
    m_penStyle = code;
}

void VSPrinter::setPenWidth(double twips)
{
    m_penWidth = atLeast(twips, 0.0);
}

void VSPrinter::setBrushStyle(int code)
{
    if (!isValidBrushStyle(code))
        refuse();
    m_brushStyle = code;
}

// ---- Drawing ------------------------------------------------------------------------------------

ShapeItem VSPrinter::shapeTemplate() const
{
    // Copies the current pen and brush, so later changes to them do not touch shapes already
    // drawn. The caller still has to set kind and geometry.
    ShapeItem s;
    s.penColor = m_penColor;
    s.penStyle = m_penStyle;
    s.penWidth = m_penWidth;
    s.brushColor = m_brushColor;
    s.brushStyle = m_brushStyle;
    return s;
}

void VSPrinter::addShape(ShapeItem shape)
{
    // The drawing methods check their arguments before they get here, so a refused call neither
    // opens a document nor leaves a shape behind.
    ensureDoc();
    currentPage().items.append(shape);
}

void VSPrinter::DrawCircle(double x, double y, double radius)
{
    const double r = atLeast(radius, 0.0);
    ShapeItem s = shapeTemplate();
    s.kind = ShapeItem::Disc;
    s.rect = QRectF(checked(x) - r, checked(y) - r, 2 * r, 2 * r);
    addShape(s);
}

void VSPrinter::DrawCircle(double x, double y, double radius, double startAngle, double endAngle)
{
    const double r = atLeast(radius, 0.0);
    const double start = normalizedRadians(checked(startAngle));
    // From 3*PI/2 to PI/2 the difference is -PI; the full turn added below makes it PI, a half
    // disc running through angle 0.
    double span = normalizedRadians(checked(endAngle)) - start;
    if (span < 0)
        span += 2.0 * std::numbers::pi;
    ShapeItem s = shapeTemplate();
    s.kind = ShapeItem::Pie;
    s.rect = QRectF(checked(x) - r, checked(y) - r, 2 * r, 2 * r);
    s.startDegrees = start * 180.0 / std::numbers::pi;
    s.spanDegrees = span * 180.0 / std::numbers::pi;
    // A slice from 0 to 2*PI also ends here, since both angles reduce to 0. A span just short of
    // 360 is taken as equal angles parted by rounding. The document is still started, as by any
    // other drawing.
    if (s.spanDegrees < 1e-6 || s.spanDegrees >= 360.0 - 1e-6) {
        ensureDoc();
        return; // start and end are one angle: an empty slice
    }
    addShape(s);
}

void VSPrinter::DrawRectangle(double left, double top, double right, double bottom)
{
    ShapeItem s = shapeTemplate();
    s.kind = ShapeItem::Rectangle;
    s.rect = QRectF(QPointF(checked(left), checked(top)), QPointF(checked(right), checked(bottom)))
                 .normalized();
    addShape(s);
}

void VSPrinter::TextBox(const QString& text, double left, double top, double width, double)
{
    const double l = checked(left);
    const double t = checked(top);
    // A negative width counts as 0, meaning no wrapping, while one that is not finite is refused.
    const double w = checked(width) > 0 ? width : 0.0;
    ensureDoc();
    TextItem item;
    item.kind = TextItem::Box;
    item.style = m_style;
    item.tabStop = m_indentTab;
    item.origin = QPointF(l, t);
    LayoutKey key;
    key.use = LayoutKey::Box;
    key.text = text;
    setFontOf(key, m_style);
    key.firstWidth = key.width = w;
    key.tabStop = m_indentTab;
    key.align = quint8(horizontalAlign(m_style.align));
    item.lines = m_layouts.lines(key, [&] {
        QList<TextLine> lines = layoutLines(text, makeFont(m_style), w, w, m_indentTab);
        const HAlign align = horizontalAlign(m_style.align);
        if (w > 0 && align != HAlign::Left) {
            for (TextLine& line : lines) {
                // Long words are not split here, so a line may be wider than the box; it then
                // starts at the left edge. A line of 1200 in a box of 3000 moves by 1800 to the
                // right, or by 900 when centred.
                const double room = std::max(0.0, w - line.width);
                line.offset.setX(align == HAlign::Right ? room : room / 2);
            }
        }
        return lines;
    });
    currentPage().items.append(item);
}

// ---- Page set-up --------------------------------------------------------------------------------

void VSPrinter::setBackColor(qint32 color)
{
    m_doc.backColor = color;
}

void VSPrinter::setMarginLeft(double twips)
{
    m_marginLeft = margin(twips, kPageWidth);
}
void VSPrinter::setMarginRight(double twips)
{
    m_marginRight = margin(twips, kPageWidth);
}
void VSPrinter::setMarginTop(double twips)
{
    m_marginTop = margin(twips, kPageHeight);
}
void VSPrinter::setMarginBottom(double twips)
{
    m_marginBottom = margin(twips, kPageHeight);
}
void VSPrinter::setMarginHeader(double twips)
{
    m_marginHeader = margin(twips, kPageHeight);
}
void VSPrinter::setMarginFooter(double twips)
{
    m_marginFooter = margin(twips, kPageHeight);
}

void VSPrinter::setColumns(int count)
{
    if (count < 1)
        refuse();
    m_columns = count;
}

void VSPrinter::setHdrFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        refuse();
    m_hdr.fontName = name;
}

void VSPrinter::setHdrFontSize(double points)
{
    m_hdr.fontSize = fontSize(points);
}

// ---- Preview state ------------------------------------------------------------------------------

void VSPrinter::setZoomMode(int mode)
{
    if (mode < 0 || mode > 4)
        refuse();
    if (mode == m_zoomMode)
        return;
    m_zoomMode = mode;
    emit previewChanged();
}

void VSPrinter::setZoom(double percent)
{
    if (!std::isfinite(percent) || percent <= 0.0 || percent > 1000.0)
        refuse();
    m_zoom = percent;
    m_zoomMode = 0;
    emit previewChanged();
}

void VSPrinter::setFittedZoom(double percent)
{
    // Unusable values are ignored rather than refused, 1500 is held at 1000, and no previewChanged
    // is emitted.
    if (std::isfinite(percent) && percent > 0.0)
        m_zoom = std::min(percent, 1000.0);
}

int VSPrinter::PreviewPage() const
{
    // Tested first because clamp needs an upper bound no lower than 1.
    return PageCount() == 0 ? 0 : std::clamp(m_previewPage, 1, PageCount());
}

void VSPrinter::setPreviewPage(int page)
{
    // Without pages the bound is still 1, so the stored page never falls below 1.
    const int clamped = std::clamp(page, 1, std::max(1, PageCount()));
    if (clamped == m_previewPage)
        return;
    m_previewPage = clamped;
    emit previewChanged();
}

// ---- Painting, printing, export -----------------------------------------------------------------

void VSPrinter::paintPage(QPainter& painter, int page, const QRectF& target) const
{
    // Pages count from 1 here and from 0 in the painter. The qualifier is needed because this
    // method hides the free function of the same name.
    report::paintPage(painter, m_doc, page - 1, target);
}

bool VSPrinter::PrintDoc(QPagedPaintDevice& device) const
{
    if (m_doc.pages.isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < PageCount(); ++i) {
        // Beginning to paint already provides the first sheet, so a new one is asked for only
        // between pages.
        if (i > 0 && !device.newPage())
            break;
        const QRectF target(0, 0, device.width(), device.height());
        report::paintPage(painter, m_doc, i, target);
    }
    return painter.end();
}

QString VSPrinter::DocumentTitle(const QString& title) const
{
    return report::documentTitle(m_doc, title);
}

QString VSPrinter::ExportErrorLabel() const
{
    return m_exportErrorLabel.isEmpty() ? QStringLiteral("VSPrinter.Export") : m_exportErrorLabel;
}

bool VSPrinter::exportDocument()
{
    const QString path = normalizedExportPath(m_exportTarget);
    // Checked on the normalized path, the same one that is written below, and before anything is
    // written.
    if (platform::isProgramDataFile(path)) {
        m_lastExportError =
            QStringLiteral("\"%1\" is one of the program's own data files.").arg(path);
        platform::MsgBox(QStringLiteral("The report was not saved: \"%1\" is one of the "
                                        "program's own data files, and writing the report over "
                                        "it would destroy your data.  Please choose another "
                                        "file name.")
                             .arg(path),
                         platform::vbExclamation, QStringLiteral("Save to HTML"));
        return false;
    }
    QString reason;
    if (!writeHtmlFile(path, documentHtml(m_doc, m_exportTargetTitle), &reason)) {
        // Stored before the reporter runs, so the reason can already be read from
        // lastExportError() while the error is being shown.
        m_lastExportError = reason;
        (g_reporter ? g_reporter
                    : &defaultReporter)(ExportErrorLabel(), platform::ErrPathFileAccess,
                                        platform::errorDescription(platform::ErrPathFileAccess) +
                                            QStringLiteral(": \"%1\" (%2)").arg(path, reason));
        return false;
    }
    m_lastExportError.clear();
    return true;
}
