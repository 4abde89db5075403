// The profile summary: a picture for every name the reference files can show, the captions and
// texts for each KUA number, blank names, and a name without a picture.

#include "MainWindowFixture.h"

#include "foundation/ModuleState.h"
#include "main_window/ElasticPanel.h"
#include "main_window/ImageLists.h"
#include "platform/VbError.h"
#include "profile/cProfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <cmath>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace
{

// The object names of the fifteen summary panels, on whichever tab they sit. One test walks the
// list to see each panel filled, another to see each left empty, so a new panel added here is
// covered by both. KUA 5 has no trigram, and the filled check skips vsTrigram for it.
const QStringList kPanels{u"vsPrimaryDirection"_s,
                          u"vsSuccessDirection"_s,
                          u"vsHealthDirection"_s,
                          u"vsRomanceDirection"_s,
                          u"vsDevelopmentDirection"_s,
                          u"vsBadLuckDirection"_s,
                          u"vsObstacleDirection"_s,
                          u"vsIllnessDirection"_s,
                          u"vsDestructionDirection"_s,
                          u"vsAnimal"_s,
                          u"vsColor"_s,
                          u"vsSymbol"_s,
                          u"vsElement"_s,
                          u"vsTOD"_s,
                          u"vsTrigram"_s};

// The rows of a shipped reference file.
pugi::xpath_node_set rowsOf(pugi::xml_document& doc, const char* file)
{
    // FS_SOURCE_DATA_DIR has to be a string literal set by the build, because it is joined to the
    // slash at compile time.
    const QString path = QStringLiteral(FS_SOURCE_DATA_DIR "/") + QString::fromLatin1(file);
    QFile f(path);
    // A file that cannot be opened gives an empty set, so a loop over it adds no test rows.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // load_buffer copies the bytes, so the array may go at return. The nodes point into doc, which
    // must outlive them, and loading a second file into the same doc drops the nodes of the first.
    // Finish with one set before asking for the next.
    doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    // Matching on local-name() finds the rows whatever namespace prefix they carry; an element
    // written z:row matches as well as a plain row.
    return doc.select_nodes("//*[local-name()='row']");
}

// An attribute the row does not have comes back as an empty string, because pugixml returns a null
// attribute whose value is "".
QString attr(const pugi::xml_node& n, const char* name)
{
    return QString::fromUtf8(n.attribute(name).value());
}

// A shipped file with one attribute value replaced.
QByteArray patched(const char* file, const QString& from, const QString& to)
{
    QFile f(QStringLiteral(FS_SOURCE_DATA_DIR "/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // The search is for the exact text, so attribute order, spacing and case must be those of the
    // file, and the first match is the one replaced. Text that is not found gives an empty array;
    // the callers check for that, so a changed reference file fails the test instead of running it
    // on unpatched data.
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        return {};
    text.replace(at, from.size(), to);
    return text.toUtf8();
}

// Kept for a look when FS_REPORT_PNG_DIR names a folder.
void keepPicture(const QImage& image, const QString& name)
{
    // Without the variable nothing is written, so an ordinary run leaves no pictures behind.
    const QString dir = qEnvironmentVariable("FS_REPORT_PNG_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A time-of-day picture at panel size on white.
QImage todPicture(const QString& name)
{
    // The image has no alpha channel and starts white, so clear parts of the picture read as white
    // and the colour tests below get plain red, green and blue values.
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ilTODs().picture(name).paint(&painter, image.rect());
    return image;
}

// The sky's look: the mean colour of six patches above the horizon.
QList<double> skySignature(const QImage& image)
{
    // The result holds 18 numbers: red, green and blue for each patch, the upper row of three
    // first and then the lower row.
    QList<double> out;
    for (int gy = 0; gy < 2; ++gy) {
        for (int gx = 0; gx < 3; ++gx) {
            double r = 0, g = 0, b = 0;
            int n = 0;
            // Each patch is 13 pixels wide and 8 high, and the patches touch without overlapping.
            // For gx = 1 and gy = 1 the loops cover x 17 to 29 and y 12 to 19, which is 104
            // pixels. Taken together the six span x 4 to 42 and y 4 to 19 of the 48 by 48 picture.
            for (int y = 4 + gy * 8; y < 12 + gy * 8; ++y) {
                for (int x = 4 + gx * 13; x < 17 + gx * 13; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                    ++n;
                }
            }
            out << r / n << g / n << b / n;
        }
    }
    return out;
}

// The root mean square, over the six patches, of the colour distance between two signatures. If
// every patch differs by 50 in red alone, the sum is 6 * 2500 and the result is sqrt(15000 / 6) =
// 50. Both lists must have the same length, since b is read at the indexes of a.
double signatureDistance(const QList<double>& a, const QList<double>& b)
{
    double d = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        d += (a.at(i) - b.at(i)) * (a.at(i) - b.at(i));
    return std::sqrt(d / 6);
}

// The centre of the sun's yellow and orange pixels above the horizon; (-1, -1) for none.
QPointF sunCentre(const QImage& image)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 2; y < 28; ++y) {
        for (int x = 2; x < 46; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong red and green with little blue picks yellow and orange. A pixel of (255, 165,
            // 0) counts, while white fails on its blue of 255, so the white ground does not pull
            // the centre.
            if (c.red() > 220 && c.green() > 140 && c.blue() < 120) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // The mean position of the counted pixels. No match would mean a division by zero, so that
    // case gives a point outside the picture, which the caller detects by x below 0.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Looks a panel up by its object name, as the names in kPanels and PanelShown are used.
ElasticPanel* panel(MainWindowFixture& f, const QString& name)
{
    return f.find<ElasticPanel>(name);
}

// The panels of the Directions and Elements tabs with the caption and picture the profile gives
// them; blank names give none.
struct PanelShown {
    // The object name, by which checkShownPanels finds the panel on a page.
    QString name;
    QString caption;
    // A null icon stands for a panel that must show no picture.
    QIcon picture;
};
// Works out what the panels should show from the profile itself, so the tests compare the window
// with the loaded data and not with typed names. The order is fixed, with the success direction at
// index 0, and one test changes that entry by its index. A name that its list does not know makes
// picture() throw, so call this while the open profile has only known names.
QList<PanelShown> otherTabsPanels(const cProfile& p)
{
    const cPersonalDirection& d = *p.oPersonalDirection;
    QList<PanelShown> out;
    auto add = [&](const QString& name, const QString& prefix, const QString& value,
                   const ImageList& list) {
        // Trimming decides just whether the name counts as blank; the caption and the lookup take
        // the value as it stands. A name of three spaces gives the empty entry, not a caption that
        // ends in spaces.
        if (value.trimmed().isEmpty())
            out.append({name, QString(), QIcon()});
        else
            out.append({name, prefix + value, list.picture(value)});
    };
    add(u"vsSuccessDirection"_s, u"Your Success Direction is "_s, d.SUCCESSDIRECTION,
        ilDirections());
    add(u"vsHealthDirection"_s, u"Your Health Direction is "_s, d.HEALTHDIRECTION, ilDirections());
    add(u"vsRomanceDirection"_s, u"Your Romance Direction is "_s, d.ROMANCEDIRECTION,
        ilDirections());
    add(u"vsDevelopmentDirection"_s, u"Your Development Direction is "_s, d.DEVELOPMENTDIRECTION,
        ilDirections());
    add(u"vsBadLuckDirection"_s, u"Your Bad Luck Direction is "_s, d.BADLUCKDIRECTION,
        ilDirections());
    add(u"vsObstacleDirection"_s, u"Your Obstacle Direction is "_s, d.OBSTACLEDIRECTION,
        ilDirections());
    add(u"vsIllnessDirection"_s, u"Your Illness Direction is "_s, d.ILLNESSDIRECTION,
        ilDirections());
    add(u"vsDestructionDirection"_s, u"Your Destruction Direction is "_s, d.DESTRUCTIONDIRECTION,
        ilDirections());
    // The colour and the element are the two entries for the Elements page; the eight before them
    // belong to the Directions page.
    add(u"vsColor"_s, u"Your Color is "_s, p.oColor->COLORNAME, ilColors());
    add(u"vsElement"_s, u"Your Element is "_s, p.oElement->ELEMENTNAME, ilElements());
    return out;
}

// Ann (KUA 1, woman) and Ben (KUA 3, man), Ann opened at start.
void writeAnnAndBen(MainWindowFixture& f)
{
    // The two differ in KUA number, gender and birth year, so what is left of Ann after opening
    // Ben can be told from what is Ben's.
    f.env().write(QStringLiteral("Profiles.xml"),
                  profilesXml({{1, QStringLiteral("Ann"), QStringLiteral("6/1/1984"), 1984,
                                QStringLiteral("F"), 1},
                               {2, QStringLiteral("Ben"), QStringLiteral("5/10/1970"), 1970,
                                QStringLiteral("M"), 3}}));
    // LastProfile holds the profile's id, 1 for Ann. The tests open Ben with pick(1), which counts
    // positions from 0.
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
}

// The element paragraph of a man born 5/10/1970 (KUA 3, Tree).
QString treeParagraph(const cElement& e)
{
    // The element's own description comes from the loaded row, and the rest is typed out, so the
    // lookups of directions, shapes and related elements are checked against fixed text. Each
    // paragraph ends with a blank line, the last one too.
    return e.DESCRIPTION + u"\r\n\r\n"_s +
           u"It is associated with the compass direction(s) East and South-East.\r\n\r\n"_s +
           u"It is characterized by the colors green and brown, vertical stripes, tall columnar "
           "shapes and materials such as wood, bamboo, rattan, paper and living plants.\r\n\r\n"_s +
           u"Tree supports the element Fire and is supported by the element Water.\r\n\r\n"_s +
           u"It destroys the element Soil and is destroyed by the element Metal.\r\n\r\n"_s;
}

// True when no control of the Directions and Elements pages has been built.
bool otherTabsEmpty(frmView* v)
{
    // Tab 0 is the page shown at start; 1 is Directions and 2 is Elements. Searching for QObject
    // and not QWidget counts layouts as well, so a page with nothing but a layout is already not
    // empty.
    auto* tabs = v->findChild<QTabWidget*>(u"tabProfile"_s);
    return tabs->widget(1)->findChildren<QObject*>().isEmpty() &&
           tabs->widget(2)->findChildren<QObject*>().isEmpty() &&
           !v->findChild<ElasticPanel*>(u"vsSuccessDirection"_s) &&
           !v->findChild<ElasticPanel*>(u"vsElement"_s) &&
           !v->findChild<QLabel*>(u"lblElementDescription"_s);
}

// Every panel of the chosen page (8 on Directions, 2 on Elements) shows its caption, and its
// picture drawn as the list draws it.
void checkShownPanels(QWidget* page, const QList<PanelShown>& expected)
{
    // A check that fails in here returns from this function alone: the test is marked as failed,
    // but the caller goes on with its next statement.
    int found = 0;
    for (const PanelShown& e : expected) {
        auto* p = page->findChild<ElasticPanel*>(e.name);
        // The expected list covers both pages, so entries of the other page are passed over here.
        // The count at the end keeps this from hiding a panel that should have been on this one.
        if (!p)
            continue;
        ++found;
        QVERIFY2(p->isVisible(), qPrintable(e.name));
        // Qt gives a child widget a width of 100 until it is laid out, so a width above 100 shows
        // that the layout has run. The geometry must also lie wholly inside the page.
        QVERIFY2(page->rect().contains(p->geometry()) && p->width() > 100, qPrintable(e.name));
        QCOMPARE(p->caption(), e.caption);
        QCOMPARE(p->hasPicture(), !e.picture.isNull());
        if (e.picture.isNull()) {
            // The label must be cleared as well, or the picture of an earlier profile could stay
            // on show.
            QVERIFY2(p->pictureLabel()->pixmap().isNull(), qPrintable(e.name));
            continue;
        }
        // The comparison is pixel by pixel at panel size, which also catches a panel showing the
        // picture of another name.
        QCOMPARE(p->pictureLabel()->pixmap().toImage(), e.picture.pixmap(QSize(48, 48)).toImage());
    }
    // The description label exists on the Elements page alone, so finding it tells which page this
    // is and how many panels it must have.
    QCOMPARE(found, page->findChildren<QLabel*>(u"lblElementDescription"_s).isEmpty() ? 8 : 2);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the first two need pictures that
// nothing has drawn yet, so add new tests after them. A slot with a _data twin runs once for each
// row. The picture counters and the drawn pictures last for the whole run, while each test that
// needs a window makes its own fixture; the tests therefore compare counter differences, never
// totals.
class TestProfileSummary : public QObject
{
    Q_OBJECT

private slots:
    // First of the tests, so that no picture has been drawn yet: asking for a picture reads no
    // SVG; its first drawing reads it once for every copy of the icon.
    void picturesAreReadWhenFirstDrawn()
    {
        // The counter is read before the icons are asked for, so the next comparison shows that
        // asking alone costs nothing.
        const qint64 before = PicturesRead();
        const QIcon red = ilColors().picture(QStringLiteral("Red"));
        const QIcon again = ilColors().picture(QStringLiteral("Red"));
        const QIcon trigram = ilTrigrams().pictureAt(3);
        QCOMPARE(PicturesRead(), before);
        QCOMPARE(red.pixmap(20, 20).size(), QSize(20, 20));
        QCOMPARE(PicturesRead(), before + 1);
        // A new size needs a new drawing but not a new read: the second copy of Red uses the SVG
        // that the first one loaded.
        again.pixmap(30, 30);
        QCOMPARE(PicturesRead(), before + 1);
        // The trigram is another file, so the count goes up by one more, to two in all.
        trigram.pixmap(20, 20);
        QCOMPARE(PicturesRead(), before + 2);
    }

    // Second, while none of its pictures has been drawn: the pictures the first screen shows are
    // drawn while the window is built; those on a tab not chosen are not drawn at all.
    void firstScreenPicturesDrawnAhead()
    {
        MainWindowFixture f;
        f.env().write(
            QStringLiteral("Profiles.xml"),
            profilesXml({{1, QStringLiteral("P"), QStringLiteral("6/1/1984"), 1984, u"F"_s, 3}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        // Taken before the start, since the drawing ahead happens while the window is being built.
        const qint64 ahead = PicturesDrawnAhead();
        f.start();
        // The workers must be done before the rendered count is taken. A drawing that ended later
        // would look as if showing the window had caused it.
        QThreadPool::globalInstance()->waitForDone();
        const qint64 rendered = PicturesRendered();
        f.view()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view()));
        int shown = 0;
        for (const QString& name :
             {u"vsPrimaryDirection"_s, u"vsTrigram"_s, u"vsAnimal"_s, u"vsSymbol"_s, u"vsTOD"_s}) {
            QCOMPARE(panel(f, name)->pictureLabel()->pixmap().size(), QSize(48, 48));
            // Counts the panels checked, five for this profile, as the least number of pictures
            // that must have come from ahead.
            ++shown;
        }
        // Nothing more was drawn for the first painting; every panel picture came from ahead.
        QCOMPARE(PicturesRendered(), rendered);
        // At least and not exactly five, so other pictures may be drawn ahead too without failing
        // the test.
        QVERIFY2(PicturesDrawnAhead() - ahead >= shown,
                 qPrintable(QString::number(PicturesDrawnAhead() - ahead)));
        // The Directions tab has not been chosen, so its panel must still have nothing drawn.
        QVERIFY(panel(f, u"vsSuccessDirection"_s)->pictureLabel()->pixmap().isNull());
    }

    // Every key of every list draws a picture, those the reference files name and the rest.
    void everyListKeyHasAPicture_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        for (const ImageList* l : {&ilDirections(), &ilAnimals(), &ilColors(), &ilSymbols(),
                                   &ilElements(), &ilTODs(), &ilTrigrams(), &imlNavBar()}) {
            // Position 0 means the picture is looked up by name; the test body branches on it.
            for (const QString& key : l->keys())
                QTest::newRow(qPrintable(l->name() + u'/' + key)) << l->name() << key << 0;
            // Trigrams can also be reached by a position counted from 1, so each position gets a
            // row of its own with an empty name.
            if (l == &ilTrigrams())
                for (int position = 1; position <= l->count(); ++position)
                    QTest::newRow(qPrintable(l->name() + u'/' + QString::number(position)))
                        << l->name() << QString() << position;
        }
    }

    // QFETCH reads the row of the test that is running, so the other test's body works on this
    // test's data. The column names and types of the two data functions must stay the same for
    // that.
    void everyListKeyHasAPicture() { everyReferenceNameHasAPicture(); }

    void everyReferenceNameHasAPicture_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position"); // trigrams only
        pugi::xml_document doc;
        // Leaving the position out gives 0, a lookup by name. The tag joins list and name, as in
        // ilAnimals/Dragon, so a failure names the picture at once.
        auto add = [&](const char* list, const QString& name, int position = 0) {
            const QString tag = QString::fromLatin1(list) + u'/' + name;
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(list) << name << position;
        };
        for (const auto& r : rowsOf(doc, "Directions.xml"))
            add("ilDirections", attr(r.node(), "DIRECTIONNAME"));
        // The same directions come back in many rows and columns; the set leaves one test row for
        // each different name.
        QSet<QString> personal;
        for (const auto& r : rowsOf(doc, "PersonalDirections.xml"))
            for (const char* a : {"SUCCESSDIRECTION", "HEALTHDIRECTION", "ROMANCEDIRECTION",
                                  "DEVELOPMENTDIRECTION", "BADLUCKDIRECTION", "OBSTACLEDIRECTION",
                                  "ILLNESSDIRECTION", "DESTRUCTIONDIRECTION"})
                personal.insert(attr(r.node(), a));
        for (const QString& n : personal)
            add("ilDirections", n);
        for (const auto& r : rowsOf(doc, "Animals.xml"))
            add("ilAnimals", attr(r.node(), "ANIMALNAME"));
        // The direction colours are ids 1 to 9; the rows after them are the elements' own.
        for (const auto& r : rowsOf(doc, "Colors.xml"))
            if (attr(r.node(), "COLORID").toInt() <= 9)
                add("ilColors", attr(r.node(), "COLORNAME"));
        for (const auto& r : rowsOf(doc, "Symbols.xml"))
            add("ilSymbols", attr(r.node(), "SYMBOLNAME"));
        for (const auto& r : rowsOf(doc, "Elements.xml"))
            add("ilElements", attr(r.node(), "ELEMENTNAME"));
        for (const auto& r : rowsOf(doc, "TimeOfDay.xml"))
            add("ilTODs", attr(r.node(), "TODNAME"));
        // A trigram row with a blank name has no picture to find and is left out. The others are
        // looked up by TRIGRAMID as the position, so here the name serves just as the row's tag.
        for (const auto& r : rowsOf(doc, "Trigrams.xml"))
            if (!attr(r.node(), "TRIGRAMNAME").trimmed().isEmpty())
                add("ilTrigrams", attr(r.node(), "TRIGRAMNAME"),
                    attr(r.node(), "TRIGRAMID").toInt());
        // The navigation bar's names are in none of the reference files read here, so they are
        // typed out.
        add("imlNavBar", QStringLiteral("Profiles"));
        add("imlNavBar", QStringLiteral("Locations"));
    }

    void everyReferenceNameHasAPicture()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(int, position);
        const ImageList* lists[] = {&ilDirections(), &ilAnimals(), &ilColors(),   &ilSymbols(),
                                    &ilElements(),   &ilTODs(),    &ilTrigrams(), &imlNavBar()};
        const ImageList* l = nullptr;
        // The data rows carry the list's name as text, and it is matched against name() to get the
        // list back. A name that matches none leaves the pointer null and fails at the next check.
        for (const ImageList* c : lists)
            if (c->name() == list)
                l = c;
        QVERIFY(l);
        QIcon icon;
        // An unknown name raises an error. Catching it lets the failure message carry the error's
        // own description.
        try {
            icon = position ? l->pictureAt(position) : l->picture(name);
        } catch (const platform::VbError& e) {
            QFAIL(qPrintable(QStringLiteral("no picture: ") + e.description()));
        }
        // Asking for the pixmap is what draws the picture; having the icon alone would not show
        // that its drawing works.
        const QImage image = icon.pixmap(48, 48).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        // Drawn, not blank: the picture has pixels of more than one colour.
        QSet<QRgb> colours;
        // Every third pixel in both directions is looked at, 16 by 16 or 256 samples, which is
        // enough to tell a drawing from a blank.
        for (int y = 0; y < 48; y += 3)
            for (int x = 0; x < 48; x += 3)
                colours.insert(image.pixel(x, y));
        // At least three values are needed. A blank image gives one, and a flat shape with hard
        // edges on a clear ground gives two; both fail.
        QVERIFY(colours.size() > 2);
    }

    // Asking for a picture draws nothing; each size is drawn once, when it is first shown.
    void picturesAreDrawnOnlyAtTheSizeShown()
    {
        const qint64 before = PicturesRendered();
        const QIcon icon = ilAnimals().picture(QStringLiteral("Dragon"));
        // The icon offers no ready size, which shows that nothing has been drawn for it so far.
        QVERIFY(icon.availableSizes().isEmpty());
        QCOMPARE(PicturesRendered(), before);
        // 37 and 41 are sizes the other tests here do not use for this picture. If one of them had
        // drawn the Dragon at 37 already, the count would not go up.
        QCOMPARE(icon.pixmap(37, 37).size(), QSize(37, 37));
        QCOMPARE(PicturesRendered(), before + 1);
        icon.pixmap(37, 37);
        // A fresh icon from the list shares the drawings of the first one, so the count stays the
        // same for it too.
        ilAnimals().picture(QStringLiteral("Dragon")).pixmap(37, 37);
        QCOMPARE(PicturesRendered(), before + 1);
        icon.pixmap(41, 41);
        QCOMPARE(PicturesRendered(), before + 2);
    }

    // The summary of a pane that is not on show draws no picture until the pane is shown.
    void hiddenSummaryDrawsNoPicture()
    {
        MainWindowFixture f;
        f.env().write(
            QStringLiteral("Profiles.xml"),
            profilesXml({{1, QStringLiteral("P"), QStringLiteral("6/1/1984"), 1984, u"M"_s, 7}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        auto* animal = panel(f, QStringLiteral("vsAnimal"));
        QVERIFY(animal->hasPicture());
        // Written as an equality so that it holds whether or not the label is on show at this
        // point: visible means drawn, and not visible means not drawn.
        QCOMPARE(animal->pictureLabel()->isVisible(), !animal->pictureLabel()->pixmap().isNull());
        f.view()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view()));
        QVERIFY(animal->isVisible());
        QCOMPARE(animal->pictureLabel()->pixmap().size(), QSize(48, 48));

        // A panel on a tab not chosen draws its picture when the user chooses the tab.
        auto* success = panel(f, QStringLiteral("vsSuccessDirection"));
        // hasPicture() is already true while the label has no pixmap: the panel knows its picture
        // before it is drawn.
        QVERIFY(success->hasPicture());
        QVERIFY(!success->isVisible());
        QVERIFY(success->pictureLabel()->pixmap().isNull());
        auto* tabs = f.find<QTabWidget>(QStringLiteral("tabProfile"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(success->isVisible());
        // No events are run between the click and this check, so the picture must be there as soon
        // as the tab has changed.
        QCOMPARE(success->pictureLabel()->pixmap().size(), QSize(48, 48));
        const QImage drawn = success->pictureLabel()->pixmap().toImage();
        QSet<QRgb> colours;
        // The same sampling as for the lists: a pixmap of the right size could still be blank.
        for (int y = 0; y < 48; y += 3)
            for (int x = 0; x < 48; x += 3)
                colours.insert(drawn.pixel(x, y));
        QVERIFY(colours.size() > 2);
    }

    // A picture drawn ahead on a worker is the picture drawn on the spot: the same pixels as the
    // icon painting itself, for every key of a list.
    void drawnAheadIsDrawnAlike_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : ilAnimals().keys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void drawnAheadIsDrawnAlike()
    {
        QFETCH(QString, key);
        const QIcon icon = ilAnimals().picture(key);
        // The size must stay this test's own. A key already drawn at 43 by 43 would not be drawn
        // ahead again, and the count below would not go up by one.
        const QSize size(43, 43); // a size no other test draws
        const qint64 ahead = PicturesDrawnAhead();
        DrawPictureAhead(icon, size);
        // Wait for the worker first, so that pixmap() finds the finished picture and does not draw
        // it itself; the count after it shows which of the two happened.
        QThreadPool::globalInstance()->waitForDone();
        const QImage drawn = icon.pixmap(size).toImage();
        QCOMPARE(PicturesDrawnAhead(), ahead + 1);
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            icon.paint(&painter, QRect(QPoint(0, 0), size));
        }
        // Images of different formats do not compare equal in Qt, so the drawn one is brought to
        // the format of the painted one first.
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), painted);
        // Drawn once: asking again, or ahead again, draws nothing more.
        const qint64 rendered = PicturesRendered();
        DrawPictureAhead(icon, size);
        icon.pixmap(size);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(PicturesRendered(), rendered);
    }

    // At panel size every time of day is told from every other by its sky, and the day's three
    // by the sun's height and side: low in the east, overhead, low in the west.
    void timesOfDayToldApart()
    {
        QHash<QString, QImage> pictures;
        for (const QString& key : ilTODs().keys()) {
            pictures.insert(key, todPicture(key));
            keepPicture(pictures.value(key), QStringLiteral("tod_") + key);
        }
        const QStringList keys = ilTODs().keys();
        // Starting j at i + 1 takes each pair once and never compares a picture with itself.
        for (qsizetype i = 0; i < keys.size(); ++i)
            for (qsizetype j = i + 1; j < keys.size(); ++j)
                QVERIFY2(signatureDistance(skySignature(pictures.value(keys.at(i))),
                                           skySignature(pictures.value(keys.at(j)))) >= 50,
                         qPrintable(keys.at(i) + u" / "_s + keys.at(j)));
        const QPointF morning = sunCentre(pictures.value(u"Mid-Morning"_s));
        const QPointF midday = sunCentre(pictures.value(u"Midday"_s));
        const QPointF afternoon = sunCentre(pictures.value(u"Afternoon"_s));
        // A picture where no sun was found gives -1 and fails here, before its position could be
        // mistaken for a far left one.
        QVERIFY(morning.x() >= 0 && midday.x() >= 0 && afternoon.x() >= 0);
        // y grows downwards, so the lower sun has the larger y. A morning sun at y = 18 and a
        // midday sun at y = 10 give 8, which passes.
        QVERIFY2(morning.y() - midday.y() >= 5, "the midday sun stands high");
        QVERIFY2(afternoon.y() - midday.y() >= 5, "the midday sun stands high");
        // The picture is 48 wide with its middle at 24: morning must be left of 20, afternoon
        // right of 28, and midday within 4 of the middle. The message prints the three x values.
        QVERIFY2(
            morning.x() < 20 && afternoon.x() > 28 && std::abs(midday.x() - 24) < 4,
            qPrintable(
                QStringLiteral("%1 %2 %3").arg(morning.x()).arg(midday.x()).arg(afternoon.x())));
    }

    void listsRefuseUnknownKeysAndPositions()
    {
        // hasKey() answers false where picture() throws, so a caller can ask first. Keys are
        // matched with their case: "north" is refused although North is a direction.
        QVERIFY(!ilColors().hasKey(QStringLiteral("Yellow")));
        QVERIFY(!ilDirections().hasKey(QStringLiteral("north")));
        QVERIFY_THROWS_EXCEPTION(platform::VbError, ilColors().picture(QStringLiteral("Yellow")));
        // Positions count from 1, so 0 is just below the range and 9 just above it.
        QVERIFY_THROWS_EXCEPTION(platform::VbError, ilTrigrams().pictureAt(0));
        QVERIFY_THROWS_EXCEPTION(platform::VbError, ilTrigrams().pictureAt(9));
    }

    void summaryForEveryKuaNumber_data()
    {
        QTest::addColumn<int>("kua");
        QTest::addColumn<QString>("gender");
        // Nine numbers for both genders make 18 rows. The gender matters because the personal
        // directions are looked up by it as well as by the KUA number.
        for (int k = 1; k <= 9; ++k)
            for (const char* g : {"M", "F"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(k).arg(QLatin1String(g))))
                    << k << QString::fromLatin1(g);
    }

    void summaryForEveryKuaNumber()
    {
        QFETCH(int, kua);
        QFETCH(QString, gender);
        MainWindowFixture f;
        f.env().write(
            QStringLiteral("Profiles.xml"),
            profilesXml({{1, QStringLiteral("P"), QStringLiteral("6/1/1984"), 1984, gender, kua}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        // No message box may have come up: loading the summary raised no error for this number.
        QCOMPARE(f.boxes().count(), 0);

        // From here on the expected captions are put together from the profile the window loaded.
        // The test thus checks that each panel shows its own field, not what the reference files
        // say.
        const cProfile& p = *CurrentProfile;
        QCOMPARE(p.oDirection->KUA, kua);
        QCOMPARE(f.text(QStringLiteral("vsPrimaryDirection")),
                 QStringLiteral("Your Compass Direction is ") + p.oDirection->DIRECTIONNAME);
        QCOMPARE(f.text(QStringLiteral("vsSuccessDirection")),
                 QStringLiteral("Your Success Direction is ") +
                     p.oPersonalDirection->SUCCESSDIRECTION);
        QCOMPARE(f.text(QStringLiteral("vsDestructionDirection")),
                 QStringLiteral("Your Destruction Direction is ") +
                     p.oPersonalDirection->DESTRUCTIONDIRECTION);
        // The matching personal directions row must be the one for this gender and not the other
        // row with the same KUA number.
        QCOMPARE(p.oPersonalDirection->GENDER, gender);
        QCOMPARE(f.text(QStringLiteral("vsAnimal")),
                 QStringLiteral("Birth Year Sign is ") + p.oAnimal->AnimalName);
        QCOMPARE(f.text(QStringLiteral("vsColor")),
                 QStringLiteral("Your Color is ") + p.oColor->COLORNAME);
        QCOMPARE(f.text(QStringLiteral("vsTOD")),
                 QStringLiteral("Your Time of Day is ") + p.oTOD->TODNAME);
        for (const QString& name : kPanels) {
            if (name == QLatin1String("vsTrigram") && kua == 5)
                continue;
            QVERIFY2(!f.text(name).isEmpty(), qPrintable(name));
            QVERIFY2(panel(f, name)->hasPicture(), qPrintable(name));
        }
        const QString summary = f.text(QStringLiteral("lblSummary"));
        if (kua == 5) {
            // The centre has no trigram: no picture, no heading.
            QCOMPARE(f.text(QStringLiteral("vsTrigram")), QString());
            QVERIFY(!panel(f, QStringLiteral("vsTrigram"))->hasPicture());
            QCOMPARE(summary, p.oDirection->SUMMARY);
        } else {
            // The trigram's caption is the bare name, with no words in front as the other captions
            // have.
            QCOMPARE(f.text(QStringLiteral("vsTrigram")), p.oTrigram->TRIGRAMNAME);
            QCOMPARE(summary, QStringLiteral("Summary for the Trigram ") + p.oTrigram->TRIGRAMNAME +
                                  QStringLiteral(": \r\n\r\n") + p.oDirection->SUMMARY);
        }
        // Just the opening is compared here; elementParagraph checks the whole text for one
        // element.
        QVERIFY(f.text(QStringLiteral("lblElementDescription"))
                    .startsWith(p.oElement->DESCRIPTION + QStringLiteral("\r\n\r\n")));
        // The tip sits on the widget around the caption label, so it is reached through the
        // label's parent. The label's name is the panel's name with _Caption added.
        QCOMPARE(f.find<QLabel>(QStringLiteral("vsAnimal_Caption"))->parentWidget()->toolTip(),
                 QStringLiteral("Animal Sign for the Year (adjusted) you were born"));
    }

    void elementParagraph()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("P"), QStringLiteral("5/10/1970"), 1970,
                                    QStringLiteral("M"), 3}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        const cElement& e = *CurrentProfile->oElement;
        // treeParagraph is written for Tree, so the test first makes sure that this profile has
        // that element.
        QCOMPARE(e.ELEMENTNAME, QStringLiteral("Tree"));
        const QString expected = treeParagraph(e);
        QCOMPARE(f.text(QStringLiteral("lblElementDescription")), expected);
    }

    void relatedElementWithoutRow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("sentence");
        // The supports lookup is the first, so with id 99 there is no earlier name to fall back
        // on. The name stays empty, and the sentence has two spaces after "element".
        QTest::newRow("first lookup misses: empty")
            << "SUPPORTSELEMENTID=\"2\" SUPPORTEDBYELEMENTID=\"5\""
            << "SUPPORTSELEMENTID=\"99\" SUPPORTEDBYELEMENTID=\"5\""
            << "Tree supports the element  and is supported by the element Water.";
        // The first lookup finds Fire. The second, for id 99, finds no row and leaves the name as
        // it was, so Fire appears twice.
        QTest::newRow("later lookup misses: the name before")
            << "SUPPORTSELEMENTID=\"2\" SUPPORTEDBYELEMENTID=\"5\""
            << "SUPPORTSELEMENTID=\"2\" SUPPORTEDBYELEMENTID=\"99\""
            << "Tree supports the element Fire and is supported by the element Fire.";
    }

    void relatedElementWithoutRow()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, sentence);
        MainWindowFixture f;
        const QByteArray elements = patched("Elements.xml", from, to);
        QVERIFY(!elements.isEmpty());
        // The changed file goes into the test's own environment, and the shipped one stays as it
        // is.
        f.env().write(QStringLiteral("Elements.xml"), elements);
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("P"), QStringLiteral("5/10/1970"), 1970,
                                    QStringLiteral("M"), 3}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        // A related element without a row is not an error: no box appears, and the paragraph is
        // still written.
        QCOMPARE(f.boxes().count(), 0);
        QVERIFY2(f.text(QStringLiteral("lblElementDescription")).contains(sentence),
                 qPrintable(f.text(QStringLiteral("lblElementDescription"))));
    }

    // A typed KUA number with a birth date that gave no year (0): no KUA year row, so no animal,
    // and not the one of the person shown before.
    void noBirthYearShowsNoAnimal()
    {
        MainWindowFixture f;
        // Both people have KUA 4, so the panels that depend on the number alone stay filled, and
        // the animal is what must disappear.
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("Ann"), QStringLiteral("6/1/1978"), 1978,
                                    QStringLiteral("F"), 4},
                                   {2, QStringLiteral("Bob"), QStringLiteral("?"), 0,
                                    QStringLiteral("M"), 4}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        // Makes sure there is an animal on show first; otherwise the blank after the switch would
        // prove nothing.
        QCOMPARE(f.text(QStringLiteral("vsAnimal")), QStringLiteral("Birth Year Sign is Horse"));
        f.pick(1);
        QCOMPARE(CurrentProfile->PROFILENAME, QStringLiteral("Bob"));
        QCOMPARE(CurrentProfile->oAnimal->AnimalName, QString());
        QCOMPARE(f.text(QStringLiteral("vsAnimal")), QString());
        QVERIFY(!panel(f, QStringLiteral("vsAnimal"))->hasPicture());
        // The primary direction still has its picture, so the summary did run for Bob and just the
        // animal is blank.
        QVERIFY(panel(f, QStringLiteral("vsPrimaryDirection"))->hasPicture());
        QCOMPARE(f.boxes().count(), 0);
    }

    // No direction has KUA 0: the details stay as a new profile has them, all blank.
    void blankNamesLeaveThePanelsEmpty()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("P"), QStringLiteral("5/10/1970"), 1970,
                                    QStringLiteral("M"), 0}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        QCOMPARE(f.boxes().count(), 0);
        for (const QString& name : kPanels) {
            QVERIFY2(f.text(name).isEmpty(), qPrintable(name));
            QVERIFY2(!panel(f, name)->hasPicture(), qPrintable(name));
        }
        QCOMPARE(f.text(QStringLiteral("lblElementDescription")), QString());
        // A KUA number not worked out has no summary, as before Calculate.
        QCOMPARE(f.text(QStringLiteral("lblSummary")), QString());
        // The profile's own fields are still loaded: M selects the male option even though the
        // details are blank.
        QVERIFY(f.find<QRadioButton>(QStringLiteral("optMale"))->isChecked());
    }

    void aNameOfBlanksCountsAsAbsent()
    {
        MainWindowFixture f;
        // North's symbol.
        const QByteArray symbols = patched("Symbols.xml", QStringLiteral("SYMBOLNAME=\"Water\""),
                                           QStringLiteral("SYMBOLNAME=\"   \""));
        QVERIFY(!symbols.isEmpty());
        f.env().write(QStringLiteral("Symbols.xml"), symbols);
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("P"), QStringLiteral("5/10/1970"), 1970,
                                    QStringLiteral("F"), 1}}));
        // The profile has KUA 1, whose direction is North, so the blanked symbol is the one its
        // summary looks up.
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(f.text(QStringLiteral("vsSymbol")), QString());
        QVERIFY(!panel(f, QStringLiteral("vsSymbol"))->hasPicture());
        // Blanks are not an error: one panel is left empty, and the others, such as the time of
        // day, are still filled.
        QVERIFY(panel(f, QStringLiteral("vsTOD"))->hasPicture());
    }

    // A name without a picture is an error: the summary stops at that panel.
    void aNameWithoutPictureStopsTheSummary()
    {
        MainWindowFixture f;
        // East's colour (id 3).
        const QByteArray colours = patched("Colors.xml", QStringLiteral("COLORNAME=\"Green\""),
                                           QStringLiteral("COLORNAME=\"Jade\""));
        QVERIFY(!colours.isEmpty());
        f.env().write(QStringLiteral("Colors.xml"), colours);
        // Ben has KUA 3, so his direction is East and his colour is now Jade, which has no
        // picture. Ann's colour is not touched, and she opens without an error.
        writeAnnAndBen(f);
        frmView* v = f.start();
        QCOMPARE(f.boxes().count(), 0);
        // Ann's texts are kept now, to be compared after the failed switch to Ben.
        const QString annSymbol = f.text(QStringLiteral("vsSymbol"));
        const QString annSummary = f.text(QStringLiteral("lblSummary"));
        QVERIFY(!annSymbol.isEmpty());

        // The answer must be waiting before Ben is picked, because the box comes up while pick()
        // is still running.
        f.boxes().answer(platform::vbOK);
        f.pick(1);
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("frmView.LoadScreenfromProfile"));
        // The mask keeps bits 16, 32 and 64, so the button bits below them do not matter: a style
        // of 17 also gives 16.
        QCOMPARE(f.boxes().last().style & 0x70, 16);
        QVERIFY(f.boxes().last().text.contains(QStringLiteral("Element not found")));
        // The loading flag must be cleared on the error path too, not just when the summary runs
        // to its end.
        QVERIFY(!v->IsLoadingScreen);
        // Written before the colour panel: Ben's; after it: still Ann's.
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
        QCOMPARE(f.text(QStringLiteral("vsPrimaryDirection")),
                 QStringLiteral("Your Compass Direction is East"));
        QCOMPARE(f.text(QStringLiteral("vsSymbol")), annSymbol);
        QCOMPARE(f.text(QStringLiteral("lblSummary")), annSummary);
        // Ann is F and Ben is M, so the option still on female shows that the gender is set after
        // the colour panel.
        QVERIFY(f.find<QRadioButton>(QStringLiteral("optFemale"))->isChecked());
    }

    // The Directions and Elements pages are built when their tab is first chosen, by a click or
    // the keyboard, and then show the open profile as a page built at start would.
    void otherTabsBuiltWhenChosen_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("tab");
        QTest::newRow("click Directions") << false << 1;
        QTest::newRow("click Elements") << false << 2;
        // From tab 0, Ctrl+Tab goes forward to 1. Ctrl+Shift+Tab goes backward and wraps round to
        // the last tab, 2.
        QTest::newRow("Ctrl+Tab to Directions") << true << 1;
        QTest::newRow("Ctrl+Shift+Tab to Elements") << true << 2;
    }

    void otherTabsBuiltWhenChosen()
    {
        QFETCH(bool, byKey);
        QFETCH(int, tab);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("P"), QStringLiteral("5/10/1970"), 1970,
                                    QStringLiteral("M"), 3}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // Checked once the window is exposed: showing it must not build the other pages either.
        QVERIFY(otherTabsEmpty(v));
        auto* tabs = v->findChild<QTabWidget*>(u"tabProfile"_s);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(1), u"Directions"_s);
        QCOMPARE(tabs->tabText(2), u"Elements"_s);
        // Kept from before the choice, so that a later check can show the page is filled in place
        // and not replaced by another widget.
        QWidget* page = tabs->widget(tab);

        if (byKey) {
            // The key press is meant for the tab bar, so the bar gets the focus first.
            tabs->tabBar()->setFocus();
            QTest::keyClick(tabs->tabBar(), Qt::Key_Tab,
                            tab == 1 ? Qt::ControlModifier
                                     : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tab).center());
        }
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(tabs->widget(tab), page);
        QVERIFY(page->isVisible());
        // Shown and laid out at once, before any event has run.
        checkShownPanels(page, otherTabsPanels(*CurrentProfile));
        if (tab == 2) {
            auto* description = v->findChild<QLabel*>(u"lblElementDescription"_s);
            QVERIFY(description && description->isVisible());
            QCOMPARE(description->text(), treeParagraph(*CurrentProfile->oElement));
        }
        // Lets waiting events run and then checks again, so a late layout or repaint must not
        // change what was shown at once.
        QTest::qWait(20);
        checkShownPanels(page, otherTabsPanels(*CurrentProfile));
        QCOMPARE(f.boxes().count(), 0);
    }

    // What the summary sets before the pages are built is what they show once built.
    void summaryKeptUntilTheTabsAreBuilt_data()
    {
        QTest::addColumn<QString>("steps"); // p: pick the second profile, n: New
        QTest::addColumn<bool>("cleared");
        QTest::newRow("another profile opened") << u"p"_s << false;
        QTest::newRow("cleared by New") << u"n"_s << true;
        QTest::newRow("cleared, then another opened") << u"np"_s << false;
    }

    void summaryKeptUntilTheTabsAreBuilt()
    {
        QFETCH(QString, steps);
        QFETCH(bool, cleared);
        MainWindowFixture f;
        writeAnnAndBen(f);
        frmView* v = f.start();
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // For "np", the n starts a new entry; the p then finds the name field visible, clicks the
        // same button to cancel, and opens Ben. After every step the two pages must still be
        // empty.
        for (const QChar step : steps) {
            if (step == QLatin1Char('p')) {
                if (f.find<QLineEdit>(u"txtProfileName"_s)->isVisible())
                    f.click(u"cmdNewProfile"_s); // Cancel the entry first.
                f.pick(1);
            } else {
                f.click(u"cmdNewProfile"_s);
            }
            QVERIFY(otherTabsEmpty(v));
        }
        QCOMPARE(f.boxes().count(), 0);
        QList<PanelShown> expected = otherTabsPanels(*CurrentProfile);
        // After New, just the panel names are kept: every caption and picture is expected to be
        // blank, whatever profile is current.
        if (cleared)
            for (PanelShown& e : expected)
                e = {e.name, QString(), QIcon()};
        else
            QCOMPARE(CurrentProfile->PROFILENAME, u"Ben"_s);

        auto* tabs = v->findChild<QTabWidget*>(u"tabProfile"_s);
        // Both pages are built in the same window, one after the other, so building the first must
        // not lose what is kept for the second.
        for (int tab : {1, 2}) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tab).center());
            checkShownPanels(tabs->widget(tab), expected);
        }
        QCOMPARE(v->findChild<QLabel*>(u"lblElementDescription"_s)->text(),
                 cleared ? QString() : treeParagraph(*CurrentProfile->oElement));
    }

    // A direction without a picture on a page not built yet raises its error when the profile
    // is opened; once built, the page shows what the stopped summary left.
    void aNameWithoutPictureOnAPageNotBuilt()
    {
        MainWindowFixture f;
        // The long text ties the change to the row of the man with KUA 3. SUCCESSDIRECTION="South"
        // alone could match an earlier row first.
        const QByteArray directions =
            patched("PersonalDirections.xml",
                    u"PERSONALDIRECTIONID=\"3\" GENDER=\"M\" GROUP=\"East\" "
                    "SUCCESSDIRECTIONID=\"9\" SUCCESSDIRECTION=\"South\""_s,
                    u"PERSONALDIRECTIONID=\"3\" GENDER=\"M\" GROUP=\"East\" "
                    "SUCCESSDIRECTIONID=\"9\" SUCCESSDIRECTION=\"Nowhere\""_s);
        QVERIFY(!directions.isEmpty());
        f.env().write(QStringLiteral("PersonalDirections.xml"), directions);
        writeAnnAndBen(f);
        frmView* v = f.start();
        QCOMPARE(f.boxes().count(), 0);
        // Taken while Ann is open. Once Ben is current, this call would itself throw on Nowhere.
        const QList<PanelShown> ann = otherTabsPanels(*CurrentProfile);

        f.boxes().answer(platform::vbOK);
        f.pick(1);
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("frmView.LoadScreenfromProfile"));
        QVERIFY(f.boxes().last().text.contains(QStringLiteral("Element not found")));
        // The error came up although the page does not exist yet, so the picture's name is looked
        // up when the profile is opened and not when the page is built.
        QVERIFY(otherTabsEmpty(v));

        QCOMPARE(f.text(u"vsPrimaryDirection"_s), u"Your Compass Direction is East"_s);
        // The caption is set before the picture is looked up, so it is already Ben's when the
        // error stops the summary.
        QCOMPARE(f.text(u"vsSuccessDirection"_s), u"Your Success Direction is Nowhere"_s);
        // Stopped at the success direction: its picture and every panel after it are Ann's.
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* tabs = v->findChild<QTabWidget*>(u"tabProfile"_s);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QList<PanelShown> left = ann;
        // Index 0 is the success direction. It has Ben's caption with Ann's picture, and the other
        // entries stay wholly Ann's.
        left[0].caption = u"Your Success Direction is Nowhere"_s;
        checkShownPanels(tabs->widget(1), left);
        QCOMPARE(f.text(u"vsHealthDirection"_s), u"Your Health Direction is East"_s);
    }
};

// One application and one test object serve the whole run, which is why the picture counts and
// drawn pictures carry over from one test to the next.
QTEST_MAIN(TestProfileSummary)
#include "tst_profilesummary.moc"
