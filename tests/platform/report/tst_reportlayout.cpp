// Layout of report documents: where paragraphs land, how they wrap and break pages, headers and
// footers per page, the page events and their order, the document life cycle and refused
// settings.

#include "platform/VbError.h"
#include "platform/report/ReportText.h"
#include "platform/report/VSPrinter.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using report::TextItem;
using report::TextLine;

namespace
{

constexpr double kPi = std::numbers::pi;

// Must fill at least three lines at 11 points between one-inch margins, since tests of wrapping
// and page overflow build on that. The exact number of lines is taken from the layout and never
// written down.
const QString kLong = QStringLiteral(
    "Your Beneficial Compass Directions are the areas of your home that are most compatible "
    "with your energy. Energize the rooms in these areas of your home to enhance their "
    "beneficial effects, by decorating in the Colors, Patterns, Textures and Shapes associated "
    "with each Beneficial Direction and their associated Elements.");

// Measures with the layout function itself instead of a fixed number, so that expected positions
// can be compared to within 1e-6 twips. The widths of 0 do not matter, as a single letter has
// nowhere to wrap.
double lineHeight(double points, bool bold = false)
{
    report::TextStyle style;
    style.fontSize = points;
    style.bold = bold;
    return report::layoutLines(QStringLiteral("x"), report::makeFont(style), 0, 0, 720)
        .first()
        .height;
}

// The surface set up as the report writers leave it: one-inch margins, body spacing.
void bodySetup(VSPrinter& vp)
{
    // 130 twips, or 6.5 points, are added below each paragraph; the expected positions in the
    // tests contain this number.
    vp.setSpaceAfter(130);
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(11);
}

// Pages count from 1 here but from 0 in the document. The pointers reach into the page's own item
// list, so fetch them after the last write that may add to it. Text boxes are included; headers
// and footers are not, since the page holds them separately.
QList<const TextItem*> textsOn(const VSPrinter& vp, int page)
{
    QList<const TextItem*> out;
    for (const auto& item : vp.document().pages.at(page - 1).items)
        if (const auto* t = std::get_if<TextItem>(&item))
            out.append(t);
    return out;
}

// Page positions of a text item's lines (x of the line's left edge, y of its top).
QList<QPointF> linePositions(const TextItem& item)
{
    QList<QPointF> out;
    for (const TextLine& line : item.lines)
        out.append(item.origin + line.offset);
    return out;
}

// Puts the lines together with nothing between them. A blank at a wrap therefore has to stay in
// one of the line texts for the result to match the source, while a hard line break leaves no
// trace.
QString joined(const TextItem& item)
{
    QString s;
    for (const TextLine& line : item.lines)
        s += line.text;
    return s;
}

} // namespace

// Most tests write to a fresh VSPrinter and then read the positions from its document() without
// painting anything. Lengths are in twips, 1440 to the inch, on a page of 12240 by 15840 with
// margins of 1440 unless a test sets others.
class tst_ReportLayout : public QObject
{
    Q_OBJECT
private slots:
    void fontsResolveToTheInstalledFamilies();
    void paragraphsFlowDownByTheirLinesAndSpaceAfter();
    void explicitPositionIsUsedOnceThenTheFlowResumes();
    void wordsWrapAtTheRightMarginAndIndents_data();
    void wordsWrapAtTheRightMarginAndIndents();
    void lineBreaksInTheText_data();
    void lineBreaksInTheText();
    void tabsAdvanceToTheTabIndent();
    void alignmentCodes_data();
    void alignmentCodes();
    void labelsNearTheEdgeDoNotWrap();
    void longWordsAreSplitOnlyInTheFlow();
    void overflowStartsPagesWithTheirHeaders();
    void closingLineBreakAtTheFootStartsNoPage_data();
    void closingLineBreakAtTheFootStartsNoPage();
    void textAfterTheClosingBreakStartsAtTheTop();
    void repeatedTextsShareTheirLines();
    void headerIsTakenWhenThePageIsFinished();
    void headersBreakWithinTheMargins_data();
    void headersBreakWithinTheMargins();
    void newPageEventComesBeforeTheContinuedText();
    void beforeHeaderCanSetTheHeaderFont();
    void handlersCannotRestartOrBreakTheDocument();
    void startDocDiscardsAndResets();
    void outputWithoutADocumentStartsOne();
    void drawingsNeitherMoveNorBreak();
    void pieAnglesAreTakenModuloTwoPi_data();
    void pieAnglesAreTakenModuloTwoPi();
    void refusedSettingsChangeNothing_data();
    void refusedSettingsChangeNothing();
    void settingsReadBackAsSet();
    void previewStateStaysInRange();
};

