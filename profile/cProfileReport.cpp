// The written profile report of one person, with the direction chart on a page of its own.

#include "ReportBand.h"
#include "RowReader.h"
#include "cProfile.h"
#include "foundation/Global.h"
#include "foundation/modRooms.h"
#include "platform/report/VSPrinter.h"

// Turns the loaded details of one person into a written report, section by section, and closes
// with a drawn chart. The text is fixed wording with names and numbers set into it from the
// profile's fields and from the records that GetDetails filled, so a profile must have been loaded
// or calculated first. The one lookup made here is for the four elements related to the person's
// own, and it uses a local record. The profile's own fields and records are only read, which lets
// the same profile be reported again or saved afterwards.
void cProfile::GenerateReport(VSPrinter& vp, bool ToPrint)
{
    // An error inside ends the report where it stands, so the later sections and the chart page
    // are then missing. The chart has a guard of its own and reports its errors under its own
    // label.
    GuardedVoid(QStringLiteral("cProfile.Generate Report"), [&] {
        // These are references into the profile's records, not copies. clearDetails replaces those
        // records with new objects, so nothing that runs while the report is written, such as a
        // handler of the new-page event, may load another profile into this object: the references
        // would dangle.
        const cDirection& direction = Ref(oDirection);
        const cColor& color = Ref(oColor);
        const cPersonalDirection& pd = Ref(oPersonalDirection);
        const cElement& E = Ref(oElement);
        const qint32 black = 0;

        // The band takes the person's own colour from the loaded record. It is drawn ahead of the
        // header and the text, so that they come on top of it.
        if (!ToPrint)
            DrawReportBand(vp, color);
        SetPageHeader(vp, PROFILENAME, black);
        PrintHeading(vp,
                     QStringLiteral("Profile for a ") + direction.DIRECTIONNAME +
                         QStringLiteral(" person"),
                     black);
        // A clause whose name is empty (no animal for a year without a row, no trigram for the
        // Center) is left out rather than ending on a blank before its full stop.
        const QString animal = Ref(oAnimal).AnimalName;
        const QString trigram = Ref(oTrigram).TRIGRAMNAME;
        // Trimming serves only the test; the name itself goes in as stored. The clause brings its
        // own leading blank and no full stop, because the paragraph below adds that. With the year
        // 1980 and the animal Monkey the sentence ends "is 1980 and your birth year's animal sign
        // is Monkey."; with a blank name it ends "is 1980."
        const QString animalClause =
            animal.trimmed().isEmpty()
                ? QString()
                : QStringLiteral(" and your birth year's animal sign is ") + animal;
        const QString trigramClause =
            trigram.trimmed().isEmpty()
                ? QString()
                : QStringLiteral(" and is represented by the Trigram ") + trigram;
        // One call writes the whole paragraph. The two numbers come from the profile's fields and
        // the names from the detail records, so both must belong to the same person; GetProfile
        // and calculateKUA see to that by calling GetDetails after they set KUANUMBER.
        vp.Write(QStringLiteral("The KUA/Nine Ki Number for this profile is ") +
                 QString::number(KUANUMBER) + QStringLiteral(" which is the compass direction ") +
                 direction.DIRECTIONNAME + QStringLiteral(".") +
                 QStringLiteral("  This direction is associated with the color ") +
                 color.COLORNAME + QStringLiteral(" and is symbolized by the image of the ") +
                 Ref(oSymbol).SYMBOLNAME + QStringLiteral(".") +
                 QStringLiteral("  Your Birth Year (adjusted for the Lunar Calendar) is ") +
                 QString::number(ADJBIRTHYEAR) + animalClause + QStringLiteral(".") +
                 QStringLiteral("  This Compass Direction is characterized by the energy of the ") +
                 Ref(oTOD).TODNAME + trigramClause + QStringLiteral("."));
        // This paragraph comes from the direction's row, so its wording is changed in the data and
        // not here.
        vp.Write(direction.SUMMARY);

        // A direction sentence is left out for a person whose directions are not worked out
        // (a new profile being entered), rather than naming an empty direction.
        const auto writeNamed = [&](const QString& name, const QString& text) {
            // Only the name is tested, and a name of blanks counts as empty. The caller has
            // already joined the full sentence by then, so leaving it out costs nothing but the
            // unused text.
            if (!name.trimmed().isEmpty())
                vp.Write(text);
        };

        PrintHeading(vp, QStringLiteral("Beneficial Compass Directions"), black);
        // This advice holds no value of the person, so it is written even when the direction
        // sentences below are left out.
        vp.Write(
            QStringLiteral(
                "Your Beneficial Compass Directions are the areas of your home that are most "
                "compatible with your energy. Energize the rooms in these areas of your home to "
                "enhance their beneficial effects,") +
            QStringLiteral(
                " by decorating in the Colors, Patterns, Textures and Shapes associated with each "
                "Beneficial Direction and their associated Elements.  You may also decorate using "
                "the Colors, Patterns, Textures and Shapes related to the ") +
            QStringLiteral(
                " Element that 'Supports' the Element of the Beneficial Compass Direction.  It is "
                "also very important to examine the rooms in these areas of your home for "
                "features that may drain ") +
            QStringLiteral(" the area's energy.  This can result in losing the benefical effect of "
                           "the Compass Direction."));
        // The same field is passed as the name to test and set into the sentence; the two must
        // stay alike, or the test would guard the wrong direction. The set of directions was
        // chosen in GetDetails by direction and gender, so two people with one KUA number may read
        // different names here.
        writeNamed(pd.SUCCESSDIRECTION,
                   QStringLiteral("Your Success (Sheng Chi) Direction is ") + pd.SUCCESSDIRECTION +
                       QStringLiteral(". Energize the rooms in this area of your home to ensure "
                                      "success in relationships and business.") +
                       QStringLiteral(" Check for features that can drain the energy from rooms in "
                                      "this area of your home which can cause problems in your "
                                      "relationships and business."));
        writeNamed(
            pd.HEALTHDIRECTION,
            QStringLiteral("Your Health (Tien Yi) Direction is ") + pd.HEALTHDIRECTION +
                QStringLiteral(". Energize the rooms in this area of your home to help prevent "
                               "accidents and ensure good health.") +
                QStringLiteral(" Check for features that can drain the energy from rooms in "
                               "this area of your home which can cause problems for your "
                               "health."));
        writeNamed(
            pd.ROMANCEDIRECTION,
            QStringLiteral("Your Romance (Nien Yen) Direction is ") + pd.ROMANCEDIRECTION +
                QStringLiteral(". Energize the rooms in this area of your home to attract or "
                               "maintain romantic relationships.") +
                QStringLiteral(" Check for features that can drain the energy from rooms in "
                               "this area of your home which can cause domestic problem, or "
                               "keep you from meeting new romantic partners."));
        // The four directions of this section are the ones DrawDirectionChart paints light green,
        // there found by their ids and here named by their texts.
        writeNamed(pd.DEVELOPMENTDIRECTION,
                   QStringLiteral("Your Personal (Fu Wei) Development Direction is ") +
                       pd.DEVELOPMENTDIRECTION +
                       QStringLiteral(". Energize the rooms in this area of your home to increase "
                                      "personal growth and development.") +
                       QStringLiteral(" Check for features that can drain the energy from rooms in "
                                      "this area of your home which can cause your personal "
                                      "development to stagnate and increase your frustration and "
                                      "unhappiness."));

        PrintHeading(vp, QStringLiteral("Problematic Compass Directions"), black);
        vp.Write(
            QStringLiteral(
                "Your Problematic Compass Directions are the areas of your home that are least "
                "compatible with your energy. Try to avoid having a front door that faces one of "
                "these directions. ") +
            QStringLiteral(
                " It is important to choose a Compass Direction for your Bedroom, Living Room, or "
                "any other room where you will likely spend much of your time at home from your "
                "list of ") +
            QStringLiteral(
                " Beneficial Directions, and to avoid locating any of those rooms in one of your "
                "Problematic Compass Directions.  If that is not possible, then you should try to "
                "position ") +
            QStringLiteral(
                " the head of your bed towards one of your Beneficial directions, or position a "
                "couch or your favoite chair towards one of your Beneficial directions to help "
                "lessen the Problematic effects."));
        // The element "supported by" the direction's element is the one that drains it, the same
        // relation that the Elements section states through SUPPORTSELEMENTID. The beneficial
        // advice above names the opposite one, the element that supports.
        vp.Write(
            QStringLiteral(
                "When decorating, you may decorate in the Colors, Patterns, Textures and Shapes "
                "associated with the Problematic Direction and its Element, but to keep from over "
                "energizing the room, decorate in ") +
            QStringLiteral(
                " pastel shades of the color instead of rich, vibrant shades.  You may also "
                "decorate in the Colors, Patterns, Textures and Shapes of the Element that is "
                "'supported by' the Element of ") +
            QStringLiteral(" the Problematic Compass Direction.  This will have the effect of "
                           "draining some of the energy from the Problematic Direction."));
        // The four sentences run from minor bad luck to total loss, and the wording leans on that
        // order: the next one speaks of "more serious" bad luck.
        writeNamed(
            pd.BADLUCKDIRECTION,
            QStringLiteral("Your Bad Luck (Ho Hai) Direction is ") + pd.BADLUCKDIRECTION +
                QStringLiteral(". Calm the energy of the rooms in this area of your home to "
                               "help prevent minor bad luck, such as arguments, lost articles "
                               "or small accidents from occuring."));
        writeNamed(
            pd.OBSTACLEDIRECTION,
            QStringLiteral("Your Obstacle (Wu Kwei) Direction is ") + pd.OBSTACLEDIRECTION +
                QStringLiteral(". Calm the energy of the rooms in this area of your home to "
                               "help prevent more serious bad luck, such as law suits, failed "
                               "businesses and relationships from occuring."));
        writeNamed(pd.ILLNESSDIRECTION,
                   QStringLiteral("Your Illness (Lui Sha) Direction is ") + pd.ILLNESSDIRECTION +
                       QStringLiteral(". Calm the energy of the rooms in this area of your home to "
                                      "help stop threats to your health such as chronic illness, "
                                      "disease and debilitating accidents from occuring."));
        // The chart captions this direction "Total Loss", so a reader meets it under two names.
        writeNamed(
            pd.DESTRUCTIONDIRECTION,
            QStringLiteral("Your Destruction (Chueh Ming) Direction is ") +
                pd.DESTRUCTIONDIRECTION +
                QStringLiteral(". This is your least compatible Compass Direction.  Calm the "
                               "energy of the rooms in this area of your home to prevent great "
                               "misfortune and the total loss or destruction of your home, "
                               "business and relationships.") +
                QStringLiteral(" Avoid living in a home where the main entrance faces this "
                               "direction, and avoid sleeping in a bedroom located in this area "
                               "of your home at all costs."));

        PrintHeading(vp, QStringLiteral("Elements"), black);
        // The stored texts are set into running sentences, and the full stop after DESCRIPTION is
        // added here; the element's texts are therefore expected to come without one.
        vp.Write(QStringLiteral("Your Element is ") + E.ELEMENTNAME + QStringLiteral(". ") +
                 E.DESCRIPTION + QStringLiteral(".") +
                 QStringLiteral(" It is characterized by the colors ") + E.DECORATINGCOLORS +
                 QStringLiteral(", ") + E.DECORATINGPATTERNS +
                 QStringLiteral(" and materials such as ") + E.DECORATINGMATERIALS +
                 QStringLiteral("."));

        // A related element that is not found leaves T as it was: the paragraph is written with
        // the element loaded before.
        cElement T;
        // A separate record is used because a lookup through oElement would replace the person's
        // own element, whose ids the next three lookups still need. One record serves all four, so
        // the element file is loaded once here.
        T.GetElement(E.SUPPORTSELEMENTID);
        // In the usual cycle of the five elements, a Water person reads that Water supports Wood,
        // is supported by Metal, destroys Fire and is destroyed by Earth.
        vp.Write(E.ELEMENTNAME + QStringLiteral(" supports (and is also drained by) the element ") +
                 T.ELEMENTNAME + QStringLiteral(".") +
                 QStringLiteral(" You can calm your energy through use of its colors ") +
                 T.DECORATINGCOLORS + QStringLiteral(", ") + T.DECORATINGPATTERNS +
                 QStringLiteral(" and materials such as ") + T.DECORATINGMATERIALS +
                 QStringLiteral("."));
        // This overwrites T, so each lookup must stay directly before the paragraph that uses it
        // and after the one that used the last element.
        T.GetElement(E.SUPPORTEDBYELEMENTID);
        vp.Write(QStringLiteral("It is supported by the element ") + T.ELEMENTNAME +
                 QStringLiteral(".") +
                 QStringLiteral(" You can enhance your energy through use of its colors ") +
                 T.DECORATINGCOLORS + QStringLiteral(", ") + T.DECORATINGPATTERNS +
                 QStringLiteral(" and materials such as ") + T.DECORATINGMATERIALS +
                 QStringLiteral("."));
        T.GetElement(E.DESTROYSELEMENTID);
        // Only the name of T is used in this paragraph and the last one, as their advice concerns
        // rooms and not decoration.
        vp.Write(E.ELEMENTNAME + QStringLiteral(" destroys the element ") + T.ELEMENTNAME +
                 QStringLiteral(".") +
                 QStringLiteral(" It may be necessary for you to energize the rooms that are "
                                "located in the areas of the home associated with ") +
                 T.ELEMENTNAME + QStringLiteral("."));
        T.GetElement(E.DESTROYEDBYELEMENTID);
        vp.Write(QStringLiteral("It is destroyed by the element ") + T.ELEMENTNAME +
                 QStringLiteral(".") +
                 QStringLiteral(" It may be necessary for you to calm the rooms that are located "
                                "in the areas of the home associated with ") +
                 T.ELEMENTNAME + QStringLiteral("."));

        // The chart is drawn at a fixed place, whatever the text has filled; without a new page it
        // would lie over the last paragraphs.
        vp.NewPage();
        // The centre and the 5500 radius of the largest wedges make the chart reach from 500 to
        // 11500 across and from 2000 to 13000 down, in twips. A Letter page is 12240 by 15840, so
        // moving the centre or enlarging the radius soon runs off its sides.
        DrawDirectionChart(vp, 6000, 7500);
    });
}
