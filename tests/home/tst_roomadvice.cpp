// The six analysers with personal advice: the order of their sections, the person's texts and
// the fixed rows exactly, the rows of our own by their opening words, and that no two of those
// rows are near-copies.

#include "RoomReportFixture.h"
#include "home/RoomTexts.h"
#include "home/cLocation.h"
#include "home/cRoom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace
{

// An expected paragraph: the exact text, or, ending in "...", its opening; "...x" in the middle
// of an entry (opening...ending) also fixes the ending.
bool matches(const QString& got, const QString& want)
{
    // The last "..." is the one that counts, so any earlier one is compared as ordinary text.
    // "Carpet..." leaves an empty ending, which any text satisfies. "Carpet...moving." asks for
    // both the opening and the ending and says nothing about the words between them, so a test
    // that cares about the middle has to check it separately.
    const qsizetype dots = want.lastIndexOf(QStringLiteral("..."));
    if (dots < 0)
        return got == want;
    return got.startsWith(want.left(dots)) && got.endsWith(want.mid(dots + 3));
}

// Keeps the tables below short. The literals are read as Latin-1, one byte for each character.
QString L(const char* text)
{
    return QString::fromLatin1(text);
}

// The four directions belong to the person that CurrentPerson sets up. In the codes used by the
// rooms they are 8, 7, 6 and 2, so a bedroom or family room in one of those sectors gets the "Yes"
// text and one in 1, 3, 4, 5 or 9 gets the "No" text. The blank at the end parts the list from the
// sentence that is joined to it.
const QString kList = L("Your most beneficial directions are North-East, West, North-West and "
                        "South-West. ");
// Names the person's four other directions, while the "No" text names the beneficial ones. These
// texts are compared character for character, so the double blanks and the spelling are part of
// what is expected and must change together with the report's own text.
const QString kBedroomYes =
    L("This location is in one of your beneficial directions.  You should not place your bedroom "
      "in a room located East, South, South-East or North from the center of your home. It is very "
      "important that the bedroom you sleep in is located in a direction which is beneficial to "
      "you.  You should also try to position the head of your bed in one of those directions.");
const QString kBedroomNo =
    L("This location is not in one of your beneficial directions. Ideally, you should place your "
      "bedroom in a room located North-East, West, North-West or South-West from the center of "
      "your home. It is very important that the bedroom you sleep in is located in a direction "
      "which is beneficial to you.  If you cannot choose a bedroom in one of your beneficial "
      "directions, then you should try to position the head of your bed in one of those "
      "directions.");
// Used for the living room as well as the family room, which share these personal sentences.
// Unlike the bedroom's, they name no directions of their own and rely on the list before them.
const QString kFamilyYes =
    L("This location is in one of your beneficial directions. It would be a good choice for a room "
      "in which you will likely spend much of your time at home.");
const QString kFamilyNo =
    L("This location is not in one of your beneficial directions. If this is a room where you will "
      "spend a great deal of your time at home, you should arrange the furniture so that you are "
      "facing one of your most beneficial directions when you sit in this room.");
// First of up to three parts of the bathroom and laundry paragraph. It ends in a blank because
// another part follows it. kMinimize comes last and has no blank at its end.
const QString kDrain = L("Because water drains from bathrooms and laundry rooms they have a "
                         "tendency to drain energy away from that location in the home. ");
const QString kMinimize =
    L("You can help to minimize the draining effects of a bathroom or laundry room by keeping the "
      "door closed and the toilet and washing machine lids down.  Chi tends to stagnate in these "
      "rooms, so it is important to keep the room spotlessly clean and completely free of clutter. "
      " Store all personal hygine items in cabinets or drawers, out of sight. If the room has a "
      "window, allow as much light as possible to enter the room by pulling the curtains back, and "
      "hanging a translucent shower curtain if necessary.");
// Stands between kDrain and kMinimize when the room lies in the person's health direction, which
// is West for this person. In the East the paragraph is just kDrain and kMinimize, and the same
// two remain when no directions are known.
const QString kBathHealth = L(
    "This room is located in your Health Direction. So, it may be necessary to strengthen the chi "
    "in other rooms in this same area of your home.  Otherwise, you may find that you lack "
    "vitality and suffer from frequent illness. ");
const QString kDining =
    L("Try to arrange the dining room table so that your chair faces one of these directions.");
// The two directions named are the person's own, so this text would change with another person, as
// kList would.
const QString kOffice =
    L("Try to arrange the your desk so that your chair faces either your Success Direction - "
      "North-East, or your Development Direction - South-West. ");
// This direction row is written out whole, opening sentence included, so that one row is checked
// to its last word and not just by its beginning.
const QString kBedroomNorth = L(
    "The location of this room is to the North of the center of your home. This location has a "
    "still, spiritual chi energy which is particularly good for those who need deep rest and "
    "relaxation.  Young people may benefit from rasing the chi energy of this room by adding warm "
    "colors such as red, pink and purple.");
const QString kBedroomCarpet =
    L("Carpet will tend to increase the yin value of the room, making it cozier and more relaxed. "
      "However, it may slow the chi in the room to the point of stagnation. Adding shiny metal "
      "furniture or glass table-tops, touches of red or other bright colors may help to keep the "
      "chi moving.");
// Differs from the bedroom's carpet text by a single word, "shiny". Both are spelled out in full,
// because an expected text that gave just the opening could not tell which of the two was printed.
const QString kFamilyCarpet =
    L("Carpet will tend to increase the yin value of the room, making it cozier and more relaxed. "
      "However, it may slow the chi in the room to the point of stagnation. Adding metal furniture "
      "or glass table-tops, touches of red or other bright colors may help to keep the chi "
      "moving.");
const QString kBedroomBeams =
    L("Exposed beams in a bedroom may cause problems.  Beams tend to send cutting energy down into "
      "the room. This can drain your vitality and cause unsettled sleep.  If the beam crosses the "
      "bed from head to foot, it can effectively separate couples sleeping there, causing problems "
      "in the relationship. Try to orient the bed so that it is not directly beneath a beam.  If "
      "this is not possible, try hanging a canopy over the bed, or cover the beam with a piece of "
      "fabric. ");
// The family and living rooms have their own beams text, without the bed and the sleepers.
// Bathrooms, dining rooms and kitchens print no beams paragraph even when the room has the flag.
const QString kFamilyBeams = L(
    "Beams tend to send cutting energy down into the room. This can drain your vitality and cause "
    "unsettled energy in the room. Try to orient the furniture so that it is not directly beneath "
    "a beam.  If this is not possible, try covering the beams with a piece of fabric. ");
const QString kBedroomCeiling =
    L("A low ceiling will tend to concentrate energy and direct it downward. This can cause "
      "unsettled sleep and active dreams.  To offset this, try to 'raise' the ceiling by  boosting "
      "the Tree Element energy of the room.  Do this with tall plants, curtains with vertical "
      "stripes and light fixtures that project light upwards.");
// Shared by living room, bathroom, dining room and home office. The bedroom's version speaks of
// sleep and dreams where this one speaks of unsettled energy in the room.
const QString kSharedCeiling =
    L("A low ceiling will tend to concentrate energy and direct it downward. This can cause "
      "unsettled energy in the room. To offset this, try to 'raise' the ceiling by  boosting the "
      "Tree Element energy of the room. Do this with tall plants, curtains with vertical stripes "
      "and light fixtures that project light upwards.");
// Closes the kitchen's page whatever the flags say: it is expected both for a kitchen with every
// flag set and for one with none.
const QString kStove = L(
    "Ideally, the stove and the sink or other water feature such as a dishwasher or refridgerator "
    "should not be placed next to each other in the room. The fire energy of the stove and the "
    "water energy of the sink will clash creating a great imbalance of energy. ");
// Printed for a room with an entrance, also at the centre of the home, where the paragraph before
// it is empty.
const QString kBackDoor = L(
    "An entrance way that leads directly towards the backdoor or into a bathroom can cause all of "
    "the energy that enters the home to be immediately drained away. If this is true for your "
    "entrance way, place a screen between the front door and backdoor or bathroom to interrupt "
    "the flow of chi and to make it circulate around the house. ");
// Chosen by the person's direction, not by the sector alone: East is the unlucky one for this
// person. Without a person's directions the paragraph stays in place but is empty.
const QString kBadLuckDoor =
    L("This entrance is located in your unlucky direction.  An entrance located in this direction "
      "will bring minor bad luck into your home such as accidents, irritations and arguments.");
const QString kCenterEmpty =
    L("Ideally, the center of your home should be kept as empty and free of clutter as possible.");
const QString kTile = L("The effect of tile on the room depends on the type of tile.");

// The index is the direction code less one. This order, with 5 as the centre, is the key to the
// direction numbers used in all the tables below.
const char* const kOpening[] = {
    "The location of this room is to the North of the center of your home. ",
    "The location of this room is to the South-West of the center of your home. ",
    "The location of this room is to the East of the center of your home. ",
    "The location of this room is to the South-East of the center of your home. ",
    "The location of this room is in the center of your home. ",
    "The location of this room is to the North-West of the center of your home. ",
    "The location of this room is to the West of the center of your home. ",
    "The location of this room is to the North-East of the center of your home. ",
    "The location of this room is to the South of the center of your home. ",
};

// Builds an expected direction paragraph for codes 1 to 9. Code 7 takes element 6, the West
// sentence, then the given words and "...". A caller can add more text to the result, and matches
// then reads that text as the required ending. Code 0 has no sentence here, so such a room is
// given an empty paragraph instead.
QString opening(int direction, const char* words)
{
    return L(kOpening[direction - 1]) + L(words) + QStringLiteral("...");
}

// Id and name stay as RoomSpec sets them, which is enough for a report on one room. A test that
// writes several rooms gives each its own id, because analyze finds the room by it.
RoomSpec room(qint32 type, qint32 direction, qint32 flooring, bool entrance = false,
              bool beams = false, bool lowCeiling = false)
{
    RoomSpec r;
    r.type = type;
    r.direction = direction;
    r.flooring = flooring;
    r.entrance = entrance;
    r.beams = beams;
    r.lowCeiling = lowCeiling;
    return r;
}

// The body paragraphs of a one-room report; a paragraph that a page break split is joined again
// (its piece on the next page is the first item there and starts at the top margin, right after
// a last line that had no room left).
QStringList analyze(const RoomSpec& spec)
{
    // The room is read back from the stored file, so the report is built from what writeRooms
    // wrote and not from the spec itself. A room that is not found gives a marker text, which then
    // shows up in the failed comparison.
    cRoom r;
    r.LoadRooms();
    if (!r.GetRoom(spec.id))
        return {QStringLiteral("<room not found>")};
    VSPrinter vp;
    r.AnalyzeRoom(vp);
    QStringList body = bodyOf(vp);
    for (int page = 2; page <= vp.PageCount(); ++page) {
        const QList<const report::TextItem*> items = paragraphsOf(vp, page);
        const QList<const report::TextItem*> before = paragraphsOf(vp, page - 1);
        // The lines below take the first or last entry of these lists, so a page without
        // paragraphs has nothing to join and is passed over.
        if (items.isEmpty() || before.isEmpty() || body.isEmpty())
            continue;
        const report::TextItem& last = *before.last();
        const double lastBottom = last.origin.y() + last.bounds().height();
        const double lineHeight = items.first()->lines.value(0).height;
        // The limit is 15840 - 1440 = 14400. If the last paragraph on the page before ends at
        // 14300, the space after is 100 and a line is 240, the sum is 14640: no further line would
        // have fitted, so the first item on this page is taken as its continuation. If it ends at
        // 13000 the sum is 13340, and the item counts as a paragraph of its own.
        const bool split = lastBottom + vp.SpaceAfter() + lineHeight > 15840 - 1440;
        QStringList rest = textsOf(items);
        // The continuation is added without a blank between the pieces and taken out of the list,
        // so the line below appends just the paragraphs that really start on this page.
        if (split)
            body.last() += rest.takeFirst();
        body += rest;
    }
    return body;
}

// One row of our own as a room's report writes it: the direction row of a room in that sector, or
// with sector 0 its flooring row.
QString ownRow(qint32 type, qint32 direction, qint32 flooring)
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    const RoomSpec spec = room(type, direction, flooring);
    writeRooms(env, {spec});
    const QStringList got = analyze(spec);
    const int personal = type == 6 ? 0 : 1; // the kitchen has no personal paragraph
    // Paragraph 0 is the personal one, except in a kitchen. A bedroom's direction row is therefore
    // at 1 and its flooring row at 2, while a kitchen has them at 0 and 1. The flooring row keeps
    // its place when the direction is 0, because the direction paragraph is then empty but still
    // printed. A missing paragraph gives an empty string.
    return got.value(personal + (direction == 0 ? 1 : 0));
}

