// Time to open the Nine Ki advice window in each mode with its report built and laid out: the
// window loaded, the advice of 15 June 2026 (or the five-year search for North-East) worked out,
// both panes drawn and the window shown once.

#include "foundation/ModuleState.h"
#include "nine_ki/ui/frmNineKi.h"
#include "platform/Dates.h"
#include "platform/ItemDataControls.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// The three phases of one opening, in milliseconds: loading the window, building the advice
// (the calculation and both panes) and showing it.
struct Phases {
    double load = 0;
    double advise = 0;
    double show = 0;
    double total() const { return load + advise + show; }
};

Phases openAndAdvise(const QString& mode, int tab)
{
    Phases p;
    QElapsedTimer t;
    t.start();
    frmNineKi w(mode);
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cboDirection->setListIndex(2);
    w.tabMoving->setCurrentIndex(tab);
    p.load = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    w.cmdAdvise[tab]->click();
    p.advise = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    w.show();
    QApplication::processEvents();
    p.show = double(t.nsecsElapsed()) / 1e6;
    w.close();
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");

    // A program folder of its own with the shipped data files (copied beside the program).
    QTemporaryDir dir;
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(shipped.filePath(name), dir.filePath(name));
    platform::setAppPathForTesting(dir.path());
    platform::SettingsStore::setFileForTesting(dir.filePath(QStringLiteral("settings.json")));
    platform::setTodayForTesting(QDate(2026, 6, 15));

    cProfile person;
    person.PROFILENAME = QStringLiteral("Bench");
    person.KUANUMBER = 4;
    person.oDirection->GetDirection(4);
    person.oElement->GetElement(person.oDirection->ElementID);
    CurrentProfile = &person;

    constexpr int kRuns = 15;
    const struct {
        const char* name;
        const char* mode;
        int tab;
    } cases[] = {
        {"yearly chart", "CHART", 0},
        {"moving, directions", "MOVE", 0},
        {"moving, five years", "MOVE", 1},
        {"renovation, directions", "RENOVATION", 0},
        {"renovation, five years", "RENOVATION", 1},
    };
    std::printf("Opening the Nine Ki window with its report (%d runs; best and median of the "
                "whole, best of each phase):\n",
                kRuns);
    std::printf("  %-24s %8s %8s %8s %8s %8s\n", "", "best", "median", "load", "advise", "show");
    for (const auto& c : cases) {
        std::vector<double> totals;
        Phases best{1e300, 1e300, 1e300};
        for (int i = 0; i < kRuns; ++i) {
            const Phases p = openAndAdvise(QString::fromLatin1(c.mode), c.tab);
            totals.push_back(p.total());
            best.load = std::min(best.load, p.load);
            best.advise = std::min(best.advise, p.advise);
            best.show = std::min(best.show, p.show);
        }
        std::sort(totals.begin(), totals.end());
        std::printf("  %-24s %8.1f %8.1f %8.1f %8.1f %8.1f ms\n", c.name, totals.front(),
                    totals[totals.size() / 2], best.load, best.advise, best.show);
    }
    CurrentProfile = nullptr;
    return 0;
}