void tst_ReportLayout::fontsResolveToTheInstalledFamilies()
{
    // Needs the Liberation fonts to be installed. With other fonts these checks fail first and
    // explain why wrapping differs in later tests.
    QCOMPARE(report::resolvedFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    QCOMPARE(report::resolvedFamily(QStringLiteral("Courier New")),
             QStringLiteral("Liberation Mono"));
    const QFont f = report::makeFont(report::TextStyle{});
    QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    // One pixel of the font stands for one twip, so the layout yields twips directly and needs no
    // scaling.
    QCOMPARE(f.pixelSize(), 220); // 11 points, 20 twips each
    // One line of 11-point Liberation Sans: ascent + descent + leading, about 12.65 points.
    QVERIFY2(std::abs(lineHeight(11) - 253.0) < 2.0, qPrintable(QString::number(lineHeight(11))));
}

void tst_ReportLayout::paragraphsFlowDownByTheirLinesAndSpaceAfter()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    QCOMPARE(vp.CurrentY(), 1440.0);
    vp.Write(QStringLiteral("One line."));
    const double lh = lineHeight(11);
    // The first paragraph takes one line plus the space after it: 1440 + 253 + 130 is about 1823.
    QCOMPARE(vp.CurrentY(), 1440.0 + lh + 130);
    vp.Write(kLong);
    const auto texts = textsOn(vp, 1);
    QCOMPARE(texts.size(), 2);
    const qsizetype n = texts.at(1)->lines.size();
    QVERIFY(n >= 3);
    QCOMPARE(linePositions(*texts.at(1)).first(), QPointF(1440, 1440 + lh + 130));
    // The first paragraph takes lh + 130 and the second n * lh + 130. With a line height of 253
    // and four lines, that is 1440 + 2 * 383 + 3 * 253 = 2965. The tolerance absorbs rounding from
    // adding the lines one at a time.
    QVERIFY(std::abs(vp.CurrentY() - (1440 + 2 * (lh + 130) + double(n - 1) * lh)) < 1e-6);
    // Nothing of the text is lost by wrapping.
    QCOMPARE(joined(*texts.at(1)).simplified(), kLong.simplified());

    // A larger font gives taller lines.
    const double before = vp.CurrentY();
    vp.setFontSize(14);
    vp.Write(QStringLiteral("Heading"));
    // The space after the paragraph stays at 130 whatever the font size; the line height alone
    // grows.
    QVERIFY(std::abs(vp.CurrentY() - before - lineHeight(14) - 130) < 1e-6);
    QVERIFY(lineHeight(14) > lh);
    vp.EndDoc();
}

void tst_ReportLayout::explicitPositionIsUsedOnceThenTheFlowResumes()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setCurrentY(5450.5);
    vp.setCurrentX(885.25); // left of the margin: allowed
    vp.Write(QStringLiteral("E"));
    // The x set above was used up by the previous write, so this one returns to the left margin.
    // The y does not go back: the flow continues below the paragraph placed at 5450.5.
    vp.Write(QStringLiteral("next"));
    vp.setCurrentY(2500); // only y: the paragraph keeps the flow's x
    vp.Write(QStringLiteral("general"));
    vp.EndDoc();

    const auto texts = textsOn(vp, 1);
    QCOMPARE(linePositions(*texts.at(0)).first(), QPointF(885.25, 5450.5));
    QCOMPARE(linePositions(*texts.at(1)).first().x(), 1440.0);
    QVERIFY(std::abs(linePositions(*texts.at(1)).first().y() - (5450.5 + lineHeight(11) + 130)) <
            1e-6);
    QCOMPARE(linePositions(*texts.at(2)).first(), QPointF(1440, 2500));
    // The flow goes on from the explicit y, even though that lay above text already written.
    QVERIFY(std::abs(vp.CurrentY() - (2500 + lineHeight(11) + 130)) < 1e-6);
}

void tst_ReportLayout::wordsWrapAtTheRightMarginAndIndents_data()
{
    QTest::addColumn<double>("indentLeft");
    QTest::addColumn<double>("indentFirst");
    QTest::addColumn<double>("indentRight");
    QTest::newRow("no indents") << 0.0 << 0.0 << 0.0;
    QTest::newRow("beside a chart") << 5000.0 << 0.0 << 0.0;
    QTest::newRow("first line indent") << 0.0 << 720.0 << 0.0;
    // The first-line indent is added to the left indent: the first line starts at 1440 + 1440 -
    // 720 = 2160, and the following lines start at 2880.
    QTest::newRow("hanging indent") << 1440.0 << -720.0 << 0.0;
    QTest::newRow("right indent") << 0.0 << 0.0 << 2000.0;
}

void tst_ReportLayout::wordsWrapAtTheRightMarginAndIndents()
{
    QFETCH(double, indentLeft);
    QFETCH(double, indentFirst);
    QFETCH(double, indentRight);
    VSPrinter vp;
    bodySetup(vp);
    vp.setIndentLeft(indentLeft);
    vp.setIndentFirst(indentFirst);
    vp.setIndentRight(indentRight);
    vp.StartDoc();
    // The text is written twice so that even the widest column gives enough lines to tell the
    // first line from those that follow.
    vp.Write(kLong + QLatin1Char(' ') + kLong);
    vp.EndDoc();

    const TextItem& item = *textsOn(vp, 1).first();
    // The right edge is 10800, or 8800 with the right indent of 2000.
    const double right = 12240 - 1440 - indentRight;
    const auto pos = linePositions(item);
    QVERIFY(pos.size() >= 3);
    QCOMPARE(pos.first().x(), 1440 + indentLeft + indentFirst);
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        if (i > 0)
            QCOMPARE(pos.at(i).x(), 1440 + indentLeft);
        QVERIFY2(pos.at(i).x() + item.lines.at(i).width <= right + 0.01,
                 qPrintable(item.lines.at(i).text));
    }
    // Each line but the last is full: the next word would not have fitted.
    const double spaceAndWord = 400;
    // A line must end no more than 2400 twips short of the right edge, for example beyond 8400
    // when the edge is 10800. This catches a layout that wraps too early. The last line is left
    // out because it may be of any length.
    for (qsizetype i = 0; i + 1 < item.lines.size(); ++i)
        QVERIFY(pos.at(i).x() + item.lines.at(i).width > right - 2000 - spaceAndWord);
    QCOMPARE(joined(item).simplified(), (kLong + QLatin1Char(' ') + kLong).simplified());
}

void tst_ReportLayout::lineBreaksInTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The bar marks a line boundary. split() keeps empty parts, so "a||b" stands for three lines
    // with an empty one in the middle, and an empty string for one empty line.
    const auto list = [](const char* joined) {
        return QString::fromLatin1(joined).split(QLatin1Char('|'));
    };
    // CR LF has to count as one break; taken as two, it would put an empty line between the names.
    QTest::newRow("CR LF") << QStringLiteral("North 1\r\nSouth 2") << list("North 1|South 2");
    QTest::newRow("LF and CR") << QStringLiteral("a\nb\rc") << list("a|b|c");
    QTest::newRow("trailing break leaves an empty line")
        << QStringLiteral("Problematic Directions\r\n") << list("Problematic Directions|");
    QTest::newRow("empty text is one empty line") << QString() << list("");
    QTest::newRow("blank line between") << QStringLiteral("a\r\n\r\nb") << list("a||b");
}

