#include "ImageLists.h"

#include "platform/VbError.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>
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

qint64 g_rendered = 0;
qint64 g_read = 0;

// The drawing of one picture, read from its SVG when a size of it is first drawn and shared by
// every copy of the icon.
class SvgDrawing
{
public:
    explicit SvgDrawing(QString resource) : m_resource(std::move(resource)) {}

    void render(QPainter* painter, const QRectF& rect)
    {
        if (!m_svg) {
            m_svg = std::make_unique<QSvgRenderer>(m_resource);
            ++g_read;
        }
        m_svg->render(painter, rect);
    }

private:
    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_svg;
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
        m_svg->render(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return QPixmap();
        const quint64 sizeKey = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        const auto it = m_drawn.constFind(sizeKey);
        if (it != m_drawn.constEnd())
            return *it;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        ++g_rendered;
        m_drawn.insert(sizeKey, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new SvgPictureEngine(*this); }

    QString key() const override { return QStringLiteral("SvgPictureEngine"); }

private:
    std::shared_ptr<SvgDrawing> m_svg;
    QHash<quint64, QPixmap> m_drawn; // by width << 32 | height
};

} // namespace

// The picture of one resource the list holds. Its SVG is read when the picture is first drawn,
// not when it is asked for: a pane fills pictures it may never show.
static QIcon rendered(const QString& resource)
{
    static QHash<QString, QIcon> drawn;
    const auto it = drawn.constFind(resource);
    if (it != drawn.constEnd())
        return *it;
    const QIcon icon(new SvgPictureEngine(std::make_shared<SvgDrawing>(resource)));
    drawn.insert(resource, icon);
    return icon;
}

qint64 PicturesRendered()
{
    return g_rendered;
}

qint64 PicturesRead()
{
    return g_read;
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
