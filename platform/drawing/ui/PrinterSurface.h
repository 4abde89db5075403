#pragma once
// The printer face of the picture surface: the drawing is kept like the screen's and sent to the
// printer as one page at EndDoc, mapped onto the printable area with the same uniform, centred
// scale. Its default coordinate system is the printable area in twips, from its top left corner.
//
// The printer is the system's default one, taken without a dialog. Tests install a factory that
// gives a PDF printer instead.

#include "platform/drawing/DrawSurface.h"

#include <functional>
#include <memory>

class QPrinter;

namespace platform
{

class PrinterSurface final : public DrawSurface
{
public:
    using Factory = std::function<std::unique_ptr<QPrinter>()>;

    // The surface on the printer the factory gives. Throws VbError ErrPrinter (482 "Printer
    // error") when there is no printer.
    static std::unique_ptr<PrinterSurface> Open();
    // Replaces the printer source; an empty factory restores the system's default printer.
    static void setPrinterFactory(Factory factory);

    ~PrinterSurface() override;
    QPrinter& printer() { return *m_printer; }

    // Prints the page drawn so far and empties the surface. Throws ErrPrinter when the printer
    // cannot be written to.
    void EndDoc();

private:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer, const QSizeF& twips);
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace platform