void tst_ReportLayout::lineBreaksInTheText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.Write(text);
    const TextItem& item = *textsOn(vp, 1).first();
    QStringList got;
    for (const TextLine& l : item.lines)
        got << l.text;
    QCOMPARE(got, lines);
    // Empty lines take their full height. The text with a trailing break ends at 1440 + 2 * 253 +
    // 130, about 2076, just as if something stood on its second line.
    QVERIFY(std::abs(vp.CurrentY() - (1440 + double(lines.size()) * lineHeight(11) + 130)) < 1e-6);
}

void tst_ReportLayout::tabsAdvanceToTheTabIndent()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.setIndentTab(720);
    vp.StartDoc();
    vp.Write(QStringLiteral("\tNorth\r\n\tSouth-West"));
    const TextItem& item = *textsOn(vp, 1).first();
    QCOMPARE(item.lines.size(), 2);
    for (const TextLine& line : item.lines) {
        const QGlyphRun& run = line.glyphs.first();
        // The first visible glyph stands at the first tab stop.
        double firstInk = 1e9;
        // The smallest position is taken because glyphs need not be stored from left to right. If
        // the tab itself left a glyph at the line's start, this would find it and the check would
        // fail.
        for (const QPointF& p : run.positions())
            firstInk = std::min(firstInk, p.x());
        QVERIFY2(firstInk >= 719.0, qPrintable(QString::number(firstInk)));
        // The upper bound rules out the next tab stop at 1440; the lower one allows a single twip
        // for rounding.
        QVERIFY(firstInk < 800.0);
    }
}

void tst_ReportLayout::alignmentCodes_data()
{
    QTest::addColumn<int>("code");
    // Several codes lead to the same horizontal placing, so the rows name the expected side apart
    // from the code.
    QTest::addColumn<int>("where"); // 0 left, 1 right, 2 centre
    QTest::newRow("0 left") << 0 << 0;
    QTest::newRow("6 body style, left") << 6 << 0;
    QTest::newRow("1 right") << 1 << 1;
    QTest::newRow("7 right") << 7 << 1;
    QTest::newRow("2 centre") << 2 << 2;
    QTest::newRow("5 centre") << 5 << 2;
}

void tst_ReportLayout::alignmentCodes()
{
    QFETCH(int, code);
    QFETCH(int, where);
    VSPrinter vp;
    bodySetup(vp);
    vp.setTextAlign(code);
    vp.StartDoc();
    vp.Write(QStringLiteral("Short"));
    const TextItem& item = *textsOn(vp, 1).first();
    const double left = (item.origin + item.lines.first().offset).x();
    const double right = left + item.lines.first().width;
    switch (where) {
    case 0:
        QCOMPARE(left, 1440.0);
        break;
    case 1:
        // The line must end at the right margin, 10800.
        QVERIFY(std::abs(right - (12240 - 1440)) < 0.5);
        break;
    default:
        // The middle of the line is compared with 6120, the middle of the page. This is also the
        // middle of the text column, because both side margins are equal.
        QVERIFY(std::abs((left + right) / 2 - 12240 / 2.0) < 0.5);
        break;
    }
}

void tst_ReportLayout::labelsNearTheEdgeDoNotWrap()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.setFontSize(20);
    vp.setFontBold(true);
    vp.StartDoc();
    vp.setCurrentY(1000);
    // Setting x makes the next text a label that stays in one piece. In the flow, text this wide
    // would have to break between the two words.
    vp.setCurrentX(12240 - 1440 - 100); // only 100 twips of room before the margin
    vp.Write(QStringLiteral("SW NW"));
    const TextItem& item = *textsOn(vp, 1).first();
    QCOMPARE(item.lines.size(), 1);
    QCOMPARE(item.lines.first().text, QStringLiteral("SW NW"));
}

void tst_ReportLayout::longWordsAreSplitOnlyInTheFlow()
{
    const QString word(200, QLatin1Char('M')); // a name typed without blanks
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    // The long word comes after ordinary ones to show that it moves to a line of its own before it
    // is split, leaving "Profile for" whole on the first line.
    vp.Write(QStringLiteral("Profile for ") + word);
    vp.setCurrentX(2000);
    vp.Write(word);
    const auto texts = textsOn(vp, 1);
    const TextItem& flow = *texts.at(0);
    QVERIFY(flow.lines.size() >= 3);
    QCOMPARE(flow.lines.first().text.trimmed(), QStringLiteral("Profile for"));
    for (const QPointF& p : linePositions(flow))
        QCOMPARE(p.x(), 1440.0);
    for (const TextLine& line : flow.lines)
        QVERIFY(line.width <= 12240 - 2 * 1440 + 0.01);
    // Blanks are removed from the joined lines because only the letters count here: no M may be
    // lost or doubled at a split.
    QCOMPARE(joined(flow).remove(QLatin1Char(' ')), QStringLiteral("Profilefor") + word);
    QCOMPARE(texts.at(1)->lines.size(), 1); // at an explicit position: one line
}

