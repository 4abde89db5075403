#pragma once
// Tests that need a screen of a given size (a window that must fit a 1024x768 screen): the
// offscreen platform is given one screen of that size at 96 dots per inch before the application
// starts. Use FS_TEST_MAIN_ON_SCREEN in place of QTEST_MAIN. A run under another platform (a real
// display) keeps its own screens.

#include <QApplication>
#include <QFile>
#include <QSize>
#include <QTest>

// Writes the offscreen platform's configuration for one screen of `size` and selects it, unless
// another platform than offscreen is asked for. Call before the application object exists; the
// file it returns (empty when none was written) may go once the application has started.
QString useOffscreenScreen(QSize size);

#define FS_TEST_MAIN_ON_SCREEN(TestObject, width, height)                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        const QString screenFile = useOffscreenScreen(QSize(width, height));                       \
        QApplication app(argc, argv);                                                              \
        if (!screenFile.isEmpty())                                                                 \
            QFile::remove(screenFile);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
