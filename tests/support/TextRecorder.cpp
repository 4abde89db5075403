/*
 * Captures text through a custom paint engine. QPainter gets the engine from paintEngine(), and
 * each text item it draws is appended to the device's list, while metric() reports the size and
 * resolution Qt uses to scale fonts. The device owns the engine, which refers back to it.
 */
#include "TextRecorder.h"

#include <QPaintEngine>
#include <QTransform>

class TextRecorder::Engine final : public QPaintEngine
{
public:
    // Claiming all features makes QPainter leave transforms to the engine, which is why
    // drawTextItem applies the transform itself.
    explicit Engine(TextRecorder& device)
        : QPaintEngine(QPaintEngine::AllFeatures), m_device(device)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The defaults of the two forms call each other.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The point is on the baseline: at (10, 50) with ascent 12, descent 3 and width 40, the
        // box is (10, 38), 40 by 15.
        const QRectF at(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_device.m_runs.append({item.text(), state->transform().mapRect(at)});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    TextRecorder& m_device;
};

TextRecorder::TextRecorder(const QSize& size, int dpi)
    : m_size(size), m_dpi(dpi), m_engine(std::make_unique<Engine>(*this))
{
}

// Defined here because unique_ptr needs the complete Engine type to delete it.
TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const
{
    return m_engine.get();
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Truncated to whole millimetres: 800 pixels at 96 dpi give 211.
        return int(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return int(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