void tst_ReportLayout::overflowStartsPagesWithTheirHeaders()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Tom"));
    vp.setFooter(QStringLiteral("foot"));
    // Forty paragraphs of at least three lines take about 40 * (3 * 253 + 130) = 35560 twips. A
    // page has 12960 between its margins, so two pages cannot hold them.
    for (int i = 0; i < 40; ++i)
        vp.Write(kLong);
    vp.EndDoc();

    QVERIFY(vp.PageCount() >= 3);
    for (int p = 1; p <= vp.PageCount(); ++p) {
        const auto& page = vp.document().pages.at(p - 1);
        QVERIFY2(page.header.has_value(), qPrintable(QString::number(p)));
        QCOMPARE(page.header->lines.first().text, QStringLiteral("Tom"));
        QVERIFY(page.footer.has_value());
        // The header stands in the top margin, the footer in the bottom one.
        QVERIFY(page.header->origin.y() >= 0);
        QVERIFY(page.header->origin.y() + page.header->bounds().height() <= 1440);
        QVERIFY(page.footer->origin.y() >= 15840 - 1440);
        // Every line stays within the margins, and a continued page starts at the top margin.
        const auto texts = textsOn(vp, p);
        QVERIFY(!texts.isEmpty());
        // Page one starts at the top margin as well, but there StartDoc sets the position; on
        // later pages it comes from the overflow.
        if (p > 1)
            QCOMPARE(linePositions(*texts.first()).first().y(), 1440.0);
        for (const TextItem* t : texts)
            for (qsizetype i = 0; i < t->lines.size(); ++i)
                QVERIFY(linePositions(*t).at(i).y() + t->lines.at(i).height <= 15840 - 1440 + 0.01);
    }
    // No line is lost or doubled across the breaks.
    int lines = 0;
    // Counts lines and not items, because a paragraph that crosses a page break is stored as one
    // item on each page.
    for (int p = 1; p <= vp.PageCount(); ++p)
        for (const TextItem* t : textsOn(vp, p))
            lines += int(t->lines.size());
    VSPrinter single;
    bodySetup(single);
    single.StartDoc();
    single.Write(kLong);
    // The expected total is forty times the lines of the same paragraph laid out on a page with
    // room for it.
    QCOMPARE(lines, 40 * int(textsOn(single, 1).first()->lines.size()));
}

void tst_ReportLayout::closingLineBreakAtTheFootStartsNoPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");
    QTest::newRow("CR LF") << QStringLiteral("Last line\r\n") << 1;
    QTest::newRow("LF") << QStringLiteral("Last line\n") << 1;
    // The rows are appended to a first line by the test, so "Last line" is the second of the
    // paragraph and these breaks add two empty lines below the margin.
    QTest::newRow("two breaks") << QStringLiteral("Last line\r\n\r\n") << 1;
    // A line with something on it still goes over to a new page.
    QTest::newRow("a line after the break") << QStringLiteral("Last line\r\nmore") << 2;
    // Blanks print nothing either, yet a line that contains them is not empty and is carried over.
    QTest::newRow("blanks after the break") << QStringLiteral("Last line\r\n  ") << 2;
}

// The paragraph's last line ends exactly at the bottom margin; what its line breaks add below it
// shows nothing and must not start a sheet of its own.
void tst_ReportLayout::closingLineBreakAtTheFootStartsNoPage()
{
    QFETCH(QString, text);
    QFETCH(int, pages);
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Kitchen"));
    const double bottom = 15840 - 1440;
    // Leaves room for exactly two lines: with a line height of 253 the paragraph starts at 13894
    // and its second line ends at 14400.
    vp.setCurrentY(bottom - 2 * lineHeight(11));
    vp.Write(QStringLiteral("Next to last line\r\n") + text);
    vp.EndDoc();
    QCOMPARE(vp.PageCount(), pages);
    const TextItem& item = *textsOn(vp, 1).first();
    QCOMPARE(item.lines.at(1).text, QStringLiteral("Last line"));
    // Confirms that the line really touches the bottom margin. If it ended higher, the empty line
    // could fit and the page count would prove nothing.
    QCOMPARE(linePositions(item).at(1).y() + item.lines.at(1).height, bottom);
}

// What is written after such a paragraph starts at the top of the next page, with the header.
void tst_ReportLayout::textAfterTheClosingBreakStartsAtTheTop()
{
    const double bottom = 15840 - 1440;
    VSPrinter next;
    bodySetup(next);
    next.StartDoc();
    next.setHeader(QStringLiteral("Kitchen"));
    // One line of room: "Last line" fills it, and the empty line after the break has no space
    // left.
    next.setCurrentY(bottom - lineHeight(11));
    next.Write(QStringLiteral("Last line\r\n"));
    next.Write(QStringLiteral("Continued"));
    next.EndDoc();
    // The second page is opened by the next text and not by the break, so there are two pages and
    // no blank one between them.
    QCOMPARE(next.PageCount(), 2);
    QCOMPARE(joined(*textsOn(next, 2).first()), QStringLiteral("Continued"));
    QCOMPARE(linePositions(*textsOn(next, 2).first()).first().y(), 1440.0);
    QCOMPARE(next.document().pages.at(1).header->lines.first().text, QStringLiteral("Kitchen"));
}

// A text written again in the same font, width and place shares the lines already laid out,
// and reads and paints as if laid out anew.
void tst_ReportLayout::repeatedTextsShareTheirLines()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Tom"));
    vp.Write(kLong);
    vp.Write(kLong);
    // Narrows the column from 9360 to 8860 twips, so lines laid out for the wider column cannot be
    // reused.
    vp.setIndentLeft(500);
    vp.Write(kLong); // another width: laid out again
    vp.NewPage();
    vp.setIndentLeft(0);
    vp.Write(kLong);
    vp.TextBox(QStringLiteral("N"), 100, 100, 5000, 0);
    // Stands at another position than the box before it and still shares its lines, because the
    // position is kept in the item's origin and not in the lines.
    vp.TextBox(QStringLiteral("N"), 900, 900, 5000, 0);
    vp.EndDoc();

    const auto first = textsOn(vp, 1);
    const auto second = textsOn(vp, 2);
    QCOMPARE(first.size(), 3);
    // QList shares its buffer between copies until one is modified, so equal constData() pointers
    // mean the same lines in memory. Equal contents alone would not show that. constData() is used
    // because data() on a non-const list would detach it.
    QVERIFY(first.at(0)->lines.constData() == first.at(1)->lines.constData());
    // Sharing goes on across a page break within the document.
    QVERIFY(first.at(0)->lines.constData() == second.at(0)->lines.constData());
    QVERIFY(first.at(0)->lines.constData() != first.at(2)->lines.constData());
    QVERIFY(second.at(1)->lines.constData() == second.at(2)->lines.constData());
    QVERIFY(vp.document().pages.at(0).header->lines.constData() ==
            vp.document().pages.at(1).header->lines.constData());
    // The shared lines stand where a fresh layout puts them.
    VSPrinter fresh;
    bodySetup(fresh);
    fresh.StartDoc();
    fresh.Write(kLong);
    fresh.EndDoc();
    // The paragraph on page two is compared with one at the top of page one elsewhere: both start
    // at the top margin, so the positions must be equal.
    QCOMPARE(linePositions(*second.at(0)), linePositions(*textsOn(fresh, 1).first()));
    QCOMPARE(joined(*second.at(0)), joined(*textsOn(fresh, 1).first()));

    // A new document lays its texts out afresh.
    vp.StartDoc();
    vp.Write(kLong);
    vp.EndDoc();
    QVERIFY(textsOn(vp, 1).first()->lines.constData() !=
            textsOn(fresh, 1).first()->lines.constData());
}

