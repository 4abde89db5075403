#pragma once
// A one-line label that never asks for the width of its whole text: a text longer than the label
// shows its start and "…" (or its start, "…" and a suffix kept whole), and the tool tip then
// shows it whole. text() is always the whole text,
// so callers read and write it as on any label. For the status bar's panels and the caption bands,
// where a long name (a home of 200 characters) would otherwise widen the window past the screen.

#include <QFont>
#include <QLabel>
#include <QString>

class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's present width.
    QString shownText() const;
    // A text that ends with `suffix` (" Room Report" after a home's name) is shortened before the
    // suffix, so the suffix stays whole as long as it fits with the ellipsis; other texts, and
    // a label too narrow even for that, shorten at the end as usual. The empty text keeps none.
    void setKeptSuffix(const QString& suffix);
    QString keptSuffix() const { return m_keptSuffix; }
    bool isElided() const { return shownText() != text(); }

    // As wide as a few letters and the ellipsis, as high as one line.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A tool tip asked for over a shortened text shows the whole text.
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
    QString shorten(const QString& whole, const QFontMetrics& fm, int width) const;
    void forget() const;

    QString m_keptSuffix;
    // The shown text is measured and shortened once per text, font, width and suffix; the few
    // letters of the least width once per font.
    struct Shown {
        QString whole;
        QFont font;
        int width = -1;
        QString suffix;
        QString shown;
        bool valid = false;
    };
    mutable Shown m_shown;
    mutable QFont m_fewFont;
    mutable int m_few = -1;
};
