#include "WrappedLabel.h"

#include <QEvent>

namespace
{
qint64 g_measured = 0;
}

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

qint64 WrappedLabel::HeightsMeasured()
{
    return g_measured;
}

WrappedLabel::Shape WrappedLabel::shape() const
{
    Shape s;
    s.text = text();
    s.font = font();
    s.alignment = alignment();
    s.direction = layoutDirection();
    s.format = textFormat();
    s.margin = margin();
    s.indent = indent();
    s.frameWidth = frameWidth();
    s.contents = contentsMargins();
    s.minimum = minimumSize();
    s.wrap = wordWrap();
    s.buddy = buddy() != nullptr;
    return s;
}

void WrappedLabel::forget() const
{
    m_heights.fill(Height{});
    m_next = 0;
}

int WrappedLabel::heightForWidth(int width) const
{
    // Rich text keeps a document of its own; only plain text is measured afresh each time.
    if (textFormat() != Qt::PlainText || !pixmap().isNull())
        return QLabel::heightForWidth(width);
    Shape now = shape();
    if (!(now == m_shape)) {
        m_shape = std::move(now);
        forget();
    }
    for (const Height& h : m_heights)
        if (h.width == width)
            return h.height;
    ++g_measured;
    const int height = QLabel::heightForWidth(width);
    m_heights[m_next] = Height{width, height};
    m_next = (m_next + 1) % m_heights.size();
    return height;
}

bool WrappedLabel::event(QEvent* event)
{
    switch (event->type()) {
    // What measures the text beyond the label's own settings: its style and its screen.
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
