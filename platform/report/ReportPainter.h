#pragma once
// Painting of one page of a document. The same routine serves the preview, the printer and the
// tests, so what is shown is what is printed.

#include "platform/report/ReportDocument.h"

#include <QBrush>
#include <QPen>

class QPainter;

namespace report
{

// Paints page `index` (from 0) of `doc` into `target`, scaled uniformly to fit it and centred in
// it. Nothing is painted for an index outside the document.
void paintPage(QPainter& painter, const Document& doc, int index, const QRectF& target);

// The pen and brush of a shape, in twips. Pen style codes: 0 solid, 1 dashes, 2 dots, 3 dash dot,
// 4 dash dot dot, 5 none, 6 solid; brush style codes: 0 solid, 1 none, 2 horizontal, 3 vertical,
// 4 forward diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross hatching.
QPen shapePen(const ShapeItem& shape);
QBrush shapeBrush(const ShapeItem& shape);
inline bool isValidPenStyle(int code)
{
    return code >= 0 && code <= 6;
}
inline bool isValidBrushStyle(int code)
{
    return code >= 0 && code <= 7;
}

} // namespace report
