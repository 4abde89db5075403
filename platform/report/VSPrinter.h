#pragma once
// VSPrinter: the report surface. It holds one paged document at a time, a current position, a
// current text style, pens and brushes, a page set-up with header and footer, a preview state
// (zoom, zoom mode, page on show) and an optional HTML export file. The preview widget
// (ui/VSPreview.h) shows it; the printer and the tests paint its pages through paintPage.
//
// Units: twips (1440 to the inch) from the top-left corner of a US Letter page (12240 x 15840),
// x to the right, y downwards. Text is laid out when it is written, at a fixed 1440-dpi
// resolution with font sizes in points (20 twips each), so positions, line breaks and page breaks
// do not depend on the machine. Colours are 24-bit values with red in the low byte (ReportColor.h).
//
// Refused settings: a setter given a value it cannot take (a size of 0 or less, a code outside
// its table, a number that is not finite) throws platform::VbError(ErrInvalidProcedureCall) and
// changes nothing.
//
// Output without an open document (writing, drawing, NewPage) first starts one, as StartDoc.
//
// Events: NewPageEvent is raised each time a page is started by NewPage or by an automatic page
// break, after the page exists and before any of the output that follows, so a handler can draw
// behind that page's text. It is not raised for the first page, which StartDoc starts: the writer
// decorates that page itself. BeforeHeader is raised each time a page is finished (at NewPage, at
// an automatic page break and at EndDoc), just before the page takes its header and footer,
// so a handler can still set the header font. Handlers may draw and write on the page (that output
// never breaks the page) and change settings; StartDoc, EndDoc and NewPage are ignored inside them.
// Handlers must not throw; whatever escapes them is dropped.
//
// Headers and footers: a page takes Header, Footer and the header font and colour (Hdr*) in force
// when it is finished, so a writer may set them after StartDoc or just before NewPage. The header
// is centred between the left and right margins in the band from MarginHeader to MarginTop, the
// footer in the band from the page height - MarginBottom to the page height - MarginFooter, both
// in the header font and colour. Both break like a paragraph between the margins, a word wider
// than that where it must, so no line passes a margin; each line is centred.
//
// HTML export: while ExportFile holds a name, each document started by StartDoc is also written
// to that file, as one self-contained HTML file, when EndDoc ends it. The file is titled with
// ExportTitle as it stood at StartDoc (the caption of the window that saves it), or, while that
// is empty, with the first page's header. The file is written through
// a temporary file and a rename, so it is either complete or not there (an existing file is only
// replaced on success). A backslash in the name is taken as a folder separator. A name that is one
// of the program's own data files is refused with an exclamation box titled "Save to HTML"; a
// file that cannot be written gets the critical error box of the error reporter with the export
// error label ("VSPrinter.Export" unless the caller names its own), error 75. Either way EndDoc
// returns false and lastExportError() tells why; the document itself is complete.

#include "platform/report/LayoutCache.h"
#include "platform/report/ReportDocument.h"

#include <QObject>
#include <QString>
#include <optional>

class QPagedPaintDevice;
class QPainter;

