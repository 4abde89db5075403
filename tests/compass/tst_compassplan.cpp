// The compass drawing without widgets: bearings, the wheel's sector table, the plan scale, the
// room drawing and the sector classification, read from the recording surface.

#include "CompassFixture.h"
#include "compass/FloorPlanCompass.h"
#include "platform/drawing/DrawSurface.h"

#include <QTest>

class tst_CompassPlan : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(tst_CompassPlan)
#include "tst_compassplan.moc"
