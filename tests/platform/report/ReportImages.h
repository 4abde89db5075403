#pragma once
// Pages painted into images, and what tests read from them.

#include "platform/report/ReportColor.h"
#include "platform/report/VSPrinter.h"

#include <QImage>
#include <QPainter>

// Page `page` painted at `pixelsPerTwip` (0.05 is 72 dpi), on a grey ground that shows where the
// page is not.
inline QImage renderPage(const VSPrinter& vp, int page, double pixelsPerTwip = 0.05)
{
    QImage image(int(vp.PageWidth() * pixelsPerTwip), int(vp.PageHeight() * pixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    vp.paintPage(painter, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The colour at a page position in twips.
inline QColor pixelAt(const QImage& image, double x, double y, double pixelsPerTwip = 0.05)
{
    return image.pixelColor(int(x * pixelsPerTwip), int(y * pixelsPerTwip));
}

// How many pixels inside `area` (twips) are darker than light grey.
inline int inkIn(const QImage& image, const QRectF& area, double pixelsPerTwip = 0.05)
{
    const QRect r = QRectF(area.topLeft() * pixelsPerTwip, area.size() * pixelsPerTwip)
                        .toAlignedRect()
                        .intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++count;
    return count;
}
