#pragma once
// What the room report tests share: a person with worked-out directions as the current profile,
// rooms written into the fixture home's Rooms.xml, and the report read back from the recorded
// document.

#include "HomeTestSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/report/VSPrinter.h"
#include "profile/cPersonalDirection.h"
#include "profile/cProfile.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

// The person of every test: a West-group man. Success North-East (8), Health West (7), Romance
// North-West (6), Development South-West (2); Bad Luck East (3), Obstacle South-East (4),
// Illness South (9), Destruction North (1).
class CurrentPerson
{
public:
    CurrentPerson() : m_profile(std::make_unique<cProfile>())
    {
        cPersonalDirection& p = *m_profile->oPersonalDirection;
        const struct {
            qint32* id;
            QString* name;
            qint32 value;
            const char* text;
        } directions[] = {
            {&p.SUCCESSDIRECTIONID, &p.SUCCESSDIRECTION, 8, "North-East"},
            {&p.HEALTHDIRECTIONID, &p.HEALTHDIRECTION, 7, "West"},
            {&p.ROMANCEDIRECTIONID, &p.ROMANCEDIRECTION, 6, "North-West"},
            {&p.DEVELOPMENTDIRECTIONID, &p.DEVELOPMENTDIRECTION, 2, "South-West"},
            {&p.BADLUCKDIRECTIONID, &p.BADLUCKDIRECTION, 3, "East"},
            {&p.OBSTACLEDIRECTIONID, &p.OBSTACLEDIRECTION, 4, "South-East"},
            {&p.ILLNESSDIRECTIONID, &p.ILLNESSDIRECTION, 9, "South"},
            {&p.DESTRUCTIONDIRECTIONID, &p.DESTRUCTIONDIRECTION, 1, "North"},
        };
        for (const auto& d : directions) {
            *d.id = d.value;
            *d.name = QString::fromLatin1(d.text);
        }
        CurrentProfile = m_profile.get();
    }
    ~CurrentPerson() { CurrentProfile = nullptr; }
    cProfile& profile() { return *m_profile; }

private:
    std::unique_ptr<cProfile> m_profile;
};

struct RoomSpec {
    qint32 id = 1;
    qint32 type = 8;
    qint32 direction = 3;
    qint32 flooring = 1;
    bool entrance = false;
    bool beams = false;
    bool lowCeiling = false;
    QString name = QStringLiteral("Room");
    qint32 location = 1;
    qint32 floor = 1;
};

inline QByteArray roomRow(const RoomSpec& r)
{
    auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringLiteral("<z:row ROOMID=\"%1\" LOCATIONID=\"%2\" FLOORID=\"%3\" ROOMTYPEID=\"%4\" "
                          "FLOORTYPEID=\"%5\" DESCRIPTION=\"%6\" TOP=\"10\" LEFT=\"10\" "
                          "LENGTH=\"100\" WIDTH=\"100\" RELATIVEDIRECTION=\"%7\" "
                          "HASENTRANCE=\"%8\" HASEXPOSEDBEAMS=\"%9\" HASLOWCEILING=\"%10\"/>")
        .arg(r.id)
        .arg(r.location)
        .arg(r.floor)
        .arg(r.type)
        .arg(r.flooring)
        .arg(r.name.toHtmlEscaped())
        .arg(r.direction)
        .arg(flag(r.entrance), flag(r.beams), flag(r.lowCeiling))
        .toUtf8();
}

inline void writeRooms(const TestEnvironment& env, const QList<RoomSpec>& rooms)
{
    QByteArray rows;
    for (const RoomSpec& r : rooms)
        rows += "  " + roomRow(r) + "\n";
    env.write(QStringLiteral("Rooms.xml"), withRows(QStringLiteral("Rooms.xml"), rows));
}

// The whole-home report of home 1 (only the floor's rooms when one is given), as the preview
// writes it.
inline void analyzeHome(VSPrinter& vp, const QVariant& floor = QVariant())
{
    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();
    home.AnalyzeRooms(vp, floor);
}

inline QString itemText(const report::TextItem& item)
{
    QString s;
    for (const report::TextLine& line : item.lines)
        s += line.text;
    return s;
}

// The paragraphs of a page in the order written (the chart's four letters first).
inline QList<const report::TextItem*> paragraphsOf(const VSPrinter& vp, int page)
{
    QList<const report::TextItem*> out;
    for (const report::PageItem& pi : vp.document().pages.at(page - 1).items)
        if (const auto* t = std::get_if<report::TextItem>(&pi))
            if (t->kind == report::TextItem::Paragraph)
                out.append(t);
    return out;
}

inline QStringList textsOf(const QList<const report::TextItem*>& items)
{
    QStringList out;
    for (const report::TextItem* t : items)
        out << itemText(*t);
    return out;
}

// The body paragraphs of a one-room page: after the four letters and the general paragraph.
inline QStringList bodyOf(const VSPrinter& vp, int page = 1)
{
    return textsOf(paragraphsOf(vp, page)).mid(5);
}

inline QList<report::ShapeItem> piesOf(const VSPrinter& vp, int page)
{
    QList<report::ShapeItem> out;
    for (const report::PageItem& pi : vp.document().pages.at(page - 1).items)
        if (const auto* s = std::get_if<report::ShapeItem>(&pi))
            out.append(*s);
    return out;
}
Q_DECLARE_METATYPE(RoomSpec)
