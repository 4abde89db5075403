#pragma once
// VSPreview: the preview pane of a report surface. It shows the page on show (PreviewPage) of
// its VSPrinter at the zoom percentage in zoom mode 0, or fitted to the pane in the other modes
// (1 the page width, 2 two pages side by side, 3 the page height, 4 the whole page), scrolls
// when the pages are larger than the pane, and repaints when the document starts or ends and
// when the page on show, the zoom or the zoom mode changes. In a fitting mode it tells the
// VSPrinter the magnification it fitted, so Zoom reads it back.
//
// It also prints: PrintDialog shows the print dialog through the box seam on the pane's own
// printer, and PrintDoc prints the whole current document on it, each page scaled to the paper.

#include "platform/report/VSPrinter.h"

#include <QAbstractScrollArea>
#include <memory>

class QPrinter;

class VSPreview : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // A pane with a report surface of its own, which follows the pane's objectName.
    explicit VSPreview(QWidget* parent = nullptr);
    // A pane that shows `surface` (not owned; it must outlive the pane).
    explicit VSPreview(VSPrinter* surface, QWidget* parent = nullptr);
    ~VSPreview() override;

    VSPrinter& vp() { return *m_vp; }
    const VSPrinter& vp() const { return *m_vp; }

    // The print dialog (dialog type 0, the only one) for the pane's printer; true when the user
    // confirmed it.
    bool PrintDialog(int dialogType = 0);
    // Prints every page of the document on the pane's printer. False when nothing was printed.
    bool PrintDoc();
    // The pane's printer, made on first use (high resolution, US Letter).
    QPrinter& printer();

    // The magnification the pages are drawn at now, in per cent.
    double effectiveZoom() const;
    // The pages on show (one, or two side by side in mode 2), from 1.
    QList<int> pagesOnShow() const;
    // Where page `page` stands in the viewport now (empty when it is not on show).
    QRectF pageRect(int page) const;

    QSize sizeHint() const override { return {480, 600}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void attach();
    void relayout();
    QSizeF pageSizeAt(double zoom) const;
    double fittedZoom() const;
    QSizeF contentSize() const;

    std::unique_ptr<VSPrinter> m_own;
    VSPrinter* m_vp = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};
