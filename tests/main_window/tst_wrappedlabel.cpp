// The wrapped label that keeps its measured heights: every height is the one a plain label of the
// same settings gives, also after any setting that shapes the text changes, and a width asked
// again is not laid out again.

#include "main_window/WrappedLabel.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>

namespace
{

// Two paragraphs parted by carriage returns and line feeds, so both kinds of break are measured.
const QString Long = QStringLiteral(
    "The Center has no trigram of its own. It is the pivot of the Lo Shu square, the still point "
    "around which the eight directions turn, and it holds the element Soil.\r\n\r\nIts chi is "
    "powerful and gathering, for every kind of energy passes through it.");

// Gives a label the common starting state. Callers apply their own settings afterwards, so a row
// may still override the wrapping or the format set here.
void wrapped(QLabel& l, const QString& text)
{
    l.setText(text);
    l.setWordWrap(true);
    l.setTextFormat(Qt::PlainText);
}

// Twelve questions on eight different widths. 360 and 374 return at once, while 40 returns only
// after five other widths, so a remembered height is asked for both soon and late.
const QList<int> Widths{0, 1, 40, 120, 173, 360, 374, 360, 374, 120, 2000, 40};
// Few enough to be all remembered at once, so that a change the label missed would show.
const QList<int> FewWidths{1, 120, 360, 374, 360, 120};

// The profile pane's help text, with its double and triple blanks.
const QString Help = QStringLiteral(
    "To personalize your feng shui recommendations, calculate your KUA or 9 Ki number.  Enter "
    "the date of your birth (using the western calendar), and your gender. Click Calculate when "
    "ready.   Or, if you know your 9 Ki number you may enter it in the space provided.  When "
    "finished Click Save to save the profile.");

using Setting = std::function<void(QLabel&)>;

// The texts the labels show or might: paragraphs, a word longer than any width, tabs, '&'.
void texts()
{
    // Fills the rows for a test that takes a text and a setting. The settings are functions on a
    // QLabel, so the same one can be applied to both labels of a pair.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Setting>("setting");
    const QList<std::pair<const char*, QString>> texts{
        {"help", Help},
        {"paragraphs", Long},
        {"one long word", QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis") +
                              QStringLiteral("Supercalifragilisticexpialidocious")},
        {"empty", QString()},
        {"tabs", QStringLiteral("Element:\tMetal\tColour:\tWhite\nDirection:\tWest\t\tSoil")},
        {"ampersands", QStringLiteral("Doors & Windows && more &Save the profile, then & again&")},
        {"blanks at ends", QStringLiteral("   Three blanks before and after   \n\n  ")},
    };
    const QList<std::pair<const char*, Setting>> settings{
        {"plain", [](QLabel&) {}},
        {"help pane's",
         [](QLabel& l) {
             l.setFrameShape(QFrame::StyledPanel);
             l.setMargin(6);
         }},
        {"summary's",
         [](QLabel& l) {
             l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
             l.setMargin(6);
         }},
        {"caption's", [](QLabel& l) { l.setMinimumWidth(120); }},
        {"format guessed", [](QLabel& l) { l.setTextFormat(Qt::AutoText); }},
        {"right-to-left window, leading",
         [](QLabel& l) {
             l.setLayoutDirection(Qt::RightToLeft);
             l.setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
             // The left and right margins differ, so a label that mirrored or swapped them would
             // draw its text in another place.
             l.setContentsMargins(11, 0, 3, 0);
         }},
        {"frame, own indent", [](QLabel& l) { l.setFrameShape(QFrame::Box); }},
        {"indent, right, bottom",
         [](QLabel& l) {
             l.setIndent(13);
             l.setAlignment(Qt::AlignRight | Qt::AlignBottom);
         }},
        {"centred, contents margins",
         [](QLabel& l) {
             l.setAlignment(Qt::AlignCenter);
             l.setContentsMargins(9, 2, 17, 3);
         }},
        {"top, big bold font",
         [](QLabel& l) {
             l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
             QFont f = l.font();
             f.setBold(true);
             f.setPointSizeF(f.pointSizeF() * 1.5);
             l.setFont(f);
         }},
        {"odd font size, sunken frame, margin",
         [](QLabel& l) {
             QFont f = l.font();
             // A fractional size gives line heights and advances that need rounding, where two
             // ways of measuring can differ by a pixel.
             f.setPointSizeF(10.7);
             l.setFont(f);
             l.setFrameStyle(QFrame::Panel | QFrame::Sunken);
             l.setLineWidth(3);
             l.setMargin(1);
         }},
        {"windows style, maximum width",
         [](QLabel& l) {
             // One style for every label, alive as long as the program.
             static QStyle* const windows = QStyleFactory::create(QStringLiteral("Windows"));
             // setStyle does not take ownership, so the style must outlive every label that uses
             // it.
             l.setStyle(windows);
             l.setMaximumWidth(300);
         }},
    };
    // Every text meets every setting: 7 texts by 12 settings make 84 rows, named in the manner of
    // "help, plain".
    for (const auto& [textName, text] : texts)
        for (const auto& [settingName, setting] : settings)
            QTest::addRow("%s, %s", textName, settingName) << text << setting;
}

// Two labels of the same settings: ours and a plain QLabel.
struct Pair {
    WrappedLabel ours;
    QLabel plain;
    Pair(const QString& text, const Setting& setting)
    {
        // The cast gives both pointers one type, without which the braced list could not be
        // deduced.
        for (QLabel* l : {static_cast<QLabel*>(&ours), &plain}) {
            wrapped(*l, text);
            // Applied after wrapped(), so that "format guessed" replaces the plain text format
            // instead of being overwritten by it.
            setting(*l);
        }
    }
};

// Draws the label at exactly this size without showing it. Comparing two such images compares
// their size as well as each pixel.
QImage grabbed(QLabel& l, const QSize& size)
{
    l.resize(size);
    return l.grab().toImage();
}

} // namespace

