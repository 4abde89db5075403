// The one-line label that shortens its text keeps what it measured: whatever changes the shown
// text afterwards (the text, the font, the width, the suffix kept, the frame) gives what a new
// label of the same settings shows, on screen and in its hints.

#include "foundation/ui/ElidedLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <functional>

namespace
{

const QString Name = QStringLiteral("The Old Mill House by the River Wandle at Merton Abbey");
const QString Suffix = QStringLiteral(" Room Report");

using Change = std::function<void(ElidedLabel&)>;

void settle(ElidedLabel& l)
{
    l.setText(Name + Suffix);
    l.setKeptSuffix(Suffix);
    l.resize(260, 30);
}

} // namespace

class TestElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void aChangeIsMeasuredAfresh_data()
    {
        QTest::addColumn<Change>("change");
        auto row = [](const char* name, Change change) { QTest::newRow(name) << change; };
        row("shorter text",
            [](ElidedLabel& l) { l.setText(QStringLiteral("Flat 2 Room Report")); });
        row("empty text", [](ElidedLabel& l) { l.setText(QString()); });
        row("longer text", [](ElidedLabel& l) { l.setText(Name + Name + Suffix); });
        row("wider", [](ElidedLabel& l) { l.resize(900, 30); });
        row("narrower", [](ElidedLabel& l) { l.resize(90, 30); });
        row("no suffix kept", [](ElidedLabel& l) { l.setKeptSuffix(QString()); });
        row("bigger bold font", [](ElidedLabel& l) {
            QFont f = l.font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.5);
            l.setFont(f);
        });
        row("smaller font", [](ElidedLabel& l) {
            QFont f = l.font();
            f.setPointSizeF(f.pointSizeF() * 0.6);
            l.setFont(f);
        });
        row("frame", [](ElidedLabel& l) { l.setFrameShape(QFrame::Box); });
        row("margin and indent", [](ElidedLabel& l) {
            l.setMargin(20);
            l.setIndent(15);
        });
    }

    void aChangeIsMeasuredAfresh()
    {
        QFETCH(Change, change);
        ElidedLabel kept;
        settle(kept);
        // Measured, shortened and painted before the change.
        QVERIFY(kept.isElided());
        kept.minimumSizeHint();
        kept.grab();
        change(kept);
        ElidedLabel fresh;
        settle(fresh);
        change(fresh);
        QCOMPARE(kept.shownText(), fresh.shownText());
        QCOMPARE(kept.isElided(), fresh.isElided());
        QCOMPARE(kept.minimumSizeHint(), fresh.minimumSizeHint());
        QCOMPARE(kept.grab().toImage(), fresh.grab().toImage());
    }

    // As wide as a few letters and the ellipsis of its own font, however many labels of other
    // fonts were measured before it.
    void theLeastWidthIsAFewLettersOfItsFont()
    {
        QList<QFont> fonts;
        for (qreal scale : {1.0, 1.5, 0.7, 2.2}) {
            for (bool bold : {false, true}) {
                QFont f;
                f.setPointSizeF(f.pointSizeF() * scale);
                f.setBold(bold);
                fonts << f;
            }
        }
        for (int round = 0; round < 2; ++round) {
            for (const QFont& f : fonts) {
                ElidedLabel l;
                l.setFont(f);
                l.setText(Name + Suffix);
                QCOMPARE(l.minimumSizeHint().width(),
                         QFontMetrics(f).horizontalAdvance(QStringLiteral("Xxx\u2026")));
            }
        }
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
