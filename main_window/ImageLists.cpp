#include "ImageLists.h"

#include "platform/VbError.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

// The picture of one resource at the sizes the window shows it, drawn once and kept.
static QIcon rendered(const QString& resource)
{
    static QHash<QString, QIcon> drawn;
    const auto it = drawn.constFind(resource);
    if (it != drawn.constEnd())
        return *it;
    QSvgRenderer svg(resource);
    if (!svg.isValid())
        throw platform::VbError(ErrElementNotFound, QStringLiteral("Element not found"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 96}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    drawn.insert(resource, icon);
    return icon;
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