// Each test treats a plain QLabel as the reference: both labels get the same text and settings,
// then their heights, hints or images must be equal. The tests of economy use two static counters
// instead, HeightsMeasured for heights worked out and TextsShaped for texts laid out. As the
// counters run on through the whole program, only differences from an earlier reading mean
// anything.
class TestWrappedLabel : public QObject
{
    Q_OBJECT

private slots:
    void heightsAreAPlainLabels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("framed");
        QTest::newRow("empty") << QString() << 0 << false;
        QTest::newRow("one word") << QStringLiteral("Rat") << 0 << false;
        QTest::newRow("caption") << QStringLiteral("Your Compass Direction is South-West") << 0
                                 << false;
        QTest::newRow("long, margin") << Long << 6 << false;
        QTest::newRow("long, framed, margin") << Long << 6 << true;
    }

    void heightsAreAPlainLabels()
    {
        QFETCH(QString, text);
        QFETCH(int, margin);
        QFETCH(bool, framed);
        WrappedLabel ours;
        QLabel plain;
        for (QLabel* l : {static_cast<QLabel*>(&ours), &plain}) {
            wrapped(*l, text);
            l->setMargin(margin);
            if (framed)
                l->setFrameShape(QFrame::StyledPanel);
        }
        // The same label answers all the widths in turn, so a remembered height given for the
        // wrong width would show here.
        for (int w : Widths)
            QCOMPARE(ours.heightForWidth(w), plain.heightForWidth(w));
    }

    // Whatever shapes the text, changed after heights were measured, gives the new heights.
    void aChangeIsMeasuredAfresh_data()
    {
        QTest::addColumn<std::function<void(QLabel&)>>("change");
        // The parameter type turns each lambda into the std::function of the column. A data row
        // must hold exactly its column's type, and a bare lambda has a type of its own.
        auto row = [](const char* name, std::function<void(QLabel&)> change) {
            QTest::newRow(name) << change;
        };
        row("text", [](QLabel& l) { l.setText(Long + Long); });
        row("shorter text", [](QLabel& l) { l.setText(QStringLiteral("Rat")); });
        row("font", [](QLabel& l) {
            QFont f = l.font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.5);
            l.setFont(f);
        });
        row("margin", [](QLabel& l) { l.setMargin(12); });
        row("indent", [](QLabel& l) { l.setIndent(30); });
        row("frame", [](QLabel& l) { l.setFrameShape(QFrame::Box); });
        row("contents margins", [](QLabel& l) { l.setContentsMargins(9, 2, 17, 3); });
        row("minimum size", [](QLabel& l) { l.setMinimumSize(150, 90); });
        row("alignment", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); });
        row("no wrap", [](QLabel& l) { l.setWordWrap(false); });
        row("selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); });
        row("rich text", [](QLabel& l) {
            // The format is changed before the text, so two changes follow each other with no
            // height asked between them.
            l.setTextFormat(Qt::RichText);
            l.setText(QStringLiteral("<b>bold</b> ") + Long);
        });
    }

    void aChangeIsMeasuredAfresh()
    {
        QFETCH(std::function<void(QLabel&)>, change);
        WrappedLabel ours;
        QLabel plain;
        wrapped(ours, Long);
        wrapped(plain, Long);
        // This first round makes the label remember its heights. Without it the second round would
        // measure everything for the first time and could not reveal a stale height.
        for (int w : FewWidths)
            QCOMPARE(ours.heightForWidth(w), plain.heightForWidth(w));
        // Both labels are changed alike, so the plain one again gives the right answer for the
        // same widths.
        change(ours);
        change(plain);
        for (int w : FewWidths)
            QCOMPARE(ours.heightForWidth(w), plain.heightForWidth(w));
    }

    // A scroll area asks at two widths, with and without its scroll bar, again and again.
    void aWidthAskedAgainIsNotLaidOutAgain()
    {
        WrappedLabel label;
        wrapped(label, Long);
        // Read after the label is set up and before any height is asked.
        const qint64 before = WrappedLabel::HeightsMeasured();
        const int wide = label.heightForWidth(374);
        const int narrow = label.heightForWidth(360);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(label.heightForWidth(374), wide);
            QCOMPARE(label.heightForWidth(360), narrow);
        }
        // Twelve questions were asked, two before the loop and ten in it, but on two widths only,
        // so two measurements are allowed.
        QCOMPARE(WrappedLabel::HeightsMeasured(), before + 2);
        label.setText(Long + QStringLiteral(" And more."));
        // The result is not needed: the call is there to make the label measure. A new text drops
        // both remembered widths, but only the one asked is worked out again, which brings the
        // count to 3.
        label.heightForWidth(374);
        QCOMPARE(WrappedLabel::HeightsMeasured(), before + 3);
    }

    // Heights at every width, both size hints and the pixels drawn are a plain label's.
    void measuresAndPaintsAsAPlainLabel_data() { texts(); }

    void measuresAndPaintsAsAPlainLabel()
    {
        QFETCH(QString, text);
        QFETCH(Setting, setting);
        // Read before the pair is built, so a shaping set off by a setter would be counted too.
        const qint64 shaped = WrappedLabel::TextsShaped();
        Pair p(text, setting);
        // The ends of the range are included: -1, a width of 0 and the largest size a widget can
        // have.
        for (int w : {-1, 0, 1, 2, 40, 97, 173, 240, 374, 466, 2000, QWIDGETSIZE_MAX})
            QCOMPARE(p.ours.heightForWidth(w), p.plain.heightForWidth(w));
        QCOMPARE(p.ours.sizeHint(), p.plain.sizeHint());
        QCOMPARE(p.ours.minimumSizeHint(), p.plain.minimumSizeHint());
        // The sizes come from the plain label, so a wrong hint of ours cannot choose the sizes at
        // which it is tested.
        const QSize hint = p.plain.sizeHint();
        const QSize least = p.plain.minimumSizeHint();
        // Besides the hint itself these are a larger size with space to spare, the narrowest one
        // with its full height, one with a single spare pixel row, and two that cut the text.
        const QList<QSize> sizes{hint, hint + QSize(41, 27),
                                 QSize(least.width(), p.plain.heightForWidth(least.width())),
                                 QSize(173, p.plain.heightForWidth(173) + 1),
                                 // Too small for the text: it is cut at the label's edges.
                                 QSize(90, 23), QSize(1, 1)};
        for (const QSize& size : sizes) {
            const QImage ours = grabbed(p.ours, size);
            QCOMPARE(ours, grabbed(p.plain, size));
        }
        // The label laid the text out itself, once. An empty text costs the QLabel nothing; a
        // centred one with tabs is measured with them expanded and painted with them as blanks,
        // and is left to the QLabel.
        const bool ownLayout =
            !text.isEmpty() && !(text.contains(u'\t') && (p.plain.alignment() & Qt::AlignHCenter));
        // One shaping has to serve twelve heights, two hints and six paintings. Of the 84 rows 13
        // expect none: the twelve with the empty text and the centred one with tabs.
        QCOMPARE(WrappedLabel::TextsShaped() - shaped, ownLayout ? 1 : 0);
    }

    // What the label leaves to the QLabel's own code still measures and paints as one.
    void leavesTheRestToQLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setting>("setting");
        auto row = [](const char* name, const QString& text, Setting setting) {
            QTest::newRow(name) << text << setting;
        };
        // The row sets the format back to AutoText because wrapped() has chosen plain text, under
        // which the tags would be shown as letters.
        row("rich text", QStringLiteral("<b>Bold</b> and ") + Long,
            [](QLabel& l) { l.setTextFormat(Qt::AutoText); });
        // The text opens with right-to-left letters, which gives its paragraph that direction. The
        // next row has such a word only at the end, so the paragraph itself still runs from left
        // to right.
        row("right to left",
            QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd ") + Help,
            [](QLabel&) {});
        row("one right-to-left word", Help + QStringLiteral(" \u05e9\u05dc\u05d5\u05dd"),
            [](QLabel&) {});
        // An '&' marks a shortcut only in a label with a buddy. The line edit is a child of its
        // label, which deletes it.
        row("buddy and mnemonic", QStringLiteral("&Name of the profile, ") + Help,
            [](QLabel& l) { l.setBuddy(new QLineEdit(&l)); });
        row("selectable", Help,
            [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); });
        row("disabled", Help, [](QLabel& l) { l.setEnabled(false); });
        row("underlined font", Help, [](QLabel& l) {
            QFont f = l.font();
            f.setUnderline(true);
            l.setFont(f);
        });
        row("no wrap", Help, [](QLabel& l) { l.setWordWrap(false); });
        row("justified", Long, [](QLabel& l) { l.setAlignment(Qt::AlignJustify | Qt::AlignTop); });
        // A soft hyphen is invisible until a line breaks at it, so the width decides whether it is
        // drawn.
        row("soft hyphens",
            QStringLiteral("Pneumono\u00adultra\u00admicroscopic silico\u00advolcano"),
            [](QLabel&) {});
        row("style sheet", Help, [](QLabel& l) {
            l.setStyleSheet(QStringLiteral("QLabel { color: #804020; padding: 3px; }"));
        });
    }

    void leavesTheRestToQLabel()
    {
        QFETCH(QString, text);
        QFETCH(Setting, setting);
        Pair p(text, setting);
        // No count is checked in this test: the results must equal the plain label's, whichever
        // code produced them.
        for (int w : {-1, 0, 1, 40, 173, 374, 2000})
            QCOMPARE(p.ours.heightForWidth(w), p.plain.heightForWidth(w));
        QCOMPARE(p.ours.sizeHint(), p.plain.sizeHint());
        QCOMPARE(p.ours.minimumSizeHint(), p.plain.minimumSizeHint());
        for (const QSize& size : {p.plain.sizeHint(), QSize(173, 300), QSize(90, 23),
                                  QSize(290, 200), QSize(60, 200)}) {
            const QImage ours = grabbed(p.ours, size);
            QCOMPARE(ours, grabbed(p.plain, size));
        }
    }

    // However many widths, hints and paintings are asked, the text is shaped once; a new text
    // or font is shaped once more.
    void aTextIsShapedOnce()
    {
        WrappedLabel label;
        wrapped(label, Help);
        label.setFrameShape(QFrame::StyledPanel);
        label.setMargin(6);
        // Read after the text, frame and margin are set, so the one shaping expected below comes
        // from the first question and not from a setter.
        const qint64 before = WrappedLabel::TextsShaped();
        // A negative width and the largest one stand among the ordinary ones, since no width may
        // cause another shaping.
        for (int w : {466, QWIDGETSIZE_MAX, -14, 0, 460, 308, 398, 342, 1, 2000})
            label.heightForWidth(w);
        label.sizeHint();
        label.minimumSizeHint();
        for (int w : {342, 398, 120})
            grabbed(label, QSize(w, label.heightForWidth(w)));
        // Thirteen heights, two hints and three paintings together add one shaping.
        QCOMPARE(WrappedLabel::TextsShaped(), before + 1);
        QFont f = label.font();
        f.setPointSizeF(f.pointSizeF() + 2);
        label.setFont(f);
        label.heightForWidth(398);
        grabbed(label, QSize(398, 300));
        // The height and the painting after the font change share one new shaping.
        QCOMPARE(WrappedLabel::TextsShaped(), before + 2);
        label.setText(Long);
        // A size hint alone is enough to have the new text shaped.
        label.sizeHint();
        QCOMPARE(WrappedLabel::TextsShaped(), before + 3);
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
