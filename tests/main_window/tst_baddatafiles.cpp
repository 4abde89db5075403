// Reference and record files that are missing, empty, cut short or garbage, met through the real
// windows: each unreadable file is told in one box that names it, the reports and windows built
// on it raise no further boxes, a missing KUA year table is never taken for an invalid birth
// date, and a missing user file starts empty and is made again at the next save.

#include "MainWindowFixture.h"
#include "ModalWindow.h"
#include "RoomWindowSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "home/ui/frmPrintPreview.h"
#include "home/ui/frmRoom.h"
#include "nine_ki/ui/frmNineKi.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/cProfile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <pugixml.hpp>

namespace
{

enum class Spoil { Missing, Empty, CutShort, Garbage };

const char* spoilName(Spoil how)
{
    switch (how) {
    case Spoil::Missing:
        return "missing";
    case Spoil::Empty:
        return "empty";
    case Spoil::CutShort:
        return "cut short";
    case Spoil::Garbage:
        break;
    }
    return "garbage";
}

// Spoils a file of the program folder the given way.
void spoil(const TestEnvironment& env, const QString& name, Spoil how)
{
    const QByteArray whole = env.read(name);
    switch (how) {
    case Spoil::Missing:
        QVERIFY(QFile::remove(env.file(name)));
        break;
    case Spoil::Empty:
        env.write(name, QByteArray());
        break;
    case Spoil::CutShort:
        env.write(name, whole.left(whole.size() / 2));
        break;
    case Spoil::Garbage:
        env.write(name, QByteArray("PK\x03\x04 no record file \xff\xfe at all"));
        break;
    }
}

// One row for each file and each way of spoiling it.
void spoiledRows(const QStringList& files)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("how");
    for (const QString& file : files)
        for (Spoil how : {Spoil::Missing, Spoil::Empty, Spoil::CutShort, Spoil::Garbage})
            QTest::addRow("%s %s", qPrintable(file), spoilName(how)) << file << int(how);
}

const QString kFileBox = QStringLiteral("cXMLHandler.Load Document");

// The boxes shown, one line each, for a failure message.
QString listed(const QList<ShownBox>& boxes)
{
    QString out;
    for (const ShownBox& b : boxes)
        out += QStringLiteral("\n  ") + b.title + QStringLiteral(": ") + b.text;
    return out;
}

// Boxes are answered whenever they come; the test counts them afterwards.
void answerAny(ScriptedBoxes& boxes)
{
    for (int i = 0; i < 200; ++i)
        boxes.answer(platform::vbOK);
}

// Opens a Nine Ki window through its entry procedure, presses Advise on each of its tabs and
// closes it; `before` gets the boxes shown while it opened.
void adviseInNineKi(const std::function<void()>& open, ScriptedBoxes& boxes, int& before)
{
    const int at = boxes.count();
    before = -1;
    QVERIFY(withModal(open, [&](QWidget* m) {
        auto* w = qobject_cast<frmNineKi*>(m);
        QVERIFY(w);
        before = boxes.count() - at;
        w->txtMoveDate->setText(QStringLiteral("6/15/2026"));
        w->cboDirection->setListIndex(2);
        for (int tab = 0; tab < w->tabMoving->count(); ++tab) {
            w->tabMoving->setCurrentIndex(tab);
            QTest::mouseClick(w->cmdAdvise[tab], Qt::LeftButton);
        }
        w->mnuFileClose->trigger();
    }));
}

// The three Nine Ki windows in turn, each with Advise pressed on each tab, for a person of KUA
// number 4 read before `change` spoils a file; `shown` gets the boxes. None shows while a window
// opens.
void adviseAfter(const std::function<void()>& change, QList<ShownBox>& shown)
{
    cProfile person;
    CurrentProfile = &person;
    // Not left pointing at the person when a check below ends the test.
    const auto reset = qScopeGuard([] { CurrentProfile = nullptr; });
    person.KUANUMBER = 4;
    QVERIFY(person.oDirection->GetDirection(4));
    QVERIFY(person.oElement->GetElement(person.oDirection->ElementID));
    change();
    ScriptedBoxes boxes;
    answerAny(boxes);
    int atOpen[3] = {-1, -1, -1};
    adviseInNineKi([] { frmNineKi::AdviseMove(); }, boxes, atOpen[0]);
    adviseInNineKi([] { frmNineKi::AdviseRenovation(); }, boxes, atOpen[1]);
    adviseInNineKi([] { frmNineKi::AdviseYearlyChart(); }, boxes, atOpen[2]);
    boxes.discardAnswers();
    shown = boxes.shown();
    QCOMPARE(atOpen[0] + atOpen[1] + atOpen[2], 0);
}