void tst_ReportLayout::headerIsTakenWhenThePageIsFinished()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Bedroom"));
    vp.Write(QStringLiteral("first room"));
    vp.NewPage();
    // Set after NewPage, hence too late for the first page, which keeps "Bedroom".
    vp.setHeader(QStringLiteral("Kitchen"));
    vp.Write(QStringLiteral("second room"));
    vp.NewPage();
    // EndDoc finishes the last page, so clearing the text just before it is early enough.
    vp.setHeader(QString()); // a page without header
    vp.EndDoc();
    QCOMPARE(vp.PageCount(), 3);
    QCOMPARE(vp.document().pages.at(0).header->lines.first().text, QStringLiteral("Bedroom"));
    QCOMPARE(vp.document().pages.at(1).header->lines.first().text, QStringLiteral("Kitchen"));
    // An empty header text leaves the page without a header item, not with an item holding an
    // empty line.
    QVERIFY(!vp.document().pages.at(2).header.has_value());
}

void tst_ReportLayout::headersBreakWithinTheMargins_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("ordinary"); // every word fits a line: laid out as a plain paragraph
    QString words;
    for (int i = 0; words.size() < 255; ++i)
        words += QStringLiteral("Wing%1 ").arg(i);
    // Cuts the text to exactly 255 characters, possibly in the middle of the last word.
    words.truncate(255);
    const QString solid(255, QLatin1Char('W'));
    QTest::newRow("short") << QStringLiteral("Front hall") << 1440.0 << true;
    QTest::newRow("many words") << words << 1440.0 << true;
    QTest::newRow("many words, wide margins") << words << 3000.0 << true;
    QTest::newRow("one long word") << solid << 1440.0 << false;
    // Margins of 4000 leave a column of 4240 twips, so the word needs more pieces than with
    // ordinary margins.
    QTest::newRow("one long word, wide margins") << solid << 4000.0 << false;
    QTest::newRow("words, then a long word")
        << QStringLiteral("Wing A ") + QString(120, QLatin1Char('M')) + QStringLiteral(" end")
        << 1440.0 << false;
    QTest::newRow("255 characters, long words")
        << (QString(100, QLatin1Char('m')) + u' ' + QString(154, QLatin1Char('W'))) << 1440.0
        << false;
    // Combines both kinds of break: each hard line is itself a word too wide for the column and
    // has to be split separately.
    QTest::newRow("long word over two hard lines")
        << (QString(90, QLatin1Char('W')) + QStringLiteral("\r\n") + QString(90, QLatin1Char('M')))
        << 1440.0 << false;
}

// A header of any length breaks like a paragraph between the left and right margins (a word
// wider than that where it must), so no line passes a margin; each line is centred, and a header
// whose words all fit is laid out exactly as a plain wrapped paragraph, centred.
void tst_ReportLayout::headersBreakWithinTheMargins()
{
    QFETCH(QString, header);
    QFETCH(double, margin);
    QFETCH(bool, ordinary);
    VSPrinter vp;
    bodySetup(vp);
    vp.setMarginLeft(margin);
    vp.setMarginRight(margin);
    vp.setHdrFontName(QStringLiteral("Arial"));
    vp.setHdrFontBold(true);
    vp.setHdrFontSize(14);
    vp.StartDoc();
    vp.setHeader(header);
    // The footer gets the same text so that the loop below can hold both to the same rules.
    vp.setFooter(header);
    vp.Write(QStringLiteral("Body"));
    vp.EndDoc();

    const report::Page& page = vp.document().pages.at(0);
    const double width = 12240 - 2 * margin;
    for (const TextItem* item : {&*page.header, &*page.footer}) {
        QVERIFY(!item->lines.isEmpty());
        const QList<QPointF> at = linePositions(*item);
        for (qsizetype i = 0; i < at.size(); ++i) {
            const TextLine& line = item->lines.at(i);
            QVERIFY2(
                at.at(i).x() >= margin - 0.01 && at.at(i).x() + line.width <= 12240 - margin + 0.01,
                qPrintable(
                    QStringLiteral("line %1: %2 + %3").arg(i).arg(at.at(i).x()).arg(line.width)));
            QCOMPARE(at.at(i).x() - margin, (width - line.width) / 2);
        }
        QString text = header;
        // remove() changes the string it is called on, which is why a copy of the header is used.
        // The lines carry no hard breaks, so these are taken out of the expected text.
        QCOMPARE(joined(*item), text.remove(QStringLiteral("\r\n")));
        // bounds() is relative to the item's origin and must be moved there before it can be
        // compared with page margins.
        const QRectF box = item->bounds().translated(item->origin);
        QVERIFY(box.left() >= margin - 0.01 && box.right() <= 12240 - margin + 0.01);
    }

    // Against the plain paragraph layout the header had before long words were broken.
    const QList<TextLine> plain =
        report::layoutLines(header, report::makeFont(page.header->style), width, width, 720);
    // The comparison works both ways: headers whose words fit must have as many lines as the plain
    // layout, and headers with a word that had to be split must have a different number.
    QCOMPARE(page.header->lines.size() == plain.size(), ordinary);
    if (ordinary) {
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QCOMPARE(page.header->lines.at(i).text, plain.at(i).text);
            QCOMPARE(page.header->lines.at(i).width, plain.at(i).width);
            // The plain lines are laid out from the left, so the centring shift is added to x
            // while y must agree as it is.
            QCOMPARE(page.header->lines.at(i).offset,
                     QPointF((width - plain.at(i).width) / 2, plain.at(i).offset.y()));
        }
    }
}