// Font: the control's current font as a whole; callers read its Name.
struct VSFont {
    QString Name;
    double Size = 11.0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class VSPrinter : public QObject
{
    Q_OBJECT
public:
    explicit VSPrinter(QObject* parent = nullptr);
    ~VSPrinter() override;

    // The reporter of export failures (label, error number, description). The default shows the
    // critical box through the box seam in the program's error format; the program installs its
    // own error reporter (InitializeReport does).
    using ErrorReporter = void (*)(const QString& label, int number, const QString& description);
    static void setErrorReporter(ErrorReporter reporter); // nullptr restores the default

    // ---- Document -----------------------------------------------------------------------------
    // A new, empty document whose first page is started: the old document is discarded,
    // BackColor becomes white, the position moves to the top-left corner of the margins and the
    // preview page becomes 1.
    void StartDoc();
    // Finishes the last page and the document (the preview shows it, the page count is final)
    // and writes the export file if one was named at StartDoc. False only when that export failed.
    // Without an open document it does nothing and returns true.
    bool EndDoc();
    // Finishes the page under way and starts the next; output continues at the top margin.
    void NewPage();
    bool IsDocOpen() const { return m_docOpen; }

    // Writing a text: one paragraph in the current style. The first line starts at CurrentX when
    // that was set since the last output, else at MarginLeft + IndentLeft + IndentFirst; further
    // lines at MarginLeft + IndentLeft. The paragraph's top is CurrentY. Words wrap at the page
    // width - MarginRight - IndentRight (a text whose first line has less than 360 twips there is
    // not wrapped; a word wider than the column is split only in the flow, never at an explicit
    // CurrentX); CR LF, CR or LF break a line; tabs go to the next multiple of IndentTab. A line
    // that would pass the bottom margin starts a new page (unless it is already at the top
    // margin). Afterwards CurrentY is below the last line plus SpaceAfter and CurrentX is back at
    // the flow position. Text at an explicit position may stand outside the margins.
    void Write(const QString& text);
    VSPrinter& operator<<(const QString& text)
    {
        Write(text);
        return *this;
    }

    int PageCount() const { return int(m_doc.pages.size()); }
    double PageWidth() const { return report::kPageWidth; }
    double PageHeight() const { return report::kPageHeight; }

    // ---- Position ----------------------------------------------------------------------------
    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const { return m_y; }
    void setCurrentY(double y);

    // ---- Text style (applies to the text written afterwards) ----------------------------------
    QString FontName() const { return m_style.fontName; }
    void setFontName(const QString& name); // refused: empty
    double FontSize() const { return m_style.fontSize; }
    void setFontSize(double points); // refused: not in (0, 1638]
    bool FontBold() const { return m_style.bold; }
    void setFontBold(bool on) { m_style.bold = on; }
    bool FontItalic() const { return m_style.italic; }
    void setFontItalic(bool on) { m_style.italic = on; }
    bool FontUnderline() const { return m_style.underline; }
    void setFontUnderline(bool on) { m_style.underline = on; }
    bool FontStrikethru() const { return m_style.strikethru; }
    void setFontStrikethru(bool on) { m_style.strikethru = on; }
    VSFont Font() const;
    qint32 TextColor() const { return m_style.color; }
    void setTextColor(qint32 color) { m_style.color = color; }
    // Alignment codes 0 to 8: 0, 3, 6 left; 1, 4, 7 right; 2, 5, 8 centred (6 is the body style).
    int TextAlign() const { return m_style.align; }
    void setTextAlign(int code);
    // Tenths of a degree counter-clockwise (900 is a quarter turn); kept modulo 3600.
    double TextAngle() const { return m_style.angle; }
    void setTextAngle(double tenths);
    double IndentLeft() const { return m_indentLeft; }
    void setIndentLeft(double twips);
    double IndentFirst() const { return m_indentFirst; }
    void setIndentFirst(double twips);
    double IndentRight() const { return m_indentRight; }
    void setIndentRight(double twips);
    double IndentTab() const { return m_indentTab; }
    void setIndentTab(double twips); // refused: 0 or less
    double SpaceAfter() const { return m_spaceAfter; }
    void setSpaceAfter(double twips); // refused: below 0

    // ---- Pens and brushes (outlines and fills of the following shapes) -------------------------
    // Pen styles: 0 solid, 1 dashes, 2 dots, 3 dash dot, 4 dash dot dot, 5 none, 6 solid.
    // Brush styles: 0 solid, 1 none (transparent), 2 to 7 hatchings. Pen width in twips.
    qint32 PenColor() const { return m_penColor; }
    void setPenColor(qint32 color) { m_penColor = color; }
    int PenStyle() const { return m_penStyle; }
    void setPenStyle(int code);
    double PenWidth() const { return m_penWidth; }
    void setPenWidth(double twips); // refused: below 0
    qint32 BrushColor() const { return m_brushColor; }
    void setBrushColor(qint32 color) { m_brushColor = color; }
    int BrushStyle() const { return m_brushStyle; }
    void setBrushStyle(int code);

    // ---- Drawing (none of these moves the current position or breaks the page) ----------------
    // A disc centred at (x, y).
    void DrawCircle(double x, double y, double radius);
    // A pie slice running counter-clockwise from `startAngle` to `endAngle` (radians, 0 to the
    // right, PI/2 up the page, both taken modulo 2*PI). Equal angles draw nothing.
    void DrawCircle(double x, double y, double radius, double startAngle, double endAngle);
    // A rectangle between two corners (in any order).
    void DrawRectangle(double left, double top, double right, double bottom);
    // The text in the current style with the top-left corner of its box at (left, top), turned by
    // TextAngle about that corner; it wraps at `width` when width > 0. `height` is not a limit.
    void TextBox(const QString& text, double left, double top, double width, double height);

    // ---- Page set-up ---------------------------------------------------------------------------
    // The page colour of the whole document (StartDoc makes it white).
    qint32 BackColor() const { return m_doc.backColor; }
    void setBackColor(qint32 color);
    double MarginLeft() const { return m_marginLeft; }
    void setMarginLeft(double twips);
    double MarginRight() const { return m_marginRight; }
    void setMarginRight(double twips);
    double MarginTop() const { return m_marginTop; }
    void setMarginTop(double twips);
    double MarginBottom() const { return m_marginBottom; }
    void setMarginBottom(double twips);
    double MarginHeader() const { return m_marginHeader; }
    void setMarginHeader(double twips);
    double MarginFooter() const { return m_marginFooter; }
    void setMarginFooter(double twips);
    // Any code other than 0 frames each page with a thin grey line a quarter of the way into
    // each margin (pages with a margin under 360 twips get no frame). Stored as passed.
    int PageBorder() const { return m_pageBorder; }
    void setPageBorder(int code) { m_pageBorder = code; }
    // Stored as passed; the layout always uses one column. Refused: below 1.
    int Columns() const { return m_columns; }
    void setColumns(int count);
    int TableBorder() const { return m_tableBorder; }
    void setTableBorder(int code) { m_tableBorder = code; }
    double X1() const { return m_x1; }
    void setX1(double v) { m_x1 = v; }
    double Y1() const { return m_y1; }
    void setY1(double v) { m_y1 = v; }
    double X2() const { return m_x2; }
    void setX2(double v) { m_x2 = v; }
    double Y2() const { return m_y2; }
    void setY2(double v) { m_y2 = v; }
    QString ToolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& text) { m_toolTipText = text; }

