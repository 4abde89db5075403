// Time to open the Nine Ki advice window in each mode with its report built and laid out: the
// window loaded, the advice of 15 June 2026 (or the five-year search for North-East) worked out,
// both panes drawn and the window shown once.

#include "BenchTiming.h"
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
#include <cstdio>
#include <functional>

namespace
{

void openAndAdvise(const QString& mode, int tab)
{
    frmNineKi w(mode);
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cboDirection->setListIndex(2);
    w.tabMoving->setCurrentIndex(tab);
    w.cmdAdvise[tab]->click();
    w.show();
    QApplication::processEvents();
    w.close();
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

    constexpr int kRuns = 5;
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
    std::printf("Opening the Nine Ki window with its report (best of %d runs):\n", kRuns);
    for (const auto& c : cases) {
        const double ms = bestOf(kRuns, [&] { openAndAdvise(QString::fromLatin1(c.mode), c.tab); });
        std::printf("  %-24s %8.1f ms\n", c.name, ms);
    }
    CurrentProfile = nullptr;
    return 0;
}
