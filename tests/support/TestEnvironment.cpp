/*
 * Redirects process-wide state to a temporary folder and fills it with shipped files. The
 * constructor assigns the shared globals afresh, so values left by an earlier test don't carry
 * over. The destructor resets only the application path and today's date; the locale and the
 * globals keep their values.
 */
#include "TestEnvironment.h"

#include "foundation/ModuleState.h"
#include "platform/Dates.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

TestEnvironment::TestEnvironment(bool copyData, const QStringList& files)
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The quotient is 3.14159265359.
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");
    CurrentFloorID = 0;
    platform::setAppPathForTesting(m_dir.path());
    platform::SettingsStore::setFileForTesting(m_dir.filePath(QStringLiteral("settings.json")));
    if (!copyData)
        return;
    const QDir src(QStringLiteral(FS_SOURCE_DATA_DIR));
    const QStringList names =
        files.isEmpty() ? src.entryList({QStringLiteral("*.xml")}, QDir::Files) : files;
    for (const QString& n : names)
        copyShipped(n);
}

TestEnvironment::~TestEnvironment()
{
    platform::setAppPathForTesting(QString());
    platform::setTodayForTesting(QDate());
}

QString TestEnvironment::file(const QString& name) const
{
    return m_dir.filePath(name);
}

void TestEnvironment::write(const QString& name, const QByteArray& content) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QByteArray TestEnvironment::read(const QString& name) const
{
    QFile f(file(name));
    // A file that can't be opened and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestEnvironment::copyShipped(const QString& name) const
{
    // QFile::copy refuses to overwrite, so an existing copy has to go first.
    QFile::remove(file(name));
    QFile::copy(QDir(QStringLiteral(FS_SOURCE_DATA_DIR)).filePath(name), file(name));
    // The copy takes on the source's permissions; without this, a read-only source would leave a
    // file that write() can't open.
    QFile(file(name))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
