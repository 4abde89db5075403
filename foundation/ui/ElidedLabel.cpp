#include "ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <vector>

namespace
{
// The width of a few letters and the ellipsis, shared by every such label of the same font on a
// screen of the same resolution (the status bar's panels share one).
struct FewWidth {
    QString font;
    int dpi = 0;
    int width = 0;
};

std::vector<FewWidth>& fewWidths()
{
    static std::vector<FewWidth> widths;
    return widths;
}

int fewWidth(const QFont& font, const QFontMetrics& fm, int dpi)
{
    const QString key = font.key();
    std::vector<FewWidth>& widths = fewWidths();
    for (const FewWidth& w : widths)
        if (w.dpi == dpi && w.font == key)
            return w.width;
    const int width = fm.horizontalAdvance(QStringLiteral("Xxx\u2026"));
    widths.push_back(FewWidth{key, dpi, width});
    return width;
}
} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

// Where QLabel draws its text: inside the frame, the margin and the indent on the aligned side.
QRect ElidedLabel::textRect() const
{
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        else if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
    }
    return r;
}

void ElidedLabel::setKeptSuffix(const QString& suffix)
{
    m_keptSuffix = suffix;
    update();
}

QString ElidedLabel::shownText() const
{
    const QString whole = text();
    const QFont f = font();
    const int width = textRect().width();
    if (!m_shown.valid || m_shown.width != width || m_shown.whole != whole ||
        m_shown.suffix != m_keptSuffix || m_shown.font != f) {
        m_shown.shown = shorten(whole, fontMetrics(), width);
        m_shown.whole = whole;
        m_shown.font = f;
        m_shown.width = width;
        m_shown.suffix = m_keptSuffix;
        m_shown.valid = true;
    }
    return m_shown.shown;
}

QString ElidedLabel::shorten(const QString& whole, const QFontMetrics& fm, int width) const
{
    if (fm.horizontalAdvance(whole) <= width)
        return whole;
    if (!m_keptSuffix.isEmpty() && whole.size() > m_keptSuffix.size() &&
        whole.endsWith(m_keptSuffix)) {
        const QString head = whole.chopped(m_keptSuffix.size());
        const int room = width - fm.horizontalAdvance(m_keptSuffix);
        const QString shortened = fm.elidedText(head, Qt::ElideRight, room);
        if (!shortened.isEmpty() && shortened != head)
            return shortened + m_keptSuffix;
    }
    return fm.elidedText(whole, Qt::ElideRight, width);
}

void ElidedLabel::forget() const
{
    m_shown.valid = false;
    m_few = -1;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const int chrome = qMax(0, width() - textRect().width());
    // No narrower than the frame, margins and indent: an empty text needs no letters measured.
    if (whole.width() <= chrome)
        return whole;
    const QFont f = font();
    if (m_few < 0 || m_fewFont != f) {
        m_few = fewWidth(f, fontMetrics(), logicalDpiY());
        m_fewFont = f;
    }
    return QSize(qMin(whole.width(), m_few + chrome), whole.height());
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    switch (event->type()) {
    // The font is compared at each use; what changes the font itself: the screen and the fonts
    // installed.
    case QEvent::ApplicationFontChange:
    case QEvent::ScreenChangeInternal:
        if (event->type() == QEvent::ApplicationFontChange)
            fewWidths().clear();
        forget();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
