#pragma once
// A label of plain text that wraps its words, shapes its text once and remembers the heights it
// has measured. A layout asks a wrapped text for its height at the same few widths again and
// again (a scroll area at every resize, with and without its scroll bar), and a QLabel shapes
// the whole text anew for each asking, for each size hint and for each painting. This label
// keeps one QTextLayout of its text: a new width only breaks the lines anew, and the heights,
// the size hints and the painting are a plain QLabel's, to the pixel.
//
// What this label cannot lay out as a QLabel does is left to the QLabel: rich text, an empty
// text, a selectable or focusable text, a text with a buddy (its mnemonic), a text that is not
// wholly left-to-right or has soft hyphens, a justified text, a centred text with tabs, a font
// with decorations (for the painting), a disabled label or a style of its own drawing of texts
// (for the painting).

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <array>
#include <limits>
#include <memory>

class QTextLayout;

class WrappedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
    ~WrappedLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many heights all such labels have measured by laying their text out (for tests).
    static qint64 HeightsMeasured();
    // How many times all such labels have shaped a text of theirs (for tests): once per text
    // and font, however many widths, hints and paintings are asked of it.
    static qint64 TextsShaped();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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
        int maximumWidth = 0;
        bool wrap = false;
        bool buddy = false;
        Qt::TextInteractionFlags interaction;
        Qt::FocusPolicy focus = Qt::NoFocus;
        bool operator==(const Shape&) const = default;
    };
    Shape shape() const;
    void forget() const;
    // Whether the shape is new since the heights and hints were measured; if so, forgets them.
    void follow() const;

    class Text;
    // The text laid out by this label, or nullptr where the QLabel's own code measures it.
    Text* laidOut() const;
    int alignmentFlags() const;
    QSize sizeForWidth(int width) const;

    struct Height {
        // No width asked: -1 is one a layout may ask.
        int width = std::numeric_limits<int>::min();
        int height = 0;
    };
    mutable Shape m_shape;
    mutable std::array<Height, 6> m_heights{};
    mutable std::size_t m_next = 0;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    mutable std::unique_ptr<Text> m_text;
};