// The rows of a record file on disk as "A|B|..." of the given attributes.
QStringList storedRows(const TestEnvironment& env, const QString& file,
                       std::initializer_list<const char*> attributes)
{
    pugi::xml_document doc;
    const QByteArray bytes = env.read(file);
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const pugi::xpath_node& n : doc.select_nodes("//z:row")) {
        QStringList cells;
        for (const char* a : attributes)
            cells << QString::fromUtf8(n.node().attribute(a).value());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestBadDataFiles : public QObject
{
    Q_OBJECT
private slots:
    void referenceFileThroughTheProgram_data();
    void referenceFileThroughTheProgram();
    void roomReportOfTheWholeHome_data();
    void roomReportOfTheWholeHome();
    void nineKiReports_data();
    void nineKiReports();
    void directionsWithoutRowsToldOncePerReport();
    void userFile_data();
    void userFile();
};

void TestBadDataFiles::referenceFileThroughTheProgram_data()
{
    spoiledRows({QStringLiteral("Colors.xml"), QStringLiteral("KUAYears.xml"),
                 QStringLiteral("Directions.xml"), QStringLiteral("Elements.xml"),
                 QStringLiteral("PersonalDirections.xml"), QStringLiteral("Animals.xml"),
                 QStringLiteral("Symbols.xml"), QStringLiteral("TimeOfDay.xml"),
                 QStringLiteral("Trigrams.xml"), QStringLiteral("RoomTypes.xml"),
                 QStringLiteral("FloorTypes.xml")});
}

// The whole program on a spoiled reference file: the start, every Advice window (the Nine Ki
// ones with Advise pressed on each tab), the room editor and Calculate. One box names the file;
// only Calculate, which cannot work without the KUA year table, says so once more, naming the
// file rather than calling the birth date invalid.
void TestBadDataFiles::referenceFileThroughTheProgram()
{
    QFETCH(QString, file);
    QFETCH(int, how);
    MainWindowFixture f;
    f.env().write(QStringLiteral("Profiles.xml"),
                  profilesXml({{1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984,
                                QStringLiteral("F"), 8}}));
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
    f.writeHome();
    spoil(f.env(), file, Spoil(how));
    const QByteArray spoiled = f.env().read(file);
    answerAny(f.boxes());
    f.start();
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    for (const char* entry : {"mnuAdviceMoving", "mnuAdviceRenovations", "mnuAdviceNineKi"}) {
        int atOpen = -1;
        adviseInNineKi([&] { f.trigger(QString::fromLatin1(entry)); }, f.boxes(), atOpen);
        QCOMPARE(atOpen, 0);
        QVERIFY2(f.boxes().count() <= 1,
                 qPrintable(QString::fromLatin1(entry) + listed(f.boxes().shown())));
    }
    for (const char* entry : {"mnuAdviceRooms", "mnuAdviceElement", "mnuAdviceProfile"})
        QVERIFY(withModal([&] { f.trigger(QString::fromLatin1(entry)); },
                          [&](QWidget* m) { m->close(); }));
    // The room on show, opened in the editor and closed unchanged.
    WhileShown<frmRoom> editor([&](frmRoom& w) { w.cmdCancel->click(); });
    f.find<platform::ItemDataListBox>(QStringLiteral("lstRooms"))->setListIndex(0);
    f.trigger(QStringLiteral("mnuLocationsOpenRoom"));
    QVERIFY(editor.ran());
    f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
    f.click(QStringLiteral("cmdCalcProfile"));
    f.boxes().discardAnswers();

    QList<ShownBox> shown = f.boxes().shown();
    QVERIFY2(!shown.isEmpty() && shown.first().title == kFileBox, qPrintable(listed(shown)));
    QVERIFY2(shown.first().text.contains(f.env().file(file)), qPrintable(listed(shown)));
    shown.removeFirst();
    if (file == QLatin1String("KUAYears.xml")) {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("Calculate KUA Number"));
        QCOMPARE(shown.first().style, platform::vbExclamation);
        QVERIFY2(shown.first().text.startsWith(QStringLiteral(
                     "An Error occured while trying to calculate the KUA number. \r\n")),
                 qPrintable(listed(shown)));
        QVERIFY2(shown.first().text.contains(f.env().file(file)), qPrintable(listed(shown)));
        QVERIFY(!shown.first().text.contains(QStringLiteral("Invalid Birthdate")));
    } else {
        QVERIFY2(shown.isEmpty(), qPrintable(listed(shown)));
    }
    // Nothing was written over the file.
    QCOMPARE(f.env().read(file), spoiled);
}

