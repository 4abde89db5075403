/*
 * Keeps a drawing in memory and sends it to a printer as a single page. Open gets a printer from
 * the installed factory, or else the system default, and sizes the surface to its printable area
 * in twips; EndDoc then paints the kept items and clears them.
 */
#include "PrinterSurface.h"

#include "platform/VbError.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform
{

namespace
{

std::unique_ptr<QPrinter> defaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return nullptr;
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

PrinterSurface::Factory& factory()
{
    // Built on first use, so a factory can be set even during static initialisation.
    static PrinterSurface::Factory f;
    return f;
}

} // namespace

void PrinterSurface::setPrinterFactory(Factory f)
{
    factory() = std::move(f);
}

std::unique_ptr<PrinterSurface> PrinterSurface::Open()
{
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : defaultPrinter();
    if (!printer || !printer->isValid())
        throw VbError(ErrPrinter);
    const QRectF inches = printer->pageRect(QPrinter::Inch);
    const QSizeF twips(inches.width() * 1440.0, inches.height() * 1440.0);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(std::move(printer), twips));
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer, const QSizeF& twips)
    : DrawSurface(twips), m_printer(std::move(printer))
{
}

PrinterSurface::~PrinterSurface() = default;

void PrinterSurface::EndDoc()
{
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        throw VbError(ErrPrinter);
    // The painter's origin is the top left corner of the printable area.
    const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
    // One unit at 96 dpi, scaled to the printer: 600 dpi gives 6.25, and low resolutions stay at
    // 1.
    const double lineWidth = std::max(1.0, m_printer->resolution() / 96.0);
    paint(painter, items(), QRectF(QPointF(0, 0), page.size()), lineWidth);
    if (!painter.end())
        throw VbError(ErrPrinter);
    // Reached after a successful end; a throw above leaves the items in place.
    Cls();
}

} // namespace platform