// The words of a text, for comparing two rows.
QStringList words(const QString& text)
{
    // Apostrophes stay inside a word, so "don't" is one word, while hyphens part them, so
    // "South-West" counts as two. Lower case makes the start of a sentence compare equal to the
    // same word in its middle.
    static const QRegularExpression nonWord(QStringLiteral("[^A-Za-z']+"));
    return text.toLower().split(nonWord, Qt::SkipEmptyParts);
}

// How many words of `a` (counted with repeats) `b` does not have.
int wordsNotIn(const QStringList& a, const QStringList& b)
{
    // Counts how often `b` has each word, then lets each word of `a` use up one of them. With "the
    // red the" against "the", the first "the" is matched, while "red" and the second "the" are
    // not, so the result is 2. Swapping the arguments gives 0, so the count depends on the order.
    QHash<QString, int> left;
    for (const QString& w : b)
        ++left[w];
    int missing = 0;
    for (const QString& w : a)
        if (left.value(w) > 0)
            --left[w];
        else
            ++missing;
    return missing;
}

} // namespace

// Most tests here write rooms to the store, run the report into a VSPrinter and judge the
// paragraphs found on its pages. analyze does this for one room, and analyzeHome for the whole
// file. Two tests read the tables in roomtexts directly, since they compare rows with each other
// and need no report. The report also depends on the current profile, so a test either holds a
// CurrentPerson while it runs or sets CurrentProfile by hand.
class tst_RoomAdvice : public QObject
{
    Q_OBJECT
private slots:
    void sections_data();
    void sections();
    void everyRowOpensWithItsWords_data();
    void everyRowOpensWithItsWords();
    void ownRowsAreNoNearCopies();
    void remediesFollowTheCycles_data();
    void remediesFollowTheCycles();
    void northEastRemediesDiffer();
    void personWithoutDirections_data();
    void personWithoutDirections();
    void sentencesNeverRunTogether();
    void wholeHomeOfEveryType();
};

