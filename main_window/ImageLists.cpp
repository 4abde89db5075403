#include "ImageLists.h"

#include "platform/VbError.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

static void initPictures()
{
    // The pictures live in this static library; the linker keeps their registration only when
    // something names it.
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

// The error a list raises for a key it does not hold.
constexpr int ErrElementNotFound = 35601;

namespace
{

std::atomic<qint64> g_rendered{0};
std::atomic<qint64> g_read{0};
std::atomic<qint64> g_usedAhead{0};

// One size of one picture, drawn the same way whichever thread draws it.
QImage draw(QSvgRenderer& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    ++g_rendered;
    return image;
}

// A size of a picture drawn on a worker thread while the window that shows it is still being
// built. Whoever comes first draws it: a worker takes a queued drawing, and the window, asking
// for a drawing still queued, takes it back and draws it itself rather than wait in line.
struct Ahead {
    enum class State { Queued, Drawing, Done, Taken };
    QString resource;
    QSize size;
    std::mutex lock;
    std::condition_variable finished;
    State state = State::Queued;
    QImage image;
};

// The drawings waiting for a worker, and how many workers run. A couple of workers keep up with
// the handful of pictures a window opens with, without a thread for each.
struct AheadQueue {
    std::mutex lock;
    std::deque<std::shared_ptr<Ahead>> waiting;
    int workers = 0;
};
AheadQueue& aheadQueue()
{
    static AheadQueue queue;
    return queue;
}
constexpr int MaxAheadWorkers = 2;

void drawWaiting()
{
    AheadQueue& queue = aheadQueue();
    for (;;) {
        std::shared_ptr<Ahead> job;
        {
            const std::lock_guard<std::mutex> hold(queue.lock);
            if (queue.waiting.empty()) {
                --queue.workers;
                return;
            }
            job = std::move(queue.waiting.front());
            queue.waiting.pop_front();
        }
        {
            const std::lock_guard<std::mutex> hold(job->lock);
            if (job->state != Ahead::State::Queued)
                continue;
            job->state = Ahead::State::Drawing;
        }
        QSvgRenderer svg(job->resource);
        ++g_read;
        QImage image = draw(svg, job->size);
        {
            const std::lock_guard<std::mutex> hold(job->lock);
            job->image = std::move(image);
            job->state = Ahead::State::Done;
        }
        job->finished.notify_all();
    }
}

void queueAhead(std::shared_ptr<Ahead> job)
{
    AheadQueue& queue = aheadQueue();
    bool startWorker = false;
    {
        const std::lock_guard<std::mutex> hold(queue.lock);
        queue.waiting.push_back(std::move(job));
        if (queue.workers < MaxAheadWorkers) {
            ++queue.workers;
            startWorker = true;
        }
    }
    if (startWorker)
        QThreadPool::globalInstance()->start(drawWaiting);
}

quint64 sizeKey(const QSize& size)
{
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

// The drawing of one picture, read from its SVG when a size of it is first drawn and shared by
// every copy of the icon. Used from the GUI thread only; a drawing ahead works on its own copy
// of the SVG.
class SvgDrawing
{
public:
    explicit SvgDrawing(QString resource) : m_resource(std::move(resource)) {}

    QImage draw(const QSize& size)
    {
        if (const auto it = m_ahead.find(sizeKey(size)); it != m_ahead.end()) {
            const std::shared_ptr<Ahead> job = it->second;
            m_ahead.erase(it);
            std::unique_lock<std::mutex> hold(job->lock);
            if (job->state == Ahead::State::Queued) {
                job->state = Ahead::State::Taken;
            } else {
                job->finished.wait(hold, [&] { return job->state == Ahead::State::Done; });
                m_sizesDrawn.insert(sizeKey(size));
                ++g_usedAhead;
                return std::move(job->image);
            }
        }
        m_sizesDrawn.insert(sizeKey(size));
        return ::draw(renderer(), size);
    }

    void drawAhead(const QSize& size)
    {
        if (size.isEmpty() || m_ahead.count(sizeKey(size)) || m_sizesDrawn.count(sizeKey(size)))
            return;
        auto job = std::make_shared<Ahead>();
        job->resource = m_resource;
        job->size = size;
        m_ahead.emplace(sizeKey(size), job);
        queueAhead(std::move(job));
    }

    void paint(QPainter* painter, const QRectF& rect) { renderer().render(painter, rect); }

private:
    QSvgRenderer& renderer()
    {
        if (!m_svg) {
            m_svg = std::make_unique<QSvgRenderer>(m_resource);
            ++g_read;
        }
        return *m_svg;
    }

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_svg;
    // By width << 32 | height: the sizes on their way, and those drawn.
    std::unordered_map<quint64, std::shared_ptr<Ahead>> m_ahead;
    std::unordered_set<quint64> m_sizesDrawn;
};

// A picture drawn from its SVG only at the size asked for, when it is asked for, and kept at
// that size.
class SvgPictureEngine : public QIconEngine
{
public:
    explicit SvgPictureEngine(std::shared_ptr<SvgDrawing> svg) : m_svg(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_svg->paint(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        const auto it = m_drawn.constFind(sizeKey(size));
        if (it != m_drawn.constEnd())
            return *it;
        const QPixmap pixmap = QPixmap::fromImage(m_svg->draw(size));
        m_drawn.insert(sizeKey(size), pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new SvgPictureEngine(*this); }

    QString key() const override { return QStringLiteral("SvgPictureEngine"); }

    const std::shared_ptr<SvgDrawing>& drawing() const { return m_svg; }

private:
    std::shared_ptr<SvgDrawing> m_svg;
    QHash<quint64, QPixmap> m_drawn; // by width << 32 | height
};

// The drawings of the icons the lists have handed out, by the icon's cache key.
QHash<qint64, std::shared_ptr<SvgDrawing>>& drawings()
{
    static QHash<qint64, std::shared_ptr<SvgDrawing>> all;
    return all;
}

} // namespace

// The picture of one resource the list holds. Its SVG is read when the picture is first drawn,
// not when it is asked for: a pane fills pictures it may never show.
static QIcon rendered(const QString& resource)
{
    static QHash<QString, QIcon> drawn;
    const auto it = drawn.constFind(resource);
    if (it != drawn.constEnd())
        return *it;
    auto drawing = std::make_shared<SvgDrawing>(resource);
    const QIcon icon(new SvgPictureEngine(drawing));
    drawn.insert(resource, icon);
    drawings().insert(icon.cacheKey(), std::move(drawing));
    return icon;
}

void DrawPictureAhead(const QIcon& picture, const QSize& size)
{
    if (const auto it = drawings().constFind(picture.cacheKey()); it != drawings().constEnd())
        (*it)->drawAhead(size);
}

qint64 PicturesRendered()
{
    return g_rendered;
}

qint64 PicturesRead()
{
    return g_read;
}

qint64 PicturesDrawnAhead()
{
    return g_usedAhead;
}

ImageList::ImageList(QString name, QString folder, QStringList keys)
    : m_name(std::move(name)), m_folder(std::move(folder)), m_keys(std::move(keys))
{
    initPictures();
}

QString ImageList::resourceOf(const QString& key) const
{
    return QStringLiteral(":/pictures/") + m_folder + QLatin1Char('/') + key;
}

bool ImageList::hasKey(const QString& key) const
{
    return m_keys.contains(key) && QFile::exists(resourceOf(key));
}

QIcon ImageList::picture(const QString& key) const
{
    if (!hasKey(key))
        throw platform::VbError(ErrElementNotFound, QStringLiteral("Element not found"));
    return rendered(resourceOf(key));
}

QIcon ImageList::pictureAt(qint32 position) const
{
    if (position < 1 || position > count())
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    const QString byPosition = QString::number(position);
    if (QFile::exists(resourceOf(byPosition)))
        return rendered(resourceOf(byPosition));
    return picture(m_keys.at(position - 1));
}

const ImageList& ilDirections()
{
    static const ImageList list(
        QStringLiteral("ilDirections"), QStringLiteral("directions"),
        {QStringLiteral("North"), QStringLiteral("South-West"), QStringLiteral("East"),
         QStringLiteral("South-East"), QStringLiteral("Center"), QStringLiteral("North-West"),
         QStringLiteral("West"), QStringLiteral("North-East"), QStringLiteral("South")});
    return list;
}

const ImageList& ilAnimals()
{
    static const ImageList list(
        QStringLiteral("ilAnimals"), QStringLiteral("animals"),
        {QStringLiteral("Rabbit"), QStringLiteral("Dragon"), QStringLiteral("Snake"),
         QStringLiteral("Horse"), QStringLiteral("Sheep"), QStringLiteral("Monkey"),
         QStringLiteral("Rooster"), QStringLiteral("Dog"), QStringLiteral("Boar"),
         QStringLiteral("Rat"), QStringLiteral("Ox"), QStringLiteral("Tiger")});
    return list;
}

const ImageList& ilColors()
{
    static const ImageList list(
        QStringLiteral("ilColors"), QStringLiteral("colors"),
        {QStringLiteral("Off White"), QStringLiteral("Black"), QStringLiteral("Green"),
         QStringLiteral("Blue"), QStringLiteral("Orange"), QStringLiteral("Grey"),
         QStringLiteral("Red"), QStringLiteral("White"), QStringLiteral("Purple")});
    return list;
}

const ImageList& ilSymbols()
{
    static const ImageList list(QStringLiteral("ilSymbols"), QStringLiteral("symbols"),
                                {QStringLiteral("Water"), QStringLiteral("Earth"),
                                 QStringLiteral("Thunder"), QStringLiteral("Wind"),
                                 QStringLiteral("Heaven"), QStringLiteral("Lake"),
                                 QStringLiteral("Mountain"), QStringLiteral("Fire")});
    return list;
}

const ImageList& ilElements()
{
    static const ImageList list(QStringLiteral("ilElements"), QStringLiteral("elements"),
                                {QStringLiteral("Tree"), QStringLiteral("Fire"),
                                 QStringLiteral("Soil"), QStringLiteral("Metal"),
                                 QStringLiteral("Water")});
    return list;
}

const ImageList& ilTODs()
{
    static const ImageList list(QStringLiteral("ilTODs"), QStringLiteral("tods"),
                                {QStringLiteral("Night"), QStringLiteral("Afternoon"),
                                 QStringLiteral("Morning-Sunrise"), QStringLiteral("Mid-Morning"),
                                 QStringLiteral("Late Evening - Dusk"),
                                 QStringLiteral("Early Evening - Sunset"),
                                 QStringLiteral("Early Morning"), QStringLiteral("Midday")});
    return list;
}

const ImageList& ilTrigrams()
{
    static const ImageList list(QStringLiteral("ilTrigrams"), QStringLiteral("trigrams"),
                                {QStringLiteral("KAN"), QStringLiteral("KUN"),
                                 QStringLiteral("CHEN"), QStringLiteral("SUN"),
                                 QStringLiteral("CHIEN"), QStringLiteral("TUI"),
                                 QStringLiteral("KEN"), QStringLiteral("LI")});
    return list;
}

const ImageList& imlNavBar()
{
    static const ImageList list(QStringLiteral("imlNavBar"), QStringLiteral("navbar"),
                                {QStringLiteral("Profiles"), QStringLiteral("Locations")});
    return list;
}
