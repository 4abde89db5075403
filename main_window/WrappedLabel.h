#pragma once
// A label of plain text that wraps its words and remembers the heights it has measured. A
// layout asks a wrapped text for its height at the same few widths again and again (a scroll
// area at every resize, with and without its scroll bar), and each asking lays the whole text
// out anew; this label lays it out once per width until the text or anything that shapes it
// changes. Everything else is the QLabel's own.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <array>

class WrappedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

    // How many heights all such labels have measured by laying their text out (for tests).
    static qint64 HeightsMeasured();

protected:
    bool event(QEvent* event) override;

private:
    // What the height of a text at a width depends on, besides the width.
    struct Shape {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::TextFormat format = Qt::PlainText;
        int margin = 0;
        int indent = -1;
        int frameWidth = 0;
        QMargins contents;
        QSize minimum;
        bool wrap = false;
        bool buddy = false;
        bool operator==(const Shape&) const = default;
    };
    Shape shape() const;
    void forget() const;

    struct Height {
        int width = -1;
        int height = 0;
    };
    mutable Shape m_shape;
    mutable std::array<Height, 6> m_heights{};
    mutable std::size_t m_next = 0;
};
