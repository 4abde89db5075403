/*
 * Builds the caption label ready styled; the caller adds it to a layout and sets its text.
 */
#include "CaptionBand.h"

#include "ElidedLabel.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

ElidedLabel* CaptionBand(QWidget* parent)
{
    auto* band = new ElidedLabel(parent);
    band->setObjectName(QStringLiteral("vsTop"));
    band->setTextFormat(Qt::PlainText);
    band->setFrameShape(QFrame::StyledPanel);
    band->setAlignment(Qt::AlignCenter);
    QFont font = band->font();
    font.setBold(true);
    // A 10 point font becomes 13 point.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    band->setFont(font);
    band->setMargin(4);
    return band;
}