// The expected lists fix the order of a page: personal paragraph, direction, flooring, the
// entrance texts, beams, low ceiling, and for a kitchen the stove text at the end. Sections for
// flags that are not set are left out altogether, while an unset direction or flooring keeps an
// empty paragraph.
void tst_RoomAdvice::sections_data()
{
    QTest::addColumn<RoomSpec>("spec");
    QTest::addColumn<QStringList>("body");

    // Direction 6 is North-West, which is in kList, so the "Yes" sentence is expected.
    QTest::newRow("bedroom, romance: beneficial, problems listed BL IL OB DE")
        << room(1, 6, 1)
        << QStringList{kList + kBedroomYes,
                       opening(6, "This location is associated with leadership and "
                                  "responsibility, and is therefore"),
                       kBedroomCarpet};
    // Type 2 is a second kind of bedroom and takes the same texts as type 1. In the East the
    // entrance brings three paragraphs: the person's, the one for the sector and the backdoor
    // text.
    QTest::newRow("bedroom, bad luck, every flag: entrance before beams and ceiling")
        << room(2, 3, 2, true, true, true)
        << QStringList{kList + kBedroomNo,
                       opening(3, "The Tree Element energy of this location is ideal for young"),
                       L("Wood floors will tend to increase the yin value of the room, making it "
                         "cozier and more relaxed. However, it is more yang than a carpeted "
                         "room...."),
                       kBadLuckDoor,
                       L("The location of this entrance is to the East of the center of your "
                         "home. ..."),
                       kBackDoor,
                       kBedroomBeams,
                       kBedroomCeiling};
    // Flooring 0 stands for none chosen. The empty string at the end is a paragraph that has to be
    // there: if the report dropped it, the comparison would find "<missing>" in its place.
    QTest::newRow("bedroom, North row in full, no flooring: empty paragraph")
        << room(1, 1, 0) << QStringList{kList + kBedroomNo, kBedroomNorth, QString()};
    // With direction 0 the sector's paragraph is empty too, but it keeps its place before the
    // flooring. The personal paragraph is still printed, in its "No" form.
    QTest::newRow("bedroom never classified: the person's ids are set, so not beneficial")
        << room(1, 0, 4) << QStringList{kList + kBedroomNo, QString(), kTile + L("...")};
    // The text after the "..." that opening adds is the required ending of the row. The advice
    // between the two is not compared here.
    QTest::newRow("bedroom, centre")
        << room(2, 5, 3)
        << QStringList{
               kList + kBedroomNo,
               opening(5, "The center location is the most powerful location in a home.") +
                   L("The center of your home should be kept as empty and free of clutter "
                     "as possible."),
               L("Stone floors, such as polished marble may be too yang for a bedroom....")};
    // Type 12 takes the family room's texts. West is among the person's beneficial directions, and
    // both flags add a paragraph, beams first.
    QTest::newRow("living room, health: beneficial; beams and low ceiling")
        << room(12, 7, 3, false, true, true)
        << QStringList{kList + kFamilyYes,
                       opening(7, "The trigram for the West is called 'The Joyous', and well"),
                       L("Stone floors, such as polished marble may be too yang for a family "
                         "room...."),
                       kFamilyBeams, kSharedCeiling};
    QTest::newRow("family room, illness: not beneficial; its own carpet row")
        << room(4, 9, 1)
        << QStringList{kList + kFamilyNo,
                       opening(9, "The Fire Element energy of this location makes it lively "
                                  "location for entertaining."),
                       kFamilyCarpet};
    QTest::newRow("family room, centre")
        << room(4, 5, 4)
        << QStringList{kList + kFamilyNo,
                       opening(5, "The center location is the most powerful location in a home.") +
                           kCenterEmpty,
                       kTile + L("...")};
    // Room 3 lies in the person's health direction, so all three parts of the first paragraph are
    // expected, joined as one. The beams flag is set to show that it adds nothing here, while the
    // low ceiling does.
    QTest::newRow("bathroom, health: drain, health, minimize; no beams paragraph")
        << room(3, 7, 1, false, true, true)
        << QStringList{kDrain + kBathHealth + kMinimize,
                       opening(7, "The Metal Element energy of the West is drained by the") +
                           L("in silver or gold pots, and decorate with round patterns and "
                             "fixture shapes."),
                       L("Carpet will tend to slow the chi energy of..."), kSharedCeiling};
    // Type 11 shares the bathroom's texts. East is not the health direction, so the middle part is
    // absent.
    QTest::newRow("laundry room, bad luck: drain then minimize")
        << room(11, 3, 2)
        << QStringList{kDrain + kMinimize,
                       opening(3, "The Tree Element energy of this location is in balance with"),
                       L("Wood floors will tend to increase the yin value of the room, bringing "
                         "more Tree Element energy in. However, this can slow the movement of the "
                         "chi...")};
    // The dining room gets the list and one fixed sentence, with no word on whether the room
    // itself lies in a beneficial direction. Its beams flag adds nothing either.
    QTest::newRow("dining room: list and one sentence; low ceiling only")
        << room(5, 4, 4, false, true, true)
        << QStringList{kList + kDining,
                       opening(4, "The Tree Element energy of this location is active and "
                                  "supports"),
                       kTile + L("..."), kSharedCeiling};
    QTest::newRow("dining room, North")
        << room(5, 1, 2)
        << QStringList{kList + kDining,
                       opening(1, "The Water Element energy of the North is best for solitary "
                                  "reflection and meditation and is not an ideal location for a "
                                  "dining room."),
                       L("Wood floors will tend to increase the yin value of the room, bringing "
                         "more Tree Element energy in. It is a good choice for a dining room,...")};
    // The empty paragraph between flooring and backdoor text comes from the entrance: at the
    // centre nothing is printed for the sector or the person, but one paragraph is still written.
    // Beams and low ceiling are set and add none.
    QTest::newRow("kitchen, centre, every flag: no personal, stove and sink only")
        << room(6, 5, 3, true, true, true)
        << QStringList{opening(5, "The center location is the most powerful location in a home "
                                  "and may be too") +
                           kCenterEmpty,
                       L("Stone floors, such as polished marble, keep the chi..."), QString(),
                       kBackDoor, kStove};
    // No flag is set, yet the stove text is expected, which shows that it belongs to the kitchen
    // and not to one of the flags.
    QTest::newRow("kitchen, North-West takes the West's sentence")
        << room(6, 6, 1)
        << QStringList{opening(6, "The Metal Element energy of the West is destroyed by the"),
                       L("Carpet or rugs will stagnate the flow of chi..."), kStove};
    // Like bedrooms and family rooms, the home office has a beams text of its own, checked here by
    // its opening, while its low ceiling text is the shared one.
    QTest::newRow("home office: desk sentence; beams and low ceiling")
        << room(7, 8, 2, false, true, true)
        << QStringList{kList + kOffice,
                       opening(8, "The energy of this location is unstable and unpredictable and "
                                  "is a poor location"),
                       L("Wood floors will tend to increase the yin value of the room, bringing "
                         "more Tree Element energy in. It is a good choice for a home office,..."),
                       L("Exposed beams in a home office may cause problems...."), kSharedCeiling};
    QTest::newRow("home office, centre")
        << room(7, 5, 3)
        << QStringList{kList + kOffice,
                       opening(5, "The center location is the most powerful location in a home "
                                  "and may be too"),
                       L("Stone floors, such as polished marble, may cause the chi to be too "
                         "active for good concentration....")};
}

