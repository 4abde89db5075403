#pragma once
// Shared by the record store tests: fixture copies, file fingerprints and the error box check.

#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Copies tests/foundation/xml/fixtures/<name> into the environment's program folder and returns
// the copy's path.
inline QString copyFixture(const TestEnvironment& env, const QString& name)
{
    QFile src(QDir(QStringLiteral(FS_TEST_DIR "/fixtures")).filePath(name));
    if (!src.open(QIODevice::ReadOnly))
        return QString();
    env.write(name, src.readAll());
    return env.file(name);
}

// The file's content as a hash, or "missing".
inline QByteArray fingerprint(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("missing");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// "" when exactly one box was shown since the last check and it is the critical error box of
// `label` with the error `number` (and, when given, that exact description); otherwise what was
// wrong.
inline QString errorBoxProblem(ScriptedBoxes& boxes, const QString& label, int number,
                               const QString& description = QString())
{
    const QList<ShownBox> shown = boxes.take();
    if (shown.size() != 1)
        return QStringLiteral("expected one box for %1, got %2").arg(label).arg(shown.size());
    const ShownBox& b = shown.first();
    const QString head =
        label + QStringLiteral("\r\n") + QString::number(number) + QLatin1Char('-');
    if (b.title != label || b.style != platform::vbCritical || !b.text.startsWith(head))
        return QStringLiteral("unexpected box \"%1\" style %2: %3")
            .arg(b.title)
            .arg(b.style)
            .arg(b.text);
    if (!description.isEmpty() && b.text != head + description)
        return QStringLiteral("unexpected description: %1").arg(b.text);
    return QString();
}

// Fails the test unless the error box of `label` and `number` (and the description, if given) was
// the one box shown since the last check.
#define EXPECT_ERROR_BOX(boxes, label, number, ...)                                                \
    do {                                                                                           \
        const QString problem_ = errorBoxProblem(boxes, label, number __VA_OPT__(, ) __VA_ARGS__); \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                        \
    } while (0)