void tst_ReportLayout::newPageEventComesBeforeTheContinuedText()
{
    VSPrinter vp;
    bodySetup(vp);
    QStringList order;
    connect(&vp, &VSPrinter::NewPageEvent, &vp, [&] {
        // PageCount() already includes the new page here, whereas in BeforeHeader it is still the
        // number of the page being finished.
        order << QStringLiteral("new page %1").arg(vp.PageCount());
        vp.setBrushColor(0x00FF00);
        vp.DrawRectangle(700, 500, 4600, vp.PageHeight() - 500); // the side band
    });
    connect(&vp, &VSPrinter::BeforeHeader, &vp,
            [&] { order << QStringLiteral("header %1").arg(vp.PageCount()); });
    vp.StartDoc();
    for (int i = 0; i < 25; ++i)
        vp.Write(kLong);
    // Read before the explicit NewPage, to make sure that at least one page was started by
    // overflow and not by that call.
    const int overflowPages = vp.PageCount();
    QVERIFY(overflowPages >= 2);
    vp.NewPage();
    vp.Write(QStringLiteral("chart page"));
    vp.EndDoc();

    QStringList expected;
    // Starting page p first finishes page p - 1. For three pages the order is header 1, new page
    // 2, header 2, new page 3 and, from EndDoc, header 3.
    for (int p = 2; p <= vp.PageCount(); ++p)
        expected << QStringLiteral("header %1").arg(p - 1) << QStringLiteral("new page %1").arg(p);
    expected << QStringLiteral("header %1").arg(vp.PageCount());
    QCOMPARE(order, expected); // none for the first page: StartDoc does not raise it

    QVERIFY(vp.document().pages.at(0).items.size() > 0);
    QVERIFY(std::holds_alternative<TextItem>(vp.document().pages.at(0).items.first()));
    // Covers pages begun by overflow and the one begun by NewPage. In both cases the handler has
    // to run before the text is placed, or the band would paint over it.
    for (int p = 2; p <= vp.PageCount(); ++p) {
        const auto& items = vp.document().pages.at(p - 1).items;
        QVERIFY(items.size() >= 2);
        QVERIFY2(std::holds_alternative<report::ShapeItem>(items.first()),
                 "the band is drawn before the page's text");
        QVERIFY(std::holds_alternative<TextItem>(items.at(1)));
    }
}

void tst_ReportLayout::beforeHeaderCanSetTheHeaderFont()
{
    VSPrinter vp;
    bodySetup(vp);
    connect(&vp, &VSPrinter::BeforeHeader, &vp, [&] {
        vp.setHdrFontName(QStringLiteral("Arial"));
        vp.setHdrFontBold(false);
        vp.setHdrFontSize(10);
    });
    vp.StartDoc();
    // The handler replaces these values just before the header is laid out, so the final style
    // shows whether the event came in time.
    vp.setHdrFontBold(true);
    vp.setHdrFontSize(14);
    vp.setHeader(QStringLiteral("Nine Ki Chart for year 2024"));
    vp.EndDoc();
    const auto& header = *vp.document().pages.first().header;
    QCOMPARE(header.style.fontSize, 10.0);
    QCOMPARE(header.style.bold, false);
}

void tst_ReportLayout::handlersCannotRestartOrBreakTheDocument()
{
    VSPrinter vp;
    bodySetup(vp);
    int events = 0;
    connect(&vp, &VSPrinter::NewPageEvent, &vp, [&] {
        ++events;
        vp.StartDoc(); // ignored
        vp.NewPage();  // ignored
        // Thirty paragraphs need more height than the page has. Breaking here would start another
        // page and raise the event again from inside its own handler.
        for (int i = 0; i < 30; ++i)
            vp.Write(kLong);                                // stays on this page, however long
        throw platform::VbError(platform::ErrTypeMismatch); // dropped
    });
    // ignoreMessage() also acts as a check: the test fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "VSPrinter: StartDoc inside an event handler is ignored");
    QTest::ignoreMessage(QtWarningMsg, "VSPrinter: NewPage inside an event handler is ignored");
    QTest::ignoreMessage(QtWarningMsg,
                         "VSPrinter: an event handler let an error escape; it was dropped");
    vp.StartDoc();
    vp.Write(QStringLiteral("first"));
    vp.NewPage();
    vp.Write(QStringLiteral("after"));
    QVERIFY(vp.EndDoc());
    // The NewPage inside the handler raised no second event, and the StartDoc before the first
    // text raises none at all.
    QCOMPARE(events, 1);
    QCOMPARE(vp.PageCount(), 2);
    // "first" is still on page one, so the nested StartDoc discarded nothing.
    QCOMPARE(textsOn(vp, 1).size(), 1);
}

