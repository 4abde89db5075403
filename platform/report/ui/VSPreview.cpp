/*
 * Lays out and paints one or two report pages in a scrolling viewport. Signals from the VSPrinter
 * and resizes of the pane both lead to relayout, which passes a fitted magnification to the
 * surface, sets the scroll ranges and asks for a repaint. Painting works out the page rectangles
 * afresh from the surface's state and the scroll bar values, so the pane stores no geometry.
 * Printing uses a separate QPrinter that is kept between calls.
 */
#include "VSPreview.h"

#include "platform/MessageBoxes.h"

#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>

namespace
{

// The grey space around and between pages, in pixels.
constexpr double kGap = 12.0;

} // namespace

// m_own is declared before m_vp, so the surface exists when its address is taken; swapping the two
// members would break this initialiser.
VSPreview::VSPreview(QWidget* parent)
    : QAbstractScrollArea(parent), m_own(std::make_unique<VSPrinter>()), m_vp(m_own.get())
{
    connect(this, &QObject::objectNameChanged, m_vp,
            [this](const QString& name) { m_vp->setObjectName(name); });
    attach();
}

VSPreview::VSPreview(VSPrinter* surface, QWidget* parent)
    : QAbstractScrollArea(parent), m_vp(surface)
{
    attach();
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
VSPreview::~VSPreview() = default;

void VSPreview::attach()
{
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    connect(m_vp, &VSPrinter::documentChanged, this, &VSPreview::relayout);
    connect(m_vp, &VSPrinter::previewChanged, this, &VSPreview::relayout);
    relayout();
}

// Turns twips into pixels for each axis: a page 12240 twips wide is 8.5 inches, so 816 pixels at
// 96 dpi and 100 per cent.
QSizeF VSPreview::pageSizeAt(double zoom) const
{
    const double dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    return {m_vp->PageWidth() / report::kTwipsPerInch * dpiX * zoom / 100.0,
            m_vp->PageHeight() / report::kTwipsPerInch * dpiY * zoom / 100.0};
}

double VSPreview::fittedZoom() const
{
    // The room a fitted page may take; a scroll bar that may appear is allowed for, so fitting
    // does not change the room it fitted into.
    const QSizeF unit = pageSizeAt(100.0);
    const double frame = 2.0 * frameWidth();
    // The outer size less the frame is used, since the viewport itself shrinks when a scroll bar
    // appears. In mode 1, w = 855 and a 15 pixel bar leave 855 - 15 - 24 = 816, which fits an 816
    // pixel page at 100 per cent.
    const double w = std::max(1.0, width() - frame);
    const double h = std::max(1.0, height() - frame);
    const double bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const double byWidth = (w - bar - 2 * kGap) / unit.width() * 100.0;
    const double byHeight = (h - bar - 2 * kGap) / unit.height() * 100.0;
    const double wholeWidth = (w - 2 * kGap) / unit.width() * 100.0;
    const double wholeHeight = (h - 2 * kGap) / unit.height() * 100.0;
    double zoom = 100.0;
    switch (m_vp->ZoomMode()) {
    case 1:
        zoom = byWidth;
        break;
    case 2:
        zoom = std::min((w - 3 * kGap) / 2.0 / unit.width() * 100.0, wholeHeight);
        break;
    case 3:
        zoom = byHeight;
        break;
    case 4:
        zoom = std::min(wholeWidth, wholeHeight);
        break;
    default:
        zoom = m_vp->Zoom();
        break;
    }
    return std::clamp(zoom, 1.0, 1000.0);
}

double VSPreview::effectiveZoom() const
{
    return m_vp->ZoomMode() == 0 ? m_vp->Zoom() : fittedZoom();
}

QList<int> VSPreview::pagesOnShow() const
{
    const int page = m_vp->PreviewPage();
    if (page < 1)
        return {};
    // The last page has no partner: of five pages, page 3 brings 3 and 4, but page 5 stands alone.
    if (m_vp->ZoomMode() == 2 && page < m_vp->PageCount())
        return {page, page + 1};
    return {page};
}

QSizeF VSPreview::contentSize() const
{
    const QSizeF page = pageSizeAt(effectiveZoom());
    // Mode 2 counts both columns even when one page is left, so the last page keeps the left
    // place.
    const int columns = m_vp->ZoomMode() == 2 ? 2 : 1;
    return {columns * page.width() + (columns + 1) * kGap, page.height() + 2 * kGap};
}

QRectF VSPreview::pageRect(int page) const
{
    const QList<int> shown = pagesOnShow();
    const auto at = shown.indexOf(page);
    if (at < 0)
        return {};
    const QSizeF size = pageSizeAt(effectiveZoom());
    const QSizeF content = contentSize();
    const QSizeF view = viewport()->size();
    // Pages smaller than the pane stand in its middle.
    const double left = content.width() < view.width() ? (view.width() - content.width()) / 2
                                                       : -horizontalScrollBar()->value();
    const double top = content.height() < view.height() ? (view.height() - content.height()) / 2
                                                        : -verticalScrollBar()->value();
    return {QPointF(left + kGap + double(at) * (size.width() + kGap), top + kGap), size};
}

void VSPreview::relayout()
{
    if (m_vp->ZoomMode() != 0)
        m_vp->setFittedZoom(fittedZoom());
    const QSizeF content = contentSize();
    const QSize view = viewport()->size();
    // Rounding up keeps a part pixel reachable: content 823.2 wide in an 800 pixel view gives a
    // range of 0 to 24.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

void VSPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void VSPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    for (const int page : pagesOnShow()) {
        const QRectF r = pageRect(page);
        // The shadow goes down first and the outline last, because each step paints over the one
        // before.
        painter.fillRect(r.translated(3, 3), QColor(0, 0, 0, 90));
        m_vp->paintPage(painter, page, r);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

QPrinter& VSPreview::printer()
{
    // The paper defaults are set just once, so what the dialog changes on this printer stays for
    // PrintDoc.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
        m_printer->setPageOrientation(QPageLayout::Portrait);
    }
    return *m_printer;
}

bool VSPreview::PrintDialog(int)
{
    QPrinter& p = printer();
    if (m_vp->PageCount() > 0)
        p.setFromTo(0, 0); // the whole document
    return platform::PrintDialog(&p, this);
}

bool VSPreview::PrintDoc()
{
    return m_vp->PrintDoc(printer());
}