void tst_RoomAdvice::sections()
{
    QFETCH(RoomSpec, spec);
    QFETCH(QStringList, body);
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    writeRooms(env, {spec});
    const QStringList got = analyze(spec);
    QCOMPARE(boxes.count(), 0);
    for (qsizetype i = 0; i < std::max(got.size(), body.size()); ++i) {
        const QString g = got.value(i, QStringLiteral("<missing>"));
        const QString w = body.value(i, QStringLiteral("<none>"));
        if (!matches(g, w))
            QFAIL(qPrintable(
                QStringLiteral("paragraph %1\n  got:  %2\n  want: %3").arg(i).arg(g, w)));
    }
    // matches sees just the opening of this row, so a sentence from its middle is checked here.
    // The loop has already proved that paragraph 1 exists.
    if (spec.type == 7 && spec.direction == 5)
        QVERIFY(
            got.at(1).contains(L("Try to keep the center of the room free from any furniture.")));
}

void tst_RoomAdvice::everyRowOpensWithItsWords_data()
{
    QTest::addColumn<qint32>("type");
    QTest::addColumn<qint32>("direction");
    QTest::addColumn<qint32>("flooring");
    QTest::addColumn<QString>("words");
    // One room type stands for each of the six analysers; types 2, 11 and 12 take the texts of 1,
    // 3 and 4. The arrays are ordered by code, so direction code 1 and flooring code 1 are at
    // index 0.
    const struct {
        qint32 type;
        const char* name;
        const char* direction[9];
        const char* flooring[4];
    } rows[] = {
        {1,
         "bedroom",
         {"This location has a still, spiritual chi energy",
          "The chi energy of this location may be too stagnant",
          "The Tree Element energy of this location is ideal for young",
          "The Tree Element energy of this location supports creativity and learning",
          "The center location is the most powerful location in a home.",
          "This location is associated with leadership and responsibility, and is therefore",
          "This location is associated with romance and activity.",
          "The energy of this location is unbalanced, and quickly shifting.",
          "The Fire Element energy of this location makes it a poor"},
         {"Carpet will tend to increase the yin value of the room",
          "Wood floors will tend to increase the yin value of the room, making it cozier and more "
          "relaxed. However, it is more yang than a carpeted room.",
          "Stone floors, such as polished marble may be too yang for a bedroom.",
          "The effect of tile on the room depends on the type of tile."}},
        {4,
         "family room",
         {"The Water Element energy of the North is best for solitary reflection and meditation. ",
          "The chi energy of this location is stable and provides a",
          "The Tree Element energy of this location is active and creative.",
          "The Tree Element energy of this location is active and creative.",
          "The center location is the most powerful location in a home.",
          "This location is associated with leadership and responsibility, and is a",
          "The trigram for the West is called 'The Joyous', and well",
          "The energy of this location is sometimes harsh and piercing.  Not",
          "The Fire Element energy of this location makes it lively location for entertaining."},
         {"Carpet will tend to increase the yin value of the room",
          "Wood floors will tend to increase the yin value of the room, making it cozier and more "
          "relaxed. However, it is more yang than a carpeted room.",
          "Stone floors, such as polished marble may be too yang for a family room.",
          "The effect of tile on the room depends on the type of tile."}},
        {3,
         "bathroom",
         {"The Water Element energy of the North combines with the water",
          "The Soil Element energy of the South-West is destructive to the",
          "The Tree Element energy of this location is in balance with",
          "The Tree Element energy of this location is in balance with",
          "The center location is the most powerful location in a home.  Locating a bathroom here",
          "This location is associated with leadership and responsibility, and its Metal",
          "The Metal Element energy of the West is drained by the",
          "The energy of this location is unstable and unpredictable.  The water",
          "The Fire Element energy of this location is destroyed by the"},
         {"Carpet will tend to slow the chi energy of",
          "Wood floors will tend to increase the yin value of the room, bringing more Tree "
          "Element energy in. However, this can slow the movement of the chi",
          "Stone floors, such as polished marble, are a good choice for bathrooms",
          "The effect of tile on the room depends on the type of tile."}},
        {5,
         "dining room",
         {"The Water Element energy of the North is best for solitary reflection and meditation "
          "and is not an ideal location for a dining room.",
          "The chi energy of this location too stagnant to provide for",
          "The Tree Element energy of this location is active and supports",
          "The Tree Element energy of this location is active and supports",
          "The center location is the most powerful location in a home and may be too",
          "This location has a very formal energy and is best suited",
          "The energy of the West supports romance and entertainment and is",
          "The energy of this location is unstable and unpredictable and is probably",
          "The Fire Element energy of this location is too passionate for"},
         {"Carpet or rugs will slow the flow of chi",
          "Wood floors will tend to increase the yin value of the room, bringing more Tree "
          "Element energy in. It is a good choice for a dining room,",
          "Stone floors, such as polished marble, may cause the chi to be too active for a",
          "The effect of tile on the room depends on the type of tile."}},
        {6,
         "kitchen",
         {"The energy of this location is quiet and still and will",
          "The chi energy of this location too stagnant to provide for",
          "The Tree Element energy of this location is active and will",
          "The Tree Element energy of this location is youthful and creative",
          "The center location is the most powerful location in a home and may be too",
          "The Metal Element energy of the West is destroyed by the",
          "The Metal Element energy of the West is destroyed by the",
          "The energy of this location is unstable and unpredictable and is a poor",
          "The Fire Element energy of this location combines with the fire"},
         {"Carpet or rugs will stagnate the flow of chi",
          "Wood floors will tend to increase the yin value of the room, bringing more Tree "
          "Element energy in. It is a good choice for a kitchen in",
          "Stone floors, such as polished marble, keep the chi",
          "The effect of tile on the room depends on the type of tile."}},
        {7,
         "home office",
         {"The Water Element energy of the North is best for solitary reflection and meditation "
          "and is not an ideal location for a home office.",
          "The chi energy of this location is too stagnant for a",
          "The Tree Element energy of this location is active and good",
          "The Tree Element energy of this location is creative and good",
          "The center location is the most powerful location in a home and may be too",
          "This location supports wisdom and responsibility and is a good location",
          "The energy of the West supports finance, but it also supports",
          "The energy of this location is unstable and unpredictable and is a poor location",
          "The Fire Element energy of this location will help attract recognition"},
         {"Carpet or rugs will slow the flow of chi",
          "Wood floors will tend to increase the yin value of the room, bringing more Tree "
          "Element energy in. It is a good choice for a home office,",
          "Stone floors, such as polished marble, may cause the chi to be too active for good "
          "concentration.",
          "The effect of tile on the room depends on the type of tile."}},
    };
    // Six types with nine directions and four floorings make 78 rows. A direction row has flooring
    // 0 and a flooring row has direction 0, which is how ownRow knows which paragraph to return.
    // Direction rows expect the sector's sentence first, while flooring rows start straight with
    // their own words.
    for (const auto& r : rows) {
        for (int d = 1; d <= 9; ++d)
            QTest::addRow("%s, direction %d", r.name, d)
                << r.type << d << 0 << L(kOpening[d - 1]) + L(r.direction[d - 1]);
        for (int f = 1; f <= 4; ++f)
            QTest::addRow("%s, flooring %d", r.name, f) << r.type << 0 << f << L(r.flooring[f - 1]);
    }
    // The table checks the shared opening of the tile rows, which is the same for all six types.
    // This row goes further, to the words that are the bedroom's own.
    QTest::newRow("tile rows go on with their own words")
        << 1 << 0 << 4
        << L("The effect of tile on the room depends on the type of tile.  Glazed or polished "
             "tiles are hard and shiny, reflect light and speed up the chi, raising the yang "
             "energy dramatically, making it to yang for a bedroom.");
}

