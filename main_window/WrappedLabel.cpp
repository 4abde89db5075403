#include "WrappedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace
{
qint64 g_measured = 0;
qint64 g_shaped = 0;

// Whether every character of the text runs left to right or takes the direction of its
// neighbours: such a text is one run of one direction however the bidi algorithm is applied,
// which a text measured without it and painted with it needs to come out the same.
bool leftToRightOnly(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

// The styles whose drawing of an item's text is QStyle's own (a pen of the text's role, then
// QPainter::drawText); a style sheet or a style of another kind may draw texts otherwise.
bool drawsTextsPlainly(const QStyle* style)
{
    const char* name = style->metaObject()->className();
    return qstrcmp(name, "QFusionStyle") == 0 || qstrcmp(name, "QWindowsStyle") == 0 ||
           qstrcmp(name, "QCommonStyle") == 0;
}

constexpr int Centres = Qt::AlignVCenter | Qt::AlignHCenter;
} // namespace

// A label's text shaped once, its lines broken anew for each width asked. Measures and paints
// as QPainter and QFontMetrics do with a text, flags and a rectangle, for a plain text that runs
// left to right: a new line at each '\n', tabs at every eight "x" where the text is aligned on
// the left (blanks elsewhere), the font's leading between lines, each line on a whole pixel.
class WrappedLabel::Text
{
public:
    Text(const QString& text, const QFont& font, bool expandTabs)
        : m_source(text), m_font(font), m_expandTabs(expandTabs),
          m_richGuess(Qt::mightBeRichText(text)),
          m_usable(leftToRightOnly(text) && !text.contains(QChar(0x9c)) &&
                   !text.contains(QChar(0xad)))
    {
        QString shown = text;
        for (QChar& c : shown) {
            if (c == u'\r')
                c = u' ';
            else if (c == u'\n')
                c = QChar::LineSeparator;
            else if (c == u'\t' && !expandTabs)
                c = u' ';
        }
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        if (expandTabs && text.contains(u'\t'))
            option.setTabStopDistance(qRound(QFontMetricsF(font).horizontalAdvance(u'x') * 8));
        m_layout.setText(shown);
        m_layout.setFont(font);
        m_layout.setTextOption(option);
        // Keeps the shaped glyphs between one breaking of the lines and the next.
        m_layout.setCacheEnabled(true);
        m_leading = QFontMetricsF(font).leading();
    }

    bool isOf(const QString& text, const QFont& font, bool expandTabs) const
    {
        return m_expandTabs == expandTabs && m_source == text && m_font == font;
    }
    // Whether it may be rich text, for a label that guesses.
    bool richGuess() const { return m_richGuess; }
    // Whether it can be laid out here at all: not a text with a part that runs right to left,
    // with length variants (U+009C) or with soft hyphens, shown or not by the line they end.
    bool usable() const { return m_usable; }

    // The bounds of the text in `r`, as QFontMetrics::boundingRect(r, flags, text) gives them.
    QRect measure(const QRect& r, int flags)
    {
        const Bounds b = bounds(r, flags, false);
        return b.rect.toAlignedRect();
    }

    // Draws the text in `r` with the painter's pen, as QPainter::drawText(r, flags, text) does.
    void draw(QPainter& painter, const QRect& r, int flags)
    {
        const Bounds b = bounds(r, flags, true);
        const QRectF area(r);
        const bool clip = !area.contains(b.rect);
        if (clip) {
            painter.save();
            painter.setClipRect(area, Qt::IntersectClip);
        }
        for (int i = 0; i < b.lines; ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const qreal advance = line.horizontalAdvance();
            qreal x = 0;
            if (flags & Qt::AlignRight)
                x = area.width() - advance;
            else if (flags & Qt::AlignHCenter)
                x = (area.width() - advance) / 2;
            line.draw(&painter, QPointF(area.x() + x, area.y() + b.yOffset));
        }
        if (clip)
            painter.restore();
    }

private:
    struct Bounds {
        QRectF rect;
        qreal yOffset = 0;
        int lines = 0;
    };

    // Breaks the lines at `width`. A layout begun anew shapes its text anew; once begun, it is
    // never ended, and its lines are cleared and made again for each new width, the shaped
    // glyphs kept.
    void breakLines(qreal width)
    {
        if (m_lineWidth == width && m_layout.lineCount() > 0)
            return;
        if (!m_begun) {
            m_begun = true;
            ++g_shaped;
            m_layout.beginLayout();
        } else {
            m_layout.clearLayout();
        }
        m_lineWidth = width;
        qreal height = -m_leading;
        for (;;) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            height = qCeil(height + m_leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
        }
    }

    // The lines' bounds in `r`; a painting stops at the first line that reaches r's bottom.
    Bounds bounds(const QRect& rect, int flags, bool painting)
    {
        const QRectF r(rect);
        breakLines(qMax<qreal>(0, r.width()));
        Bounds b;
        qreal width = 0;
        qreal height = 0;
        const int count = m_layout.lineCount();
        for (int i = 0; i < count; ++i) {
            const QTextLine line = m_layout.lineAt(i);
            height = line.y() + line.ascent() + line.descent();
            width = qMax(width, line.naturalTextWidth());
            b.lines = i + 1;
            if (painting && height >= r.height())
                break;
        }
        qreal xOffset = 0;
        if (flags & Qt::AlignBottom)
            b.yOffset = r.height() - height;
        else if (flags & Qt::AlignVCenter)
            b.yOffset = (r.height() - height) / 2;
        if (flags & Qt::AlignRight)
            xOffset = r.width() - width;
        else if (flags & Qt::AlignHCenter)
            xOffset = (r.width() - width) / 2;
        b.rect = QRectF(r.x() + xOffset, r.y() + b.yOffset, width, height);
        return b;
    }

    QString m_source;
    QFont m_font;
    bool m_expandTabs;
    bool m_richGuess;
    bool m_usable;
    QTextLayout m_layout;
    qreal m_leading = 0;
    qreal m_lineWidth = -1;
    bool m_begun = false;
};

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

WrappedLabel::~WrappedLabel() = default;

qint64 WrappedLabel::HeightsMeasured()
{
    return g_measured;
}

qint64 WrappedLabel::TextsShaped()
{
    return g_shaped;
}

WrappedLabel::Shape WrappedLabel::shape() const
{
    Shape s;
    s.text = QLabel::text();
    s.font = font();
    s.alignment = alignment();
    s.direction = layoutDirection();
    s.format = textFormat();
    s.margin = margin();
    s.indent = indent();
    s.frameWidth = frameWidth();
    s.contents = contentsMargins();
    s.minimum = minimumSize();
    s.maximumWidth = maximumWidth();
    s.wrap = wordWrap();
    s.buddy = buddy() != nullptr;
    s.interaction = textInteractionFlags();
    s.focus = focusPolicy();
    return s;
}

void WrappedLabel::forget() const
{
    m_heights.fill(Height{});
    m_next = 0;
    m_sizeHint = QSize();
    m_minimumSizeHint = QSize();
}

void WrappedLabel::follow() const
{
    Shape now = shape();
    if (!(now == m_shape)) {
        m_shape = std::move(now);
        forget();
    }
}

// The flags QLabel keeps with its alignment: the wrapping, and tabs expanded.
int WrappedLabel::alignmentFlags() const
{
    return int(alignment()) | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
}

WrappedLabel::Text* WrappedLabel::laidOut() const
{
    const QString& text = QLabel::text();
    // An empty text costs the QLabel no shaping; one that may be selected, focused or have a
    // mnemonic is a QLabel's document or shortcut.
    if (!wordWrap() || text.isEmpty() || buddy() != nullptr || focusPolicy() != Qt::NoFocus ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return nullptr;
    const Qt::TextFormat format = textFormat();
    if (format != Qt::PlainText && format != Qt::AutoText)
        return nullptr;
    const int align = QStyle::visualAlignment(Qt::LeftToRight, QFlag(alignmentFlags()));
    // Tabs are expanded where the text is aligned on the left; a centred QLabel is measured
    // with its centring taken off, as if on the left, and painted centred, its tabs blanks.
    const bool expandTabs = (align & Qt::AlignLeft) != 0;
    const bool measuredExpanded =
        (QStyle::visualAlignment(Qt::LeftToRight, QFlag(align & ~Centres)) & Qt::AlignLeft) != 0;
    if (expandTabs != measuredExpanded && text.contains(u'\t'))
        return nullptr;
    // Justifying spreads the shaped glyphs of each line, and a line that is not justified at
    // another width would keep them spread.
    if (align & Qt::AlignJustify)
        return nullptr;
    const QFont f = font();
    if (!m_text || !m_text->isOf(text, f, expandTabs))
        m_text = std::make_unique<Text>(text, f, expandTabs);
    if (!m_text->usable() || (format == Qt::AutoText && m_text->richGuess()))
        return nullptr;
    return m_text.get();
}

// The size of the text at a width of the whole label, or the size it would like with -1: the
// frame, the contents margins, the margin and the indent around the text's bounds.
QSize WrappedLabel::sizeForWidth(int width) const
{
    Text* text = laidOut();
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    const QMargins cm = contentsMargins();
    const QSize contents(cm.left() + cm.right(), cm.top() + cm.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics fm = fontMetrics();
    const int align = QStyle::visualAlignment(Qt::LeftToRight, QFlag(alignmentFlags()));
    int m = indent();
    if (m < 0 && frameWidth())
        m = fm.horizontalAdvance(u'x') - margin() * 2;
    if (m > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += m;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += m;
    }
    // Centring would round twice; only the size matters here.
    const int flags = align & ~Centres;
    const bool tryWidth = width < 0;
    if (tryWidth)
        width = qMin(fm.averageCharWidth() * 80, maximumSize().width());
    width -= hextra + contents.width();
    QRect br = text->measure(QRect(0, 0, width, 2000), flags);
    if (tryWidth && br.height() < 4 * fm.lineSpacing() && br.width() > width / 2)
        br = text->measure(QRect(0, 0, width / 2, 2000), flags);
    if (tryWidth && br.height() < 2 * fm.lineSpacing() && br.width() > width / 4)
        br = text->measure(QRect(0, 0, width / 4, 2000), flags);
    return (QSize(br.width() + hextra, br.height() + vextra) + contents).expandedTo(minimumSize());
}

int WrappedLabel::heightForWidth(int width) const
{
    // Rich text keeps a document of its own; only plain text is measured afresh each time.
    Text* text = pixmap().isNull() ? laidOut() : nullptr;
    if (!text && (textFormat() != Qt::PlainText || !pixmap().isNull()))
        return QLabel::heightForWidth(width);
    follow();
    for (const Height& h : m_heights)
        if (h.width == width)
            return h.height;
    ++g_measured;
    const int height = text ? sizeForWidth(width).height() : QLabel::heightForWidth(width);
    m_heights[m_next] = Height{width, height};
    m_next = (m_next + 1) % m_heights.size();
    return height;
}

QSize WrappedLabel::sizeHint() const
{
    if (!laidOut())
        return QLabel::sizeHint();
    (void)minimumSizeHint();
    return m_sizeHint;
}

QSize WrappedLabel::minimumSizeHint() const
{
    ensurePolished();
    if (!laidOut())
        return QLabel::minimumSizeHint();
    follow();
    if (!m_minimumSizeHint.isValid()) {
        m_sizeHint = sizeForWidth(-1);
        QSize least(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
        if (m_sizeHint.height() < least.height())
            least.setHeight(m_sizeHint.height());
        m_minimumSizeHint = least;
    }
    return m_minimumSizeHint;
}

void WrappedLabel::paintEvent(QPaintEvent* event)
{
    Text* text = laidOut();
    QStyle* style = this->style();
    const QFont f = font();
    if (!text || !isEnabled() || !drawsTextsPlainly(style) || f.underline() || f.overline() ||
        f.strikeOut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int align = QStyle::visualAlignment(Qt::LeftToRight, QFlag(alignmentFlags()));
    // Where QLabel puts its text: inside the frame and the margin, the indent on the aligned
    // sides (half an "x" less the margin where a frame and no indent are set).
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int m = indent();
    if (m < 0 && frameWidth())
        m = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + m);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - m);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + m);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - m);
    }
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    text->draw(painter, r, align);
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
        // The shaped text is of its font, compared at each use; the fonts themselves change
        // with the screen and the fonts installed.
        if (event->type() == QEvent::ScreenChangeInternal ||
            event->type() == QEvent::ApplicationFontChange)
            m_text.reset();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