    // ---- Header and footer -------------------------------------------------------------------
    QString Header() const { return m_header; }
    void setHeader(const QString& text) { m_header = text; }
    QString Footer() const { return m_footer; }
    void setFooter(const QString& text) { m_footer = text; }
    qint32 HdrColor() const { return m_hdr.color; }
    void setHdrColor(qint32 color) { m_hdr.color = color; }
    QString HdrFontName() const { return m_hdr.fontName; }
    void setHdrFontName(const QString& name); // refused: empty
    bool HdrFontBold() const { return m_hdr.bold; }
    void setHdrFontBold(bool on) { m_hdr.bold = on; }
    bool HdrFontItalic() const { return m_hdr.italic; }
    void setHdrFontItalic(bool on) { m_hdr.italic = on; }
    bool HdrFontStrikethru() const { return m_hdr.strikethru; }
    void setHdrFontStrikethru(bool on) { m_hdr.strikethru = on; }
    bool HdrFontUnderline() const { return m_hdr.underline; }
    void setHdrFontUnderline(bool on) { m_hdr.underline = on; }
    double HdrFontSize() const { return m_hdr.fontSize; }
    void setHdrFontSize(double points); // refused: not in (0, 1638]

    // ---- Preview state -------------------------------------------------------------------------
    // 0: the zoom percentage applies; 1 page width; 2 two pages side by side; 3 page height;
    // 4 the whole page fitted into the pane. Refused: outside 0 to 4.
    int ZoomMode() const { return m_zoomMode; }
    void setZoomMode(int mode);
    // The magnification in per cent. Setting it switches to zoom mode 0. In a fitting mode it
    // reads the magnification the preview last fitted. Refused: not in (0, 1000].
    double Zoom() const { return m_zoom; }
    void setZoom(double percent);
    // For the preview: the magnification it fitted in a fitting mode (the mode stays).
    void setFittedZoom(double percent);
    // The page on show, from 1 (0 while there are no pages); set values are kept within the
    // document.
    int PreviewPage() const;
    void setPreviewPage(int page);