void tst_RoomAdvice::everyRowOpensWithItsWords()
{
    QFETCH(qint32, type);
    QFETCH(qint32, direction);
    QFETCH(qint32, flooring);
    QFETCH(QString, words);
    const QString row = ownRow(type, direction, flooring);
    QVERIFY2(row.startsWith(words), qPrintable(row));
    // Our rows are two to five sentences of advice beyond their opening.
    const qsizetype sentences = row.count(QRegularExpression(QStringLiteral("[.!?]( |$)")));
    // An end mark counts when a blank or the end of the text follows it. For a direction row the
    // upper limit is the sector's sentence, one opening sentence and five of advice, which makes
    // 7.
    QVERIFY2(sentences >= 2 && sentences <= 7, qPrintable(row));
}

// Reads the text tables directly and not through reports, as 78 rows are compared pair by pair,
// which makes 78 * 77 / 2 = 3003 pairs.
void tst_RoomAdvice::ownRowsAreNoNearCopies()
{
    using namespace roomtexts;
    const struct {
        const char* name;
        const PersonalRoomTexts* texts;
    } analysers[] = {{"bedroom", &kBedroom},   {"family room", &kFamilyRoom},
                     {"bathroom", &kBathroom}, {"dining room", &kDiningRoom},
                     {"kitchen", &kKitchen},   {"home office", &kHomeOffice}};
    struct Row {
        QString name;
        QString text;
    };
    QList<Row> rows;
    for (const auto& a : analysers) {
        // The tables count from 0 but the names carry the code counted from 1, so a name in a
        // failure message gives the number used everywhere else.
        for (int d = 0; d < 9; ++d)
            rows.append({QStringLiteral("%1 direction %2").arg(L(a.name)).arg(d + 1),
                         Join(a.texts->direction[size_t(d)])});
        for (int f = 0; f < 4; ++f)
            rows.append({QStringLiteral("%1 flooring %2").arg(L(a.name)).arg(f + 1),
                         Join(a.texts->flooring[size_t(f)])});
    }
    // The rows that share every text after their opening sentence by design.
    const QSet<QString> sameByDesign = {
        QStringLiteral("family room direction 3|family room direction 4"),
        QStringLiteral("bathroom direction 3|bathroom direction 4"),
        QStringLiteral("dining room direction 3|dining room direction 4"),
        QStringLiteral("bedroom flooring 2|family room flooring 2"),
    };
    // The second index starts after the first, so a pair is visited once, with the earlier row
    // named first. The names in sameByDesign must follow that order, bedroom before family room
    // and direction 3 before 4; a pair written the other way round would not be found.
    for (qsizetype a = 0; a < rows.size(); ++a)
        for (qsizetype b = a + 1; b < rows.size(); ++b) {
            if (sameByDesign.contains(rows[a].name + QLatin1Char('|') + rows[b].name))
                continue;
            const QStringList wa = words(rows[a].text);
            const QStringList wb = words(rows[b].text);
            // The bedroom and family room carpet rows differ by one word by design.
            const int floor = rows[a].name.endsWith(QLatin1String("flooring 1")) &&
                                      rows[b].name.endsWith(QLatin1String("flooring 1"))
                                  ? 0
                                  : 8;
            // The smaller count is used, so that a row which is another row with words added is
            // still caught: it lacks nothing of the shorter one, and the count that way is 0. For
            // the bedroom and family room carpets the counts are 1 ("shiny") and 0, so their
            // smaller count is 0, and a limit above that would reject them.
            const int differing = std::min(wordsNotIn(wa, wb), wordsNotIn(wb, wa));
            QVERIFY2(differing >= floor,
                     qPrintable(rows[a].name + QStringLiteral(" and ") + rows[b].name));
        }
}