void TestBadDataFiles::roomReportOfTheWholeHome_data()
{
    spoiledRows({QStringLiteral("Colors.xml")});
}

// The report of every room of the home, with the person known and the colours spoiled since:
// one box for the file, then the pages as far as they can be written.
void TestBadDataFiles::roomReportOfTheWholeHome()
{
    QFETCH(QString, file);
    QFETCH(int, how);
    QByteArray rows;
    for (int i = 1; i <= 4; ++i)
        rows += roomRow(i, QByteArray("Room ").append(QByteArray::number(i)).constData(),
                        QByteArray("RELATIVEDIRECTION=\"") + QByteArray::number(i) + '"') +
                '\n';
    CurrentHome home(roomsWith(rows));
    cProfile person;
    QString error;
    QVERIFY(person.CalculateKUA(error, QStringLiteral("5/10/1970"), QStringLiteral("M")));
    CurrentProfile = &person;
    const auto reset = qScopeGuard([] { CurrentProfile = nullptr; });
    spoil(home.env, file, Spoil(how));
    answerAny(home.boxes);
    int pages = 0;
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        pages = w.vpPrintPreview->vp().PageCount();
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    home.boxes.discardAnswers();
    QVERIFY(step.ran());
    QCOMPARE(pages, 4);
    const QList<ShownBox>& shown = home.boxes.shown();
    QVERIFY2(shown.size() == 1, qPrintable(listed(shown)));
    QCOMPARE(shown.first().title, kFileBox);
    QVERIFY(shown.first().text.contains(home.env.file(file)));
}

void TestBadDataFiles::nineKiReports_data()
{
    spoiledRows({QStringLiteral("Colors.xml"), QStringLiteral("Directions.xml"),
                 QStringLiteral("KUAYears.xml"), QStringLiteral("Animals.xml"),
                 QStringLiteral("Elements.xml")});
}

// The three Nine Ki windows through their entry procedures, for a person read before the file
// was spoiled: nothing before a window opens, one box for the file over all three reports.
void TestBadDataFiles::nineKiReports()
{
    QFETCH(QString, file);
    QFETCH(int, how);
    TestEnvironment env;
    QList<ShownBox> shown;
    adviseAfter([&] { spoil(env, file, Spoil(how)); }, shown);
    QVERIFY2(shown.size() == 1, qPrintable(listed(shown)));
    QCOMPARE(shown.first().title, kFileBox);
    QVERIFY(shown.first().text.contains(env.file(file)));
}

// A Directions.xml that reads but holds no rows: each window's message once, not once for each
// of the years its report works out.
void TestBadDataFiles::directionsWithoutRowsToldOncePerReport()
{
    TestEnvironment env;
    QList<ShownBox> shown;
    adviseAfter(
        [&] {
            QByteArray directions = env.read(QStringLiteral("Directions.xml"));
            const qsizetype first = directions.indexOf("<z:row");
            const qsizetype end = directions.lastIndexOf("/>") + 2;
            directions.remove(first, end - first);
            env.write(QStringLiteral("Directions.xml"), directions);
        },
        shown);
    QStringList texts;
    for (const ShownBox& b : shown)
        texts << b.title + QStringLiteral(": ") + b.text;
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Directions to Move: Error Reading Directions.  Could "
                                         "not calculate directions to Move."),
                          QStringLiteral("Areas to Renovate: Error Reading Directions.  Could "
                                         "not calculate areas to renovate/redecorate."),
                          QStringLiteral("Nine Ki Chart: Error Reading Directions.  Could not "
                                         "calculate Nine Ki Chart.")}));
}

