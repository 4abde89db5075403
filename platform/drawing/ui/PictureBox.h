#pragma once
// The screen face of the picture surface: a widget that paints the surface's display list on
// every paint, mapped with one uniform, centred scale (ScaleMapping), and reports the pointer in
// the user coordinates of the system in force, through the exact inverse of that mapping.

#include "platform/drawing/DrawSurface.h"

#include <QWidget>
#include <memory>

class QKeyEvent;
class QPainter;

namespace platform
{

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    DrawSurface& surface();
    const DrawSurface& surface() const;

    // The user point under a widget point, and back, with the system in force.
    QPointF toUser(const QPointF& widgetPoint) const;
    QPointF toWidget(double x, double y) const;

    // The drawing as it shows, at the widget's size (with the focus frame while it has the
    // focus).
    QImage render() const;

signals:
    // Buttons: 1 left, 2 right, 4 middle (added); shift: 1 Shift, 2 Ctrl, 4 Alt (added).
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // A key pressed while the picture has the focus. A receiver that acts on it accepts the
    // event; one nobody accepts goes on to the window (Enter, Escape).
    void KeyDown(QKeyEvent* event);
    // The widget changed size while on show (not at its first showing: the window's own
    // opening draws it).
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Surface;
    void updateDeviceSize();
    void paintFocus(QPainter& painter) const;
    std::unique_ptr<Surface> m_surface;
    BackdropCache m_cache;
    QSize m_shownSize;
};

} // namespace platform
