// Times the record store on a rooms file of 5,000 rows beside raw pugixml on the same file:
// load, each query the program builds, adding 1,000 rows by the id rule, and save. Then a file
// filled row by row by the id rule from empty, 1,000 and 10,000 rows, with the growth exponent
// between the two (1 is linear, 2 quadratic).
// Usage: bench_xml [repetitions]   (prints a table; each figure is the median of the runs)

#include "foundation/cXMLHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <pugixml.hpp>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The order must match the list returned by rowValues: the file builder and addRows both pair
// names and values by index.
const char* const kColumns[] = {"ROOMID",
                                "LOCATIONID",
                                "FLOORID",
                                "ROOMNAME",
                                "ROOMTYPEID",
                                "FLOORTYPEID",
                                "TOP",
                                "LEFT",
                                "LENGTH",
                                "WIDTH",
                                "RELATIVEDIRECTION",
                                "HASENTRANCE",
                                "HASEXPOSEDBEAMS",
                                "HASLOWCEILING"};
constexpr int kRows = 5000;
constexpr int kAdded = 1000;

// One row's values; rooms spread over 50 homes of 4 floors each.
QList<QByteArray> rowValues(int id)
{
    // Room 67 falls in home 1 + 66 % 50 = 17, whose floors are 65 to 68, and gets floor 64 + 1 + 1
    // = 66. With 5,000 rows each home has 100 rooms, so the queries for home 17 and floor 66 below
    // have rows to find.
    const int location = 1 + (id - 1) % 50;
    const int floor = (location - 1) * 4 + 1 + (id / 50) % 4;
    // Fifteen significant digits without trailing zeros: the TOP of room 1 is written as 112.75.
    const auto number = [](double v) { return QByteArray::number(v, 'g', 15); };
    return {QByteArray::number(id),          QByteArray::number(location),
            QByteArray::number(floor),       "Room " + QByteArray::number(id),
            QByteArray::number(1 + id % 12), QByteArray::number(1 + id % 6),
            number(100.5 + id % 37 * 12.25), number(80.25 + id % 41 * 10.5),
            number(120 + id % 9 * 15.75),    number(90 + id % 7 * 11.5),
            QByteArray::number(1 + id % 9),  id % 5 == 0 ? "True" : "False",
            id % 7 == 0 ? "True" : "False",  id % 11 == 0 ? "True" : "False"};
}

// Builds the whole file as text: a schema with one string attribute per column, numbered from 1,
// then the rows. The values hold only letters, digits, spaces and points, so they go in without
// XML escaping.
QByteArray roomsFile()
{
    QByteArray out = "<xml xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\"\n"
                     "     xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"\n"
                     "     xmlns:rs=\"urn:schemas-microsoft-com:rowset\"\n"
                     "     xmlns:z=\"#RowsetSchema\">\n"
                     "<s:Schema id=\"RowsetSchema\">\n"
                     "  <s:ElementType name=\"row\" content=\"eltOnly\">\n";
    int n = 1;
    for (const char* c : kColumns)
        out += "    <s:AttributeType name=\"" + QByteArray(c) + "\" rs:number=\"" +
               QByteArray::number(n++) +
               "\" rs:nullable=\"true\" rs:writeunknown=\"true\">\n"
               "      <s:datatype dt:type=\"string\" dt:maxLength=\"255\"/>\n"
               "    </s:AttributeType>\n";
    out += "    <s:extends type=\"rs:rowbase\"/>\n  </s:ElementType>\n</s:Schema>\n<rs:data>\n";
    for (int id = 1; id <= kRows; ++id) {
        const QList<QByteArray> v = rowValues(id);
        out += "  <z:row";
        for (int i = 0; i < v.size(); ++i)
            out += ' ' + QByteArray(kColumns[i]) + "=\"" + v[i] + '"';
        out += "/>\n";
    }
    return out + "</rs:data>\n</xml>\n";
}

