#pragma once
// What the report tests share: three stored persons, pages painted into images, and the text of
// a report document read back paragraph by paragraph.

#include "../RecordFixture.h"
#include "platform/report/VSPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

// Profiles.xml with the given rows, each: id, name, birth date, adjusted year, gender, KUA.
inline void writeProfileRows(const TestEnvironment& env, const QList<QStringList>& rows)
{
    const QStringList columns = {QStringLiteral("PROFILEID"), QStringLiteral("PROFILENAME"),
                                 QStringLiteral("BIRTHDATE"), QStringLiteral("ADJBIRTHYEAR"),
                                 QStringLiteral("GENDER"),    QStringLiteral("KUANUMBER")};
    QList<FixtureRow> fixture;
    for (const QStringList& values : rows) {
        FixtureRow r;
        for (int i = 0; i < 6; ++i)
            r.append({columns.at(i), values.at(i)});
        fixture.append(r);
    }
    env.write(QStringLiteral("Profiles.xml"), recordFile(columns, fixture));
}

// 1 John Smith, male, 1980: KUA 2 (South-West, the black colour row). 2 Mary Jones, female,
// 1985: KUA 9 (South). 3 Chris Centre, female, 1981: KUA 5 (the centre, no wedge of its own).
inline void writeProfiles(const TestEnvironment& env)
{
    writeProfileRows(
        env,
        {{QStringLiteral("1"), QStringLiteral("John Smith"), QStringLiteral("1980-06-15T00:00:00"),
          QStringLiteral("1980"), QStringLiteral("M"), QStringLiteral("2")},
         {QStringLiteral("2"), QStringLiteral("Mary Jones"), QStringLiteral("1985-06-15T00:00:00"),
          QStringLiteral("1985"), QStringLiteral("F"), QStringLiteral("9")},
         {QStringLiteral("3"), QStringLiteral("Chris Centre"),
          QStringLiteral("1981-06-15T00:00:00"), QStringLiteral("1981"), QStringLiteral("F"),
          QStringLiteral("5")}});
}

// ---- Images -------------------------------------------------------------------------------------

constexpr double kPixelsPerTwip = 0.1;

inline QImage renderPage(const VSPrinter& vp, int page)
{
    QImage image(int(vp.PageWidth() * kPixelsPerTwip), int(vp.PageHeight() * kPixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    vp.paintPage(painter, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The report colour (red in the low byte) at a page position in twips.
inline qint32 colorAt(const QImage& image, double x, double y)
{
    const QColor c = image.pixelColor(int(x * kPixelsPerTwip), int(y * kPixelsPerTwip));
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The page position at `radius` twips from (X, Y) on a compass bearing (degrees clockwise from
// the top of the page).
inline QPointF atBearing(double X, double Y, double radius, double bearing)
{
    const double a = bearing * M_PI / 180.0;
    return {X + radius * std::sin(a), Y - radius * std::cos(a)};
}

// The middle bearing of each direction's wedge.
inline double middleBearing(int direction)
{
    switch (direction) {
    case 9:
        return 0;
    case 2:
        return 45;
    case 7:
        return 90;
    case 6:
        return 135;
    case 1:
        return 180;
    case 8:
        return 225;
    case 3:
        return 270;
    case 4:
        return 315;
    default:
        return 0;
    }
}

// Saves the image for a person to look at when FS_REPORT_PNG_DIR names a folder.
inline void keepImage(const QImage& image, const QString& name)
{
    const QByteArray dir = qgetenv("FS_REPORT_PNG_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

// ---- Text ---------------------------------------------------------------------------------------

struct WrittenText {
    QString text;
    int page = 0; // from 1
    const report::TextItem* item = nullptr;
};

inline QString itemText(const report::TextItem& item)
{
    QString s;
    for (const report::TextLine& line : item.lines)
        s += line.text;
    return s;
}

// The paragraphs of a document in order (pieces split by a page break stay separate), headings
// (14 point bold underlined) marked with a leading "# ".
inline QList<WrittenText> writtenParagraphs(const VSPrinter& vp)
{
    QList<WrittenText> out;
    const report::Document& doc = vp.document();
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        for (const report::PageItem& pi : doc.pages.at(p).items) {
            const auto* item = std::get_if<report::TextItem>(&pi);
            if (!item || item->kind != report::TextItem::Paragraph)
                continue;
            const bool heading =
                item->style.bold && item->style.underline && item->style.fontSize == 14;
            out.append(
                {(heading ? QStringLiteral("# ") : QString()) + itemText(*item), int(p + 1), item});
        }
    }
    return out;
}

// The lines of an expected-text file of this folder.
inline QStringList expectedText(const QString& name)
{
    QFile f(QStringLiteral(FS_TEST_DIR "/expected/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Compares the written paragraphs with the expected ones, in order, joining the pieces of a
// paragraph that a page break split. Returns the paragraphs left over after the expected ones.
inline QList<WrittenText> compareParagraphs(const QList<WrittenText>& written,
                                            const QStringList& expected, bool* ok)
{
    *ok = false;
    qsizetype w = 0;
    for (const QString& want : expected) {
        if (w >= written.size()) {
            qWarning("missing paragraph: %s", qPrintable(want));
            return {};
        }
        QString got = written.at(w).text;
        int page = written.at(w).page;
        ++w;
        while (got != want && want.startsWith(got) && w < written.size() &&
               written.at(w).page == page + 1) {
            got += written.at(w).text;
            page = written.at(w).page;
            ++w;
        }
        if (got != want) {
            qWarning("paragraph differs:\n  got:  %s\n  want: %s", qPrintable(got),
                     qPrintable(want));
            return {};
        }
    }
    *ok = true;
    return written.mid(w);
}

// The shapes of a page.
inline QList<report::ShapeItem> shapesOf(const VSPrinter& vp, int page)
{
    QList<report::ShapeItem> out;
    for (const report::PageItem& pi : vp.document().pages.at(page - 1).items)
        if (const auto* s = std::get_if<report::ShapeItem>(&pi))
            out.append(*s);
    return out;
}

// The text boxes of a page.
inline QList<report::TextItem> boxesOf(const VSPrinter& vp, int page)
{
    QList<report::TextItem> out;
    for (const report::PageItem& pi : vp.document().pages.at(page - 1).items)
        if (const auto* t = std::get_if<report::TextItem>(&pi))
            if (t->kind == report::TextItem::Box)
                out.append(*t);
    return out;
}

// The side band of a page: its rectangles.
inline QList<report::ShapeItem> rectanglesOf(const VSPrinter& vp, int page)
{
    QList<report::ShapeItem> out;
    for (const report::ShapeItem& s : shapesOf(vp, page))
        if (s.kind == report::ShapeItem::Rectangle)
            out.append(s);
    return out;
}
