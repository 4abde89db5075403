#include "ElasticPanel.h"

#include "ImageLists.h"
#include "WrappedLabel.h"
#include "foundation/ui/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace
{
constexpr int PictureSize = 48;
}

QString CaptionDisplayText(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

ElasticPanel::ElasticPanel(Kind kind, QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    // A title stays on one line, shortened when it is longer than the pane is wide (a name
    // without blanks cannot wrap, and would widen the window past the screen).
    m_text =
        kind == Kind::Title ? static_cast<QLabel*>(new ElidedLabel(this)) : new WrappedLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(kind != Kind::Title);
    if (kind == Kind::Title) {
        layout->setContentsMargins(8, 6, 8, 6);
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        QFont f = m_text->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.5);
        m_text->setFont(f);
        m_text->setMinimumHeight(m_text->fontMetrics().height() + 4);
        layout->addWidget(m_text, 1);
        return;
    }
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    m_picture = new QLabel(this);
    m_picture->setFixedSize(PictureSize, PictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture, 0, Qt::AlignVCenter);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
    m_text->setMinimumWidth(120);
}

void ElasticPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    m_text->setText(CaptionDisplayText(caption));
}

QString ElasticPanel::shownText() const
{
    return m_text->text();
}

void ElasticPanel::setPicture(const QIcon& picture)
{
    m_icon = picture;
    m_hasPicture = !picture.isNull();
    renderPicture();
}

void ElasticPanel::clearPicture()
{
    m_icon = QIcon();
    m_hasPicture = false;
    renderPicture();
}

void ElasticPanel::renderPicture()
{
    if (!m_picture)
        return;
    if (!m_hasPicture) {
        m_picture->clear();
        m_picturePending = false;
        return;
    }
    // A panel not on show draws its picture when it is shown: a pane filled while hidden
    // (or a summary rebuilt behind the other pane) costs no drawing.
    if (!isVisible()) {
        m_picture->clear();
        m_picturePending = true;
        // A panel that shows as soon as its window opens has its picture drawn meanwhile.
        if (QWidget* top = window(); top != this && !top->isVisible() && isVisibleTo(top))
            DrawPictureAhead(m_icon, QSize(PictureSize, PictureSize) * devicePixelRatioF());
        return;
    }
    m_picturePending = false;
    m_picture->setPixmap(m_icon.pixmap(QSize(PictureSize, PictureSize), devicePixelRatioF()));
}

void ElasticPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_picturePending)
        renderPicture();
}