// The third test column is a list of alternatives for a regular expression, where "ceramics?"
// stands for the word with or without its last letter. Direction and flooring are used as ownRow
// expects them: one of the two is 0.
void tst_RoomAdvice::remediesFollowTheCycles_data()
{
    QTest::addColumn<qint32>("type");
    QTest::addColumn<qint32>("direction");
    QTest::addColumn<qint32>("flooring");   // with direction 0, this flooring row is checked
    QTest::addColumn<QString>("worsening"); // what would feed the trouble or harm the element
    const QString soil = L("yellow|beige|ochre|terracotta|earth|earthenware|ceramics?|square");
    const QString fire = L("reds?|pinks?|purple|orange|candles?");
    QTest::newRow("bathroom, centre: Soil holds back the room's Water") << 3 << 5 << 0 << soil;
    // The word looked for is a sector and not a material. The pattern leaves out a word followed
    // by a hyphen, so "South-West" and "South-East" do not count as "South".
    QTest::newRow("kitchen, wood: Tree feeds a South kitchen's Fire") << 6 << 0 << 2 << L("South");
    // The steady centre must not be made more steady, so the Soil words are what worsens it here,
    // along with "restless".
    QTest::newRow("bedroom, centre: more Soil on the steady Soil")
        << 1 << 5 << 0 << soil + L("|restless");
    QTest::newRow("bedroom, West: Fire melts Metal") << 1 << 7 << 0 << fire;
    QTest::newRow("family room, West: Fire melts and Water drains Metal")
        << 4 << 7 << 0 << fire + L("|blue|black|fountain|water");
    QTest::newRow("dining room, South-West: Fire feeds the stagnant Soil") << 5 << 2 << 0 << fire;
    QTest::newRow("dining room, West: Fire melts Metal") << 5 << 7 << 0 << fire;
}