void tst_ReportLayout::startDocDiscardsAndResets()
{
    VSPrinter vp;
    bodySetup(vp);
    QSignalSpy changed(&vp, &VSPrinter::documentChanged);
    vp.StartDoc();
    vp.setBackColor(0xC0FFC0);
    vp.Write(QStringLiteral("a"));
    vp.NewPage();
    vp.NewPage();
    vp.EndDoc();
    QCOMPARE(vp.PageCount(), 3);
    // Moves the preview away from page one, so that the return to 1 after the next StartDoc means
    // something.
    vp.setPreviewPage(3);
    QCOMPARE(vp.BackColor(), 0xC0FFC0);

    vp.StartDoc();
    // The back colour belongs to the document and returns to white, while font and spacing
    // settings made before StartDoc remain in use throughout these tests.
    QCOMPARE(vp.BackColor(), 0xFFFFFF);
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(vp.PreviewPage(), 1);
    QCOMPARE(vp.CurrentY(), 1440.0);
    vp.EndDoc();
    QVERIFY(vp.document().pages.first().items.isEmpty()); // an empty page
    // Corresponds to one notice for each of the two StartDoc and two EndDoc calls so far.
    QCOMPARE(changed.count(), 4);
    QVERIFY(vp.EndDoc()); // a second EndDoc does nothing
    QCOMPARE(changed.count(), 4);
}

void tst_ReportLayout::outputWithoutADocumentStartsOne()
{
    VSPrinter vp;
    bodySetup(vp);
    // Before the first document there is no page, and the preview page is 0 and not 1.
    QCOMPARE(vp.PageCount(), 0);
    QCOMPARE(vp.PreviewPage(), 0);
    vp.Write(QStringLiteral("x"));
    QVERIFY(vp.IsDocOpen());
    QCOMPARE(vp.PageCount(), 1);
    vp.EndDoc();
    // The closed document is replaced and not extended: afterwards there is one page with the
    // circle as its only item, and the "x" is gone.
    vp.DrawCircle(100, 100, 50); // after EndDoc: a new document
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(vp.document().pages.first().items.size(), 1);
    QVERIFY(std::holds_alternative<report::ShapeItem>(vp.document().pages.first().items.first()));
}

void tst_ReportLayout::drawingsNeitherMoveNorBreak()
{
    VSPrinter vp;
    bodySetup(vp);
    vp.StartDoc();
    vp.setCurrentY(3000);
    // The centre lies below the page, whose height is 15840. Text there would start a new page; a
    // drawing is stored as it is.
    vp.DrawCircle(6000, 20000, 5500);
    vp.DrawRectangle(700, 500, 4600, 15340);
    // Angles are in tenths of a degree, so 900 is a quarter turn.
    vp.setTextAngle(900);
    vp.TextBox(QStringLiteral("Success"), 5725, 3250, 5000, 0);
    QCOMPARE(vp.CurrentY(), 3000.0);
    QCOMPARE(vp.PageCount(), 1);
    vp.setTextAngle(0);
    vp.Write(QStringLiteral("here"));
    // The y of 3000 set before the drawings is still waiting for the first paragraph. The box was
    // stored earlier, hence last() here.
    QCOMPARE(linePositions(*textsOn(vp, 1).last()).first(), QPointF(1440, 3000));
    const auto& box = *textsOn(vp, 1).first();
    QCOMPARE(box.kind, TextItem::Box);
    QCOMPARE(box.origin, QPointF(5725, 3250));
    QCOMPARE(box.style.angle, 900.0);
}

void tst_ReportLayout::pieAnglesAreTakenModuloTwoPi_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("startDegrees");
    QTest::addColumn<double>("spanDegrees");
    const double d = kPi / 180;
    QTest::newRow("quarter") << 0.0 << kPi / 2 << 0.0 << 90.0;
    // The South wedge: bearings 15 to 345 give about 1.309 and -4.451 radians.
    QTest::newRow("south wedge") << (90 - 15) * d << (90 - 345) * d << 75.0 << 30.0;
    // A bearing becomes an angle as 90 minus the bearing: 90 - 195 = -105 turns into 255, and 90 -
    // 165 = -75 into 285, which leaves a span of 30.
    QTest::newRow("north wedge") << (90 - 195) * d << (90 - 165) * d << 255.0 << 30.0;
    // The span is 10 - 350 = -340, and a full turn added makes it 20.
    QTest::newRow("across zero") << 350 * d << 10 * d << 350.0 << 20.0;
    // The slice always runs in the direction of growing angles: from 180 to 90 that is 270
    // degrees, not 90 backwards.
    QTest::newRow("start after end") << kPi << kPi / 2 << 180.0 << 270.0;
    // Both angles lose their whole turns first, leaving 0.5 and 1.0 radians and a span of 0.5,
    // about 28.6 degrees.
    QTest::newRow("whole turns") << 4 * kPi + 0.5 << -2 * kPi + 1.0 << 0.5 / d << 0.5 / d;
}

void tst_ReportLayout::pieAnglesAreTakenModuloTwoPi()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, startDegrees);
    QFETCH(double, spanDegrees);
    VSPrinter vp;
    vp.StartDoc();
    vp.DrawCircle(6000, 6000, 1440, start, end);
    const auto& pie = std::get<report::ShapeItem>(vp.document().pages.first().items.first());
    QCOMPARE(pie.kind, report::ShapeItem::Pie);
    QVERIFY(std::abs(pie.startDegrees - startDegrees) < 1e-6);
    QVERIFY(std::abs(pie.spanDegrees - spanDegrees) < 1e-6);
    // The stored rectangle encloses the full circle of the slice: it starts at 4560 and its side
    // is twice the radius.
    QCOMPARE(pie.rect, QRectF(6000 - 1440, 6000 - 1440, 2880, 2880));

    // The two angles differ by exactly one turn, so the span comes to zero. The item count below
    // stays at the one slice drawn before.
    vp.DrawCircle(6000, 6000, 1440, 1.0, 1.0 + 2 * kPi); // one angle: nothing drawn
    QCOMPARE(vp.document().pages.first().items.size(), 1);
}