    // ---- Export ------------------------------------------------------------------------------
    // The empty text ends exporting.
    QString ExportFile() const { return m_exportFile; }
    void setExportFile(const QString& path) { m_exportFile = path; }
    // The title of the exported file; the empty text titles it with the first page's header.
    QString ExportTitle() const { return m_exportTitle; }
    void setExportTitle(const QString& title) { m_exportTitle = title; }
    // Why the last export failed, or "" after a successful one (or none).
    QString lastExportError() const { return m_lastExportError; }
    // The label the error reporter gets for a file that cannot be written; the empty text
    // restores "VSPrinter.Export". A window that exports under one of its handlers names the
    // handler here, so that the failure is told once, under that handler's label.
    QString ExportErrorLabel() const;
    void setExportErrorLabel(const QString& label) { m_exportErrorLabel = label; }

    // ---- Painting and printing ---------------------------------------------------------------
    // Paints page `page` (from 1) into `target`, scaled uniformly and centred.
    void paintPage(QPainter& painter, int page, const QRectF& target) const;
    // Prints every page of the current document on `device` (a QPrinter or a QPdfWriter), one
    // page per sheet, each scaled to fit the device's page. False when there is nothing to
    // print or the device cannot be painted on.
    bool PrintDoc(QPagedPaintDevice& device) const;
    // The name the current document goes by, printed or saved: `title` (the caption of the
    // window that shows it), or while that is blank the first page's header.
    QString DocumentTitle(const QString& title) const;

    // The pages as laid out, for the painter, the exporter and tests.
    const report::Document& document() const { return m_doc; }

signals:
    void NewPageEvent();
    void BeforeHeader();
    // StartDoc or EndDoc changed what there is to show.
    void documentChanged();
    // The page on show, the zoom or the zoom mode changed.
    void previewChanged();

private:
    void ensureDoc();
    void startPage();
    void finishPage();
    void pageBreak();
    report::Page& currentPage() { return m_doc.pages.last(); }
    double contentTop() const { return m_marginTop; }
    double contentBottom() const { return report::kPageHeight - m_marginBottom; }
    std::optional<report::TextItem> captionItem(const QString& text, report::TextItem::Kind kind,
                                                double bandTop, double bandBottom);
    report::ShapeItem shapeTemplate() const;
    void addShape(report::ShapeItem shape);
    template <class F> void raise(F&& emitter);
    bool exportDocument();

    report::Document m_doc;
    report::LayoutCache m_layouts; // the laid-out texts of the document under way
    bool m_docOpen = false;
    int m_eventDepth = 0;
    QString m_exportTarget;      // the export file named when the document under way was started
    QString m_exportTargetTitle; // and the title named then

    double m_y = 1440.0;
    std::optional<double> m_explicitX;

    report::TextStyle m_style;
    double m_indentLeft = 0.0;
    double m_indentFirst = 0.0;
    double m_indentRight = 0.0;
    double m_indentTab = 720.0;
    double m_spaceAfter = 0.0;

    qint32 m_penColor = 0;
    int m_penStyle = 0;
    double m_penWidth = 1.0;
    qint32 m_brushColor = 0xFFFFFF;
    int m_brushStyle = 0;

    double m_marginLeft = 1440.0;
    double m_marginRight = 1440.0;
    double m_marginTop = 1440.0;
    double m_marginBottom = 1440.0;
    double m_marginHeader = 0.0;
    double m_marginFooter = 0.0;
    int m_pageBorder = 0;
    int m_columns = 1;
    int m_tableBorder = 0;
    double m_x1 = 0.0, m_y1 = 0.0, m_x2 = 0.0, m_y2 = 0.0;
    QString m_toolTipText;

    QString m_header;
    QString m_footer;
    report::TextStyle m_hdr;

    int m_zoomMode = 0;
    double m_zoom = 100.0;
    int m_previewPage = 1;

    QString m_exportFile;
    QString m_exportTitle;
    QString m_lastExportError;
    QString m_exportErrorLabel;
};