// The rows whose sector or flooring calls for one element and warns against another: what would
// feed the trouble or harm the element is named only in a sentence or clause that warns against
// it.
void tst_RoomAdvice::remediesFollowTheCycles()
{
    QFETCH(qint32, type);
    QFETCH(qint32, direction);
    QFETCH(qint32, flooring);
    QFETCH(QString, worsening);
    const QString row = ownRow(type, direction, flooring);
    // An empty row would have no clauses, and the loop below would then pass without having
    // checked anything.
    QVERIFY(!row.isEmpty());
    // Whole words are matched in any case, so "earth" is not found inside "earthenware", which has
    // an entry of its own. The group around the list keeps the word limits in force for each
    // alternative.
    const QRegularExpression word(QStringLiteral("\\b(%1)\\b(?!-)").arg(worsening),
                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression warning(
        QStringLiteral("\\b(avoid|leave out|rather than|would|only|too|few)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Sentences and the clauses joined in them ("..., and ...", "...; ...", "..., while ...").
    static const QRegularExpression clauseEnd(
        QStringLiteral("(?<=[.!?])\\s+|;\\s+|,\\s+(?:and|while|but)\\s+"));
    for (const QString& clause : row.split(clauseEnd, Qt::SkipEmptyParts))
        if (clause.contains(word))
            QVERIFY2(clause.contains(warning), qPrintable(clause));
}

// The North-East rows of the five room types each give a remedy of their own: no two remedies
// share a run of five words.
void tst_RoomAdvice::northEastRemediesDiffer()
{
    using namespace roomtexts;
    // The bathroom is not among the compared tables. The order here gives the numbers in the
    // failure message, from 0 for the bedroom to 4 for the home office.
    const PersonalRoomTexts* tables[] = {&kBedroom, &kFamilyRoom, &kDiningRoom, &kKitchen,
                                         &kHomeOffice};
    // The runs of five words of a row's remedy: the sentences after its first, which names the
    // trouble and opens with the words the row is known by.
    const auto runs = [](const QString& text) {
        static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
        const QStringList w = words(text.split(sentenceEnd).mid(1).join(QLatin1Char(' ')));
        QSet<QString> out;
        // A remedy of seven words gives three runs, starting at words 0, 1 and 2. With fewer than
        // five words there are none, and the set stays empty.
        for (qsizetype i = 0; i + 5 <= w.size(); ++i)
            out.insert(w.mid(i, 5).join(QLatin1Char(' ')));
        return out;
    };
    for (size_t a = 0; a < std::size(tables); ++a)
        for (size_t b = a + 1; b < std::size(tables); ++b) {
            // Index 7 is direction 8, North-East. The words are in lower case and free of
            // punctuation, so a shared phrase is found even where commas or capitals differ.
            const QSet<QString> shared =
                runs(Join(tables[a]->direction[7])).intersect(runs(Join(tables[b]->direction[7])));
            QVERIFY2(shared.isEmpty(), qPrintable(QStringLiteral("%1 and %2: %3")
                                                      .arg(a)
                                                      .arg(b)
                                                      .arg(QStringList(shared.begin(), shared.end())
                                                               .join(QStringLiteral(" / ")))));
        }
}

void tst_RoomAdvice::personWithoutDirections_data()
{
    QTest::addColumn<bool>("blankProfile"); // a new profile being entered, else none chosen
    QTest::addColumn<qint32>("direction");
    // North-West is beneficial for the person of the other tests, so text left over from that
    // person would show in this case.
    QTest::newRow("new profile, North-West") << true << 6;
    QTest::newRow("new profile, room never classified (ids 0 once matched it)") << true << 0;
    QTest::newRow("new profile, centre") << true << 5;
    QTest::newRow("no person, South") << false << 9;
}

// Without a person's directions every room type keeps its page but for the personal sentences:
// the direction list and the sentences after it, the bathroom's text of the person's direction
// and the personal entrance text. Every other paragraph stands as for a person.
void tst_RoomAdvice::personWithoutDirections()
{
    QFETCH(bool, blankProfile);
    QFETCH(qint32, direction);
    TestEnvironment env;
    ScriptedBoxes boxes;
    QList<RoomSpec> rooms;
    // The flooring runs through all four kinds, as type % 4 + 1 gives 2, 3, 4, 1 and so on.
    for (qint32 type = 1; type <= 13; ++type) {
        // An entrance, but no beams or low ceiling: every page holds its room whole, so the
        // paragraphs compare one for one.
        RoomSpec r = room(type, direction, type % 4 + 1, true);
        r.id = type;
        rooms.append(r);
    }
    writeRooms(env, rooms);
    const QSet<qint32> listed = {1, 2, 4, 5, 7, 12}; // a list and sentences after it
    const QSet<qint32> bathroom = {3, 11};
    for (const RoomSpec& r : rooms) {
        QStringList withPerson;
        {
            // The inner block ends the CurrentPerson before CurrentProfile is set by hand below,
            // so the two do not overlap.
            CurrentPerson person;
            withPerson = analyze(r);
        }
        QStringList expected;
        // The expected page is made from the page with a person. Types with a list lose their
        // first paragraph, bathroom and laundry room keep theirs without the health part, and the
        // personal entrance text becomes an empty paragraph, not a missing one. The other types
        // have nothing personal at the start and keep their first paragraph as it is.
        for (qsizetype i = 0; i < withPerson.size(); ++i) {
            const QString& p = withPerson.at(i);
            if (i == 0 && listed.contains(r.type))
                continue;
            if (i == 0 && bathroom.contains(r.type))
                expected << kDrain + kMinimize;
            else if (p.startsWith(L("This entrance is located in your")))
                expected << QString();
            else
                expected << p;
        }
        cProfile blank;
        CurrentProfile = blankProfile ? &blank : nullptr;
        const QStringList without = analyze(r);
        // CurrentProfile points at the local `blank`, which ends with this pass of the loop, so
        // the pointer has to be cleared before that.
        CurrentProfile = nullptr;
        QCOMPARE(without, expected);
        // Looks for what remains of a sentence when a direction's name is empty, such as " , " in
        // a list or "Direction - " with nothing behind it.
        for (const QString& p : without)
            QVERIFY2(!p.contains(L(" , ")) && !p.contains(L("your beneficial")) &&
                         !p.contains(L("located in your")) && !p.contains(L("Direction - ")),
                     qPrintable(p));
    }
    QCOMPARE(boxes.count(), 0);
}

// Where two texts are joined into one paragraph, a sentence that ends one text is parted from the
// next by a blank: over a home of every room type in every sector and flooring, each with an
// entrance and every flag, no paragraph runs one sentence into the next.
void tst_RoomAdvice::sentencesNeverRunTogether()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    QList<RoomSpec> rooms;
    qint32 id = 0;
    // 13 types, 10 directions and 5 floorings give 650 rooms. The zeros are included, because an
    // empty text beside a filled one is also a place where two parts are joined.
    for (qint32 type = 1; type <= 13; ++type)
        for (qint32 direction = 0; direction <= 9; ++direction)
            for (qint32 flooring = 0; flooring <= 4; ++flooring) {
                RoomSpec r = room(type, direction, flooring, true, true, true);
                // Ids run on through all three loops, so no two rooms share one.
                r.id = ++id;
                r.name = QStringLiteral("Room %1").arg(id);
                rooms.append(r);
            }
    writeRooms(env, rooms);
    VSPrinter vp;
    analyzeHome(vp);
    QCOMPARE(boxes.count(), 0);
    // An end mark with a letter straight after it is what a missing blank leaves behind, as in
    // "home.The".
    static const QRegularExpression runTogether(QStringLiteral("[.!?][A-Za-z]"));
    int paragraphs = 0;
    for (int page = 1; page <= vp.PageCount(); ++page)
        for (const QString& text : textsOf(paragraphsOf(vp, page))) {
            ++paragraphs;
            const QRegularExpressionMatch m = runTogether.match(text);
            // The message shows 100 characters from 50 before the match, so both sentences can be
            // seen. The start is held at 0 for a match near the beginning.
            QVERIFY2(!m.hasMatch(),
                     qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 50), 100)));
        }
    // Guards against a report that came out empty, which would pass the loop unchecked. With 650
    // rooms there must be more than 3250 paragraphs.
    QVERIFY(paragraphs > rooms.size() * 5);
}

