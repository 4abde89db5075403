// The wrapped label that keeps its measured heights: every height is the one a plain label of the
// same settings gives, also after any setting that shapes the text changes, and a width asked
// again is not laid out again.

#include "main_window/WrappedLabel.h"

#include <QFont>
#include <QLabel>
#include <QTest>
#include <functional>

namespace
{

const QString Long = QStringLiteral(
    "The Center has no trigram of its own. It is the pivot of the Lo Shu square, the still point "
    "around which the eight directions turn, and it holds the element Soil.\r\n\r\nIts chi is "
    "powerful and gathering, for every kind of energy passes through it.");

void wrapped(QLabel& l, const QString& text)
{
    l.setText(text);
    l.setWordWrap(true);
    l.setTextFormat(Qt::PlainText);
}

const QList<int> Widths{0, 1, 40, 120, 173, 360, 374, 360, 374, 120, 2000, 40};
// Few enough to be all remembered at once, so that a change the label missed would show.
const QList<int> FewWidths{1, 120, 360, 374, 360, 120};

} // namespace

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
        for (int w : Widths)
            QCOMPARE(ours.heightForWidth(w), plain.heightForWidth(w));
    }

    // Whatever shapes the text, changed after heights were measured, gives the new heights.
    void aChangeIsMeasuredAfresh_data()
    {
        QTest::addColumn<std::function<void(QLabel&)>>("change");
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
        row("rich text", [](QLabel& l) {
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
        for (int w : FewWidths)
            QCOMPARE(ours.heightForWidth(w), plain.heightForWidth(w));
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
        const qint64 before = WrappedLabel::HeightsMeasured();
        const int wide = label.heightForWidth(374);
        const int narrow = label.heightForWidth(360);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(label.heightForWidth(374), wide);
            QCOMPARE(label.heightForWidth(360), narrow);
        }
        QCOMPARE(WrappedLabel::HeightsMeasured(), before + 2);
        label.setText(Long + QStringLiteral(" And more."));
        label.heightForWidth(374);
        QCOMPARE(WrappedLabel::HeightsMeasured(), before + 3);
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
