// The profile summary: captions and pictures of the profile's directions, sign, colour, symbol,
// element, time of day and trigram, the element paragraph and the trigram summary. It reads only
// the detail records CurrentProfile holds and stores nothing.

#include "ElasticPanel.h"
#include "ImageLists.h"
#include "ProfilePane.h"

#include "foundation/ModuleState.h"
#include "profile/cProfile.h"

#include <QLabel>

namespace
{

// Two of these in a row leave an empty line between paragraphs.
const QString CrLf = QStringLiteral("\r\n");

// clearSummary walks this list, while showSummary spells the same names itself. A panel filled
// there but absent here would keep its old caption and picture after a clear.
const char* const SummaryPanels[] = {"vsPrimaryDirection",
                                     "vsSuccessDirection",
                                     "vsHealthDirection",
                                     "vsRomanceDirection",
                                     "vsDevelopmentDirection",
                                     "vsBadLuckDirection",
                                     "vsObstacleDirection",
                                     "vsIllnessDirection",
                                     "vsDestructionDirection",
                                     "vsAnimal",
                                     "vsColor",
                                     "vsSymbol",
                                     "vsElement",
                                     "vsTOD",
                                     "vsTrigram"};

// True when the name holds more than blanks.
bool hasName(const QString& name)
{
    // Only the space character counts as blank: "" and "   " give false, while a lone tab would
    // count as a name.
    for (const QChar c : name)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

} // namespace

void ProfilePane::setPanelCaption(const QString& name, const QString& caption)
{
    // A panel that is not in m_panels yet has its caption kept in m_pendingPanels under the same
    // name. A later caption replaces the waiting one and leaves the waiting picture alone.
    if (ElasticPanel* panel = m_panels.value(name))
        panel->setCaption(caption);
    else
        m_pendingPanels[name].caption = caption;
}

void ProfilePane::setPanelPicture(const QString& name, const QIcon& picture)
{
    if (ElasticPanel* panel = m_panels.value(name)) {
        // A null icon stands for "no picture" and takes the clearing path.
        if (picture.isNull())
            panel->clearPicture();
        else
            panel->setPicture(picture);
    } else {
        // A null icon is stored too, so clearing a panel that does not exist yet also drops a
        // picture that was waiting for it.
        m_pendingPanels[name].picture = picture;
    }
}

void ProfilePane::setElementDescription(const QString& text)
{
    // Until the label exists the text waits in m_pendingElementDescription; an empty text is kept
    // as well and so cancels an earlier one.
    if (!lblElementDescription)
        m_pendingElementDescription = text;
    else if (text.isEmpty())
        lblElementDescription->clear();
    else
        lblElementDescription->setText(text);
}

void ProfilePane::clearSummary()
{
    // Going through the setters clears existing panels and waiting entries alike.
    for (const char* name : SummaryPanels) {
        const QString n = QString::fromLatin1(name);
        setPanelCaption(n, QString());
        setPanelPicture(n, QIcon());
    }
    setElementDescription(QString());
    // Unlike the panels and the element paragraph, this text has no waiting copy, so lblSummary
    // must exist before the call.
    lblSummary->clear();
}

// Runs inside LoadScreenfromProfile: a name without a picture raises the error that stops it.
void ProfilePane::showSummary()
{
    // The current profile and its detail records are used without a test for null, so they must be
    // loaded before this runs.
    const cProfile& p = *CurrentProfile;
    // The value serves both as the end of the caption and as the key of the picture: "North" for
    // the success direction gives "Your Success Direction is North" and the picture named "North".
    // A blank value empties the panel and returns before the lookup, so a missing detail does not
    // raise the error for an unknown picture.
    auto panel = [&](const char* name, const QString& value, const QString& caption,
                     const ImageList& pictures) {
        const QString target = QString::fromLatin1(name);
        if (!hasName(value)) {
            setPanelCaption(target, QString());
            setPanelPicture(target, QIcon());
            return;
        }
        // The caption is set before the picture is looked up. If the lookup raises its error, this
        // panel has the new caption with its former picture, and the panels after it are not
        // reached.
        setPanelCaption(target, caption + value);
        setPanelPicture(target, pictures.picture(value));
    };

    panel("vsPrimaryDirection", p.oDirection->DIRECTIONNAME,
          QStringLiteral("Your Compass Direction is "), ilDirections());
    const cPersonalDirection& d = *p.oPersonalDirection;
    panel("vsSuccessDirection", d.SUCCESSDIRECTION, QStringLiteral("Your Success Direction is "),
          ilDirections());
    panel("vsHealthDirection", d.HEALTHDIRECTION, QStringLiteral("Your Health Direction is "),
          ilDirections());
    panel("vsRomanceDirection", d.ROMANCEDIRECTION, QStringLiteral("Your Romance Direction is "),
          ilDirections());
    panel("vsDevelopmentDirection", d.DEVELOPMENTDIRECTION,
          QStringLiteral("Your Development Direction is "), ilDirections());
    panel("vsBadLuckDirection", d.BADLUCKDIRECTION, QStringLiteral("Your Bad Luck Direction is "),
          ilDirections());
    panel("vsObstacleDirection", d.OBSTACLEDIRECTION, QStringLiteral("Your Obstacle Direction is "),
          ilDirections());
    panel("vsIllnessDirection", d.ILLNESSDIRECTION, QStringLiteral("Your Illness Direction is "),
          ilDirections());
    panel("vsDestructionDirection", d.DESTRUCTIONDIRECTION,
          QStringLiteral("Your Destruction Direction is "), ilDirections());
    panel("vsAnimal", p.oAnimal->AnimalName, QStringLiteral("Birth Year Sign is "), ilAnimals());
    panel("vsColor", p.oColor->COLORNAME, QStringLiteral("Your Color is "), ilColors());
    panel("vsSymbol", p.oSymbol->SYMBOLNAME, QStringLiteral("Your Symbol is "), ilSymbols());

    const cElement& e = *p.oElement;
    panel("vsElement", e.ELEMENTNAME, QStringLiteral("Your Element is "), ilElements());
    // The panel call above has already emptied the element panel for a blank name; the paragraph
    // has to be emptied separately.
    if (!hasName(e.ELEMENTNAME)) {
        setElementDescription(QString());
    } else {
        // The related names come from a lookup of their own; an id without a row repeats the
        // name found before it.
        cElement related;
        // One record is reused for all four lookups, and the name is returned as a copy, so the
        // next lookup does not change a name already fetched.
        auto nameOf = [&](qint32 id) {
            related.GetElement(id);
            return related.ELEMENTNAME;
        };
        QString text = e.DESCRIPTION + CrLf + CrLf;
        text += QStringLiteral("It is associated with the compass direction(s) ") + e.DIRECTIONS +
                QStringLiteral(".") + CrLf + CrLf;
        text += QStringLiteral("It is characterized by the colors ") + e.DECORATINGCOLORS +
                QStringLiteral(", ") + e.DECORATINGPATTERNS +
                QStringLiteral(" and materials such as ") + e.DECORATINGMATERIALS +
                QStringLiteral(".") + CrLf + CrLf;
        // Each lookup has its own statement because their order decides which name an id without a
        // row repeats. If SUPPORTEDBYELEMENTID has no row, supportedBy equals supports; inside one
        // long expression that order would not be guaranteed.
        const QString supports = nameOf(e.SUPPORTSELEMENTID);
        const QString supportedBy = nameOf(e.SUPPORTEDBYELEMENTID);
        text += e.ELEMENTNAME + QStringLiteral(" supports the element ") + supports +
                QStringLiteral(" and is supported by the element ") + supportedBy +
                QStringLiteral(".") + CrLf + CrLf;
        const QString destroys = nameOf(e.DESTROYSELEMENTID);
        const QString destroyedBy = nameOf(e.DESTROYEDBYELEMENTID);
        text += QStringLiteral("It destroys the element ") + destroys +
                QStringLiteral(" and is destroyed by the element ") + destroyedBy +
                QStringLiteral(".") + CrLf + CrLf;
        setElementDescription(text);
    }

    panel("vsTOD", p.oTOD->TODNAME, QStringLiteral("Your Time of Day is "), ilTODs());

    // This panel is reached directly, not through the setters, so it must already be in m_panels.
    ElasticPanel* trigram = m_panels.value(QStringLiteral("vsTrigram"));
    const cTrigram& t = *p.oTrigram;
    if (!hasName(t.TRIGRAMNAME)) {
        trigram->setCaption(QString());
        trigram->clearPicture();
    } else {
        trigram->setCaption(t.TRIGRAMNAME);
        // The picture is found by the record's id, not by its name as for the other panels.
        trigram->setPicture(ilTrigrams().pictureAt(t.TRIGRAMID));
    }

    // Kua number 5 shows the direction's summary alone. Any other number puts a heading with the
    // trigram's name and an empty line before the same summary.
    if (p.KUANUMBER == 5)
        lblSummary->setText(p.oDirection->SUMMARY);
    else
        lblSummary->setText(QStringLiteral("Summary for the Trigram ") + t.TRIGRAMNAME +
                            QStringLiteral(": ") + CrLf + CrLf + p.oDirection->SUMMARY);
}