// Every room type on one page each, with every flag: the headers in file order, and on no page do
// two paragraphs print over each other (the general paragraph beside the chart and the body below
// it above all). FS_REPORT_PNG_DIR names a folder to keep the pages in, to look at.
void tst_RoomAdvice::wholeHomeOfEveryType()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    QList<RoomSpec> rooms;
    for (qint32 type = 1; type <= 13; ++type) {
        // The direction is offset from the type and stays within 1 to 9: type 1 gives 4, type 6
        // gives 9 and type 7 gives 1. Over the 13 types each sector occurs at least once. Types
        // with an even number get an entrance.
        RoomSpec r = room(type, (type + 2) % 9 + 1, type % 4 + 1, type % 2 == 0, true, true);
        r.id = type;
        r.name = QStringLiteral("Room of type %1").arg(type);
        // The room's name is printed as the page header, and the different names let the loop
        // below tell which room a page belongs to.
        rooms.append(r);
    }
    writeRooms(env, rooms);
    VSPrinter vp;
    analyzeHome(vp);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(vp.PageCount() >= 13);
    int next = 0;
    for (int page = 1; page <= vp.PageCount(); ++page) {
        const report::Page& p = vp.document().pages.at(page - 1);
        QVERIFY(p.header);
        const QString header = itemText(*p.header);
        // A page that a long analysis runs onto keeps the header of its room.
        if (next < rooms.size() && header == rooms.at(next).name)
            ++next;
        // The header must be that of the room reached last. Since `next` moves on by one room at a
        // time, a room that is skipped or printed out of order leaves a header that does not
        // match.
        QCOMPARE(header, rooms.at(next - 1).name);
        const QList<const report::TextItem*> items = paragraphsOf(vp, page);
        for (qsizetype a = 0; a < items.size(); ++a)
            for (qsizetype b = a + 1; b < items.size(); ++b) {
                // An item's bounds are relative to its own origin, so both are moved to their
                // place on the page before they are compared. Rectangles that merely touch do not
                // count as intersecting.
                const QRectF ra = items[a]->bounds().translated(items[a]->origin);
                const QRectF rb = items[b]->bounds().translated(items[b]->origin);
                QVERIFY2(!ra.intersects(rb),
                         qPrintable(header + QStringLiteral(": ") + itemText(*items[a]).left(40) +
                                    QStringLiteral(" / ") + itemText(*items[b]).left(40)));
            }
        const QByteArray dir = qgetenv("FS_REPORT_PNG_DIR");
        if (!dir.isEmpty()) {
            QImage image(1224, 1584, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QPainter painter(&image);
            vp.paintPage(painter, page, QRectF(image.rect()));
            // The page number is padded to two digits, so page 3 becomes room_report_03.png and
            // the pictures sort in page order.
            image.save(
                QDir(QString::fromLocal8Bit(dir))
                    .filePath(
                        QStringLiteral("room_report_%1.png").arg(page, 2, 10, QLatin1Char('0'))));
        }
    }
    // Catches a report that ends early: each header seen was right, but all 13 rooms must have had
    // a page.
    QCOMPARE(next, 13);

    // The HTML export of the same report, kept beside the pages.
    const QByteArray dir = qgetenv("FS_REPORT_PNG_DIR");
    if (!dir.isEmpty()) {
        // The export file is set before the second run of the report and cleared after it. The
        // checks above belong to the first run and do not depend on the export.
        vp.setExportFile(
            QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("room_report.html")));
        analyzeHome(vp);
        vp.setExportFile(QString());
    }
}

// These tests lay out text and may paint pages, which needs a GUI application object and not just
// a core one.
QTEST_MAIN(tst_RoomAdvice)
#include "tst_roomadvice.moc"