void tst_ReportLayout::refusedSettingsChangeNothing_data()
{
    // Selects the setter in the switch of the test; a new setting needs a new number, a case there
    // and a place in the snapshot.
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("value");
    QTest::newRow("font size 0") << 0 << 0.0;
    QTest::newRow("font size negative") << 0 << -11.0;
    // Comparisons with NaN are false, so a plain test for "zero or less" would let this value
    // through.
    QTest::newRow("font size not a number") << 0 << std::nan("");
    QTest::newRow("zoom mode 5") << 1 << 5.0;
    QTest::newRow("zoom mode -1") << 1 << -1.0;
    QTest::newRow("zoom 0") << 2 << 0.0;
    QTest::newRow("zoom too large") << 2 << 5000.0;
    QTest::newRow("text align 9") << 3 << 9.0;
    QTest::newRow("pen style 7") << 4 << 7.0;
    QTest::newRow("brush style 8") << 5 << 8.0;
    QTest::newRow("margin negative") << 6 << -1.0;
    QTest::newRow("margin beyond the page") << 6 << 20000.0;
    QTest::newRow("no columns") << 7 << 0.0;
    QTest::newRow("tab indent 0") << 8 << 0.0;
    QTest::newRow("current y infinite") << 9 << std::numeric_limits<double>::infinity();
    QTest::newRow("header size 0") << 10 << 0.0;
}

void tst_ReportLayout::refusedSettingsChangeNothing()
{
    QFETCH(int, which);
    QFETCH(double, value);
    VSPrinter vp;
    // Reads the settings as doubles into one list, so that a single comparison shows that neither
    // the refused setting nor one of the others changed.
    const auto snapshot = [&] {
        return QList<double>{vp.FontSize(),          double(vp.ZoomMode()), vp.Zoom(),
                             double(vp.TextAlign()), double(vp.PenStyle()), double(vp.BrushStyle()),
                             vp.MarginLeft(),        double(vp.Columns()),  vp.IndentTab(),
                             vp.CurrentY(),          vp.HdrFontSize()};
    };
    const auto before = snapshot();
    try {
        switch (which) {
        case 0:
            vp.setFontSize(value);
            break;
        case 1:
            // The integer settings share the double column with the rest, so their rows must hold
            // whole numbers.
            vp.setZoomMode(int(value));
            break;
        case 2:
            vp.setZoom(value);
            break;
        case 3:
            vp.setTextAlign(int(value));
            break;
        case 4:
            vp.setPenStyle(int(value));
            break;
        case 5:
            vp.setBrushStyle(int(value));
            break;
        case 6:
            vp.setMarginLeft(value);
            break;
        case 7:
            vp.setColumns(int(value));
            break;
        case 8:
            vp.setIndentTab(value);
            break;
        case 9:
            vp.setCurrentY(value);
            break;
        default:
            vp.setHdrFontSize(value);
            break;
        }
        // Reached when the setter did not throw. QFAIL records the failure and returns, so the
        // checks below are skipped.
        QFAIL("the setting was taken");
    } catch (const platform::VbError& e) {
        QCOMPARE(e.number(), int(platform::ErrInvalidProcedureCall));
    }
    QCOMPARE(snapshot(), before);
}

void tst_ReportLayout::settingsReadBackAsSet()
{
    VSPrinter vp;
    vp.setBrushColor(8421631);
    QCOMPARE(vp.BrushColor(), 8421631);
    vp.setBrushColor(-2147483643); // a value outside 24 bits is kept as it was given
    QCOMPARE(vp.BrushColor(), -2147483643);
    vp.setTextAngle(4500);
    // Angles are kept within one turn of 3600: 4500 - 3600 = 900, and in the next case -900 + 3600
    // = 2700.
    QCOMPARE(vp.TextAngle(), 900.0);
    vp.setTextAngle(-900);
    QCOMPARE(vp.TextAngle(), 2700.0);
    vp.setFontName(QStringLiteral("Arial"));
    QCOMPARE(vp.Font().Name, QStringLiteral("Arial"));
    vp.setPageBorder(3);
    vp.setTableBorder(7);
    vp.setX1(1.5);
    vp.setToolTipText(QStringLiteral("tip"));
    QCOMPARE(vp.PageBorder(), 3);
    QCOMPARE(vp.TableBorder(), 7);
    QCOMPARE(vp.X1(), 1.5);
    QCOMPARE(vp.ToolTipText(), QStringLiteral("tip"));
    QCOMPARE(vp.PageHeight(), 15840.0);
}

void tst_ReportLayout::previewStateStaysInRange()
{
    VSPrinter vp;
    QSignalSpy preview(&vp, &VSPrinter::previewChanged);
    vp.StartDoc();
    vp.NewPage();
    vp.NewPage();
    vp.EndDoc();
    vp.setPreviewPage(2);
    QCOMPARE(vp.PreviewPage(), 2);
    vp.setPreviewPage(9);
    // A page number outside the document is moved to the nearest page and does not raise an error,
    // unlike the refused settings above.
    QCOMPARE(vp.PreviewPage(), 3);
    vp.setPreviewPage(-1);
    QCOMPARE(vp.PreviewPage(), 1);

    vp.setZoomMode(4);
    // Stores the percentage found by fitting without leaving the fitting mode, whereas setZoom()
    // below switches to mode 0.
    vp.setFittedZoom(55.5);
    QCOMPARE(vp.ZoomMode(), 4);
    QCOMPARE(vp.Zoom(), 55.5);
    vp.setZoom(78.5); // a percentage switches to mode 0
    QCOMPARE(vp.ZoomMode(), 0);
    QCOMPARE(vp.Zoom(), 78.5);
    vp.setZoom(8);
    QCOMPARE(vp.Zoom(), 8.0);
    // A lower bound, so additional notices, for instance from starting or ending the document, do
    // not break the test.
    QVERIFY(preview.count() >= 6);
}

QTEST_MAIN(tst_ReportLayout)
#include "tst_reportlayout.moc"
