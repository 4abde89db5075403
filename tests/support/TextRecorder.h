#pragma once
// A paint device that keeps every run of text painted on it, with the rectangle it takes in
// device pixels (from the run's left end at its baseline: its advance across, its font's ascent
// above and descent below). Everything else painted on it is dropped. Text is measured for the
// device's dots per inch, as on a screen or a printer of that resolution.

#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class TextRecorder : public QPaintDevice
{
public:
    struct Run {
        QString text;
        QRectF rect;
    };

    explicit TextRecorder(const QSize& size, int dpi = 96);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    const QList<Run>& runs() const { return m_runs; }
    void clear() { m_runs.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    int m_dpi;
    QList<Run> m_runs;
    std::unique_ptr<Engine> m_engine;
};