void TestBadDataFiles::userFile_data()
{
    spoiledRows({QStringLiteral("Profiles.xml"), QStringLiteral("Locations.xml"),
                 QStringLiteral("Floors.xml"), QStringLiteral("Rooms.xml")});
}

// A fresh program folder with one user file spoiled, then a new profile, a new home with its
// floor and a room from the editor. A missing file is said once in an information box and made
// again by the save; a file that cannot be read is told once and never written over, and the
// other files are saved as usual.
void TestBadDataFiles::userFile()
{
    QFETCH(QString, file);
    QFETCH(int, how);
    const bool missing = Spoil(how) == Spoil::Missing;
    MainWindowFixture f;
    spoil(f.env(), file, Spoil(how));
    const QByteArray spoiled = f.env().read(file);
    answerAny(f.boxes());
    f.start();
    f.type(QStringLiteral("txtProfileName"), QStringLiteral("Ann"));
    f.type(QStringLiteral("txtBirthDate"), QStringLiteral("6/1/1980"));
    f.choose(QStringLiteral("optMale"));
    f.click(QStringLiteral("cmdCalcProfile"));
    f.click(QStringLiteral("cmdSaveProfile"));
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    f.type(QStringLiteral("txtLocation"), QStringLiteral("Elm Cottage"));
    f.type(QStringLiteral("txtNumFloors"), QStringLiteral("1"));
    f.click(QStringLiteral("cmdSaveLocation"));
    WhileShown<frmRoom> editor([&](frmRoom& w) {
        w.txtDescription->setText(QStringLiteral("Porch"));
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    // Without a home saved there is no floor to add a room to.
    const bool homeSaved =
        missing || (file != QLatin1String("Locations.xml") && file != QLatin1String("Floors.xml"));
    if (homeSaved) {
        f.click(QStringLiteral("cmdRoom"));
        QVERIFY(editor.ran());
    }
    f.boxes().discardAnswers();

    QList<ShownBox> shown = f.boxes().shown();
    QVERIFY2(!shown.isEmpty(), "no box");
    const ShownBox told = shown.takeFirst();
    QVERIFY2(told.text.contains(f.env().file(file)), qPrintable(listed(f.boxes().shown())));
    if (missing) {
        QCOMPARE(told.style, platform::vbInformation + platform::vbOKOnly);
        QCOMPARE(told.title, file);
    } else {
        QCOMPARE(told.title, kFileBox);
        QCOMPARE(f.env().read(file), spoiled);
    }
    // No further box, but the editor's: its refused save naming the file, and its question on
    // closing with its room unsaved.
    for (const ShownBox& b : shown)
        QVERIFY2(
            file == QLatin1String("Rooms.xml") && !missing &&
                (b.text == QStringLiteral("Would you like to save your changes before closing?") ||
                 (b.title == QLatin1String("frmRoom.mnuFileSave_Click") &&
                  b.text.contains(f.env().file(file)))),
            qPrintable(listed(f.boxes().shown())));
    const auto expect = [&](const char* name, std::initializer_list<const char*> attributes,
                            const QString& row) {
        const QString stored = QString::fromLatin1(name);
        if (!missing && stored == file)
            return;
        const bool saved = homeSaved || stored == QLatin1String("Profiles.xml");
        QCOMPARE(storedRows(f.env(), stored, attributes), saved ? QStringList{row} : QStringList());
    };
    expect("Profiles.xml", {"PROFILEID", "PROFILENAME"}, QStringLiteral("1|Ann"));
    expect("Locations.xml", {"LOCATIONID", "DESCRIPTION"}, QStringLiteral("1|Elm Cottage"));
    expect("Floors.xml", {"FLOORID", "LOCATIONID"}, QStringLiteral("1|1"));
    expect("Rooms.xml", {"ROOMID", "FLOORID", "DESCRIPTION"}, QStringLiteral("1|1|Porch"));
}

QTEST_MAIN(TestBadDataFiles)
#include "tst_baddatafiles.moc"