// The median time of `runs` calls, in milliseconds; `prepare` runs untimed before each call.
double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& body)
{
    // An even number of runs gives the upper of the two middle values: with 4 runs, index 2 is the
    // third smallest. At least one run is required, because an empty list has no element to
    // return; the callers clamp their counts to 1 or more.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        body();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A raw time of 0 means that there is no pugixml counterpart, and dashes are printed. Otherwise
// the ratio is ours divided by raw, so 2.00x means twice as slow as pugixml.
void row(const char* what, double ours, double raw)
{
    if (raw > 0)
        std::printf("%-46s %10.3f %10.3f %7.2fx\n", what, ours, raw, ours / raw);
    else
        std::printf("%-46s %10.3f %10s %8s\n", what, ours, "-", "-");
}

// The id rule as the writers apply it: GetMax + 1, AddNew, every column with SetAttribute.
void addRows(cXMLHandler& x, int count)
{
    for (int i = 0; i < count; ++i) {
        // The maximum is asked for again before every row, so its cost is part of what is
        // measured. In a file without rows value_or(0) makes the first id 1.
        const qint32 id = x.GetMax(QStringLiteral("ROOMID")).value_or(0) + 1;
        x.AddNew();
        const QList<QByteArray> v = rowValues(id);
        // ROOMID is among the columns written, which is what lets the next GetMax see this row.
        for (int c = 0; c < v.size(); ++c)
            x.SetAttribute(QString::fromLatin1(kColumns[c]), QString::fromLatin1(v[c]));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and, like a negative value, is raised to one run.
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rooms.xml"));
    const QByteArray pathBytes = QFile::encodeName(path);
    {
        // The inner scope closes the file, so all bytes are on disk before its size is read and
        // the loads begin.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(roomsFile()) < 0)
            return 1;
    }
    std::printf("Rooms.xml: %d rows, %lld bytes; median of %d runs (ms)\n\n", kRows,
                static_cast<long long>(QFile(path).size()), runs);
    std::printf("%-46s %10s %10s %8s\n", "operation", "ours", "pugixml", "ratio");

    // Load.
    std::unique_ptr<cXMLHandler> x;
    // A fresh handler is made untimed before each load, which also keeps the destruction of the
    // previous one out of the figure. The handler from the last run stays loaded for the queries.
    const double loadOurs = medianMs(
        runs, [&] { x = std::make_unique<cXMLHandler>(); }, [&] { x->LoadDocument(path); });
    pugi::xml_document raw;
    // The document is emptied untimed, and the last load remains in place for the raw queries.
    const double loadRaw = medianMs(
        runs, [&] { raw.reset(); }, [&] { raw.load_file(pathBytes.constData()); });
    row("load", loadOurs, loadRaw);

    // Queries, each pattern as the program builds it, and the bound form.
    struct Pattern {
        const char* label;
        QString text;
        // The same condition as the text, as column and value pairs for RowQuery.
        QList<QPair<QString, QString>> equals;
    };
    const QList<Pattern> patterns = {
        {"Query LOCATIONID",
         QStringLiteral("//z:row[@LOCATIONID = '17']"),
         {{u"LOCATIONID"_s, u"17"_s}}},
        {"Query FLOORID", QStringLiteral("//z:row[@FLOORID = '66']"), {{u"FLOORID"_s, u"66"_s}}},
        {"Query ROOMID", QStringLiteral("//z:row[@ROOMID = '4321']"), {{u"ROOMID"_s, u"4321"_s}}},
        {"Query LOCATIONID and FLOORID",
         QStringLiteral("//z:row[(@LOCATIONID = '17') and (@FLOORID = '66')]"),
         {{u"LOCATIONID"_s, u"17"_s}, {u"FLOORID"_s, u"66"_s}}},
        {"AdvFind ROOMID and FLOORID",
         QStringLiteral("//z:row[@ROOMID = '4967' and @FLOORID = '67']"),
         {{u"ROOMID"_s, u"4967"_s}, {u"FLOORID"_s, u"67"_s}}},
    };
    // Collects a result from the timed queries and saves and is printed at the end, so that their
    // results are used. Both sides add to it in different ways, so it does not compare them.
    int sink = 0;
    for (const Pattern& p : patterns) {
        // The label decides which method is timed: one starting with "AdvFind" goes to AdvFind,
        // any other to Query. Renaming a label can therefore change the measurement.
        const bool adv = QByteArray(p.label).startsWith("AdvFind");
        const double ours = medianMs(
            runs, [] {},
            [&] {
                sink += adv ? int(x->AdvFind(p.text)) : int(x->Query(p.text) && x->ResultCount > 0);
            });
        QString quoted = p.text;
        // XPath accepts either kind of quote, so the raw side gets the same condition, such as
        // [@LOCATIONID = "17"]. The conversion is done before the timing starts.
        quoted.replace(QLatin1Char('\''), QLatin1Char('"'));
        const QByteArray q = quoted.toUtf8();
        const double rawMs = medianMs(
            runs, [] {},
            [&] {
                // select_node returns one match and stands beside AdvFind, while select_nodes
                // gathers the full set and stands beside Query. Both compile the XPath text on
                // every call, so that cost is in the raw figure.
                sink += adv ? int(bool(raw.select_node(q.constData())))
                            : int(raw.select_nodes(q.constData()).size());
            });
        row(p.label, ours, rawMs);
        // The filter is built once, outside the timing, so the bound figure covers only running
        // it. It is set against the same raw time as the text form.
        const cXMLHandler::RowFilter f = cXMLHandler::RowQuery(p.equals);
        const double bound = medianMs(
            runs, [] {}, [&] { sink += adv ? int(x->AdvFind(f)) : int(x->Query(f)); });
        row((QByteArray("  bound values: ") + p.label).constData(), bound, rawMs);
    }
    const double findOurs = medianMs(
        runs, [] {}, [&] { sink += int(x->Find(QStringLiteral("ROOMID"), 4999)); });
    const double findRaw = medianMs(
        runs, [] {}, [&] { sink += int(bool(raw.select_node("//z:row[@ROOMID = \"4999\"]"))); });
    row("Find ROOMID 4999", findOurs, findRaw);

    // Adding rows by the id rule, on a fresh copy each run.
    const int addRuns = std::max(1, runs / 3);
    // Reloading before each run makes every run start from 5,000 rows; otherwise the second would
    // start from 6,000. The last run leaves x with 6,000 rows, which the GetMax and save timings
    // below depend on.
    const double addOurs = medianMs(
        addRuns,
        [&] {
            x = std::make_unique<cXMLHandler>();
            x->LoadDocument(path);
        },
        [&] { addRows(*x, kAdded); });
    const double maxOnce = medianMs(
        runs, [] {}, [&] { sink += x->GetMax(QStringLiteral("ROOMID")).value_or(0); });
    row("add 1,000 rows (GetMax+AddNew+SetAttribute)", addOurs, 0);
    row("  one GetMax over 6,000 rows", maxOnce, 0);

    // Save the 6,000-row document.
    const QString savePath = dir.filePath(QStringLiteral("Saved.xml"));
    // The raw save has a file of its own, so it does not overwrite the one just saved by the
    // handler.
    const QByteArray savePathBytes = QFile::encodeName(dir.filePath(QStringLiteral("Raw.xml")));
    const double saveOurs = medianMs(
        runs, [] {}, [&] { sink += int(x->SaveDocument(savePath)); });
    pugi::xml_document rawBig;
    // Loads what the handler has just saved, so both sides write the same 6,000 rows. The timing
    // of our save must therefore come first.
    rawBig.load_file(QFile::encodeName(savePath).constData());
    const double saveRaw = medianMs(
        runs, [] {}, [&] { sink += int(rawBig.save_file(savePathBytes.constData(), "\t")); });
    row("save (6,000 rows)", saveOurs, saveRaw);

    // Filling a file without rows row by row, as the writers add rows.
    const QString emptyPath = dir.filePath(QStringLiteral("Empty.xml"));
    {
        QByteArray bytes = roomsFile();
        // The 9 is the length of the tag "<rs:data>": the text is cut right after it, keeping the
        // schema, and the closing tags are put back.
        bytes.truncate(bytes.indexOf("<rs:data>") + 9);
        bytes += "\n</rs:data>\n</xml>\n";
        QFile f(emptyPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0)
            return 1;
    }
    // Each run starts again from the file without rows, so ids run from 1 to count. With 15
    // repetitions the median is taken over 3 runs.
    const auto fill = [&](int count) {
        return medianMs(
            std::max(1, runs / 5),
            [&] {
                x = std::make_unique<cXMLHandler>();
                x->LoadDocument(emptyPath);
            },
            [&] { addRows(*x, count); });
    };
    const double fillSmall = fill(1000);
    const double fillLarge = fill(10000);
    row("fill an empty file row by row: 1,000 rows", fillSmall, 0);
    row("fill an empty file row by row: 10,000 rows", fillLarge, 0);
    // The divisor is log 10 because the larger fill has ten times the rows, and it must change
    // with those counts. Going from 20 ms to 200 ms gives 1, from 20 ms to 2,000 ms gives 2.
    std::printf("%-46s %10.2f\n", "  growth exponent (1 linear, 2 quadratic)",
                std::log(fillLarge / fillSmall) / std::log(10.0));

    std::printf("\n(checksum %d)\n", sink);
    return 0;
}
