#include "RecordFile.h"

#include "platform/VbError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace records
{

namespace
{

[[noreturn]] void fail(const QString& reason)
{
    throw platform::VbError(
        platform::ErrPathFileAccess,
        reason.isEmpty() ? platform::errorDescription(platform::ErrPathFileAccess) : reason);
}

QString marker()
{
    return QStringLiteral(".fs-");
}

// Writes and flushes the whole content; the system's reason on failure ("No space left on
// device"), not a generic one.
QString writeAll(QFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
#ifndef Q_OS_WIN
    // The new content must be on disk before it replaces the old file.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return qt_error_string(errno);
#endif
    return QString();
}

bool replaceFile(const QString& from, const QString& to, QString& reason)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    reason = qt_error_string(int(GetLastError()));
    return false;
#else
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
#endif
}

bool processRuns(qint64 pid)
{
#ifdef Q_OS_WIN
    Q_UNUSED(pid);
    return true; // not told here: the age decides
#else
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#endif
}

QString writeDirect(const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    return writeAll(file, bytes);
}

} // namespace

PendingFile::PendingFile(QString target, bool restorable)
    : m_target(std::move(target)), m_restorable(restorable)
{
}

PendingFile::~PendingFile()
{
    if (!m_temporary.isEmpty() && !m_committed)
        QFile::remove(m_temporary);
}

void PendingFile::prepare(const QByteArray& bytes)
{
    if (m_target.isEmpty())
        fail(QString());
    const QFileInfo info(m_target);
    if (info.isDir())
        fail(qt_error_string(EISDIR));
    m_existed = info.exists();
    if (m_existed) {
        // The file itself must be writable, whichever way it is replaced.
        QFile probe(m_target);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            fail(probe.errorString());
        probe.close();
        if (!info.isFile()) {
            // A device or another special file is written, never replaced.
            m_direct = true;
            m_bytes = bytes;
            return;
        }
        if (m_restorable) {
            QFile old(m_target);
            if (!old.open(QIODevice::ReadOnly))
                fail(old.errorString());
            m_previous = old.readAll();
        }
    }

    static quint64 sequence = 0;
    m_temporary = m_target + marker() + QString::number(QCoreApplication::applicationPid()) +
                  QLatin1Char('-') + QString::number(++sequence) + QStringLiteral(".tmp");
    QFile temporary(m_temporary);
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString reason = temporary.errorString();
        m_temporary.clear();
        if (!m_existed)
            fail(reason);
        // No new file can be made here, but the file can be written: write it in place.
        m_direct = true;
        m_bytes = bytes;
        return;
    }
    const QString reason = writeAll(temporary, bytes);
    temporary.close();
    if (reason.isEmpty() && m_existed)
        QFile::setPermissions(m_temporary, info.permissions());
    if (!reason.isEmpty()) {
        QFile::remove(m_temporary);
        m_temporary.clear();
        fail(reason);
    }
}

void PendingFile::commit()
{
    if (m_direct) {
        const QString reason = writeDirect(m_target, m_bytes);
        m_committed = true; // the file has changed, whatever the outcome
        if (!reason.isEmpty())
            fail(reason);
        return;
    }
    QString reason;
    if (!replaceFile(m_temporary, m_target, reason))
        fail(reason);
    m_committed = true;
}

bool PendingFile::restore()
{
    if (!m_committed || !m_restorable)
        return !m_committed;
    if (!m_existed)
        return QFile::remove(m_target);
    return writeDirect(m_target, m_previous).isEmpty();
}

namespace
{

// Removes the temporaries in the folder whose name starts with `name` (all when it is empty).
void removeStale(const QDir& folder, const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^(.+)\\.fs-(\\d+)-\\d+\\.tmp$"));
    const qint64 self = QCoreApplication::applicationPid();
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList found =
        folder.entryInfoList({name + QStringLiteral("*.fs-*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : found) {
        const QRegularExpressionMatch m = form.match(candidate.fileName());
        if (!m.hasMatch() || (!name.isEmpty() && m.captured(1) != name))
            continue;
        const qint64 pid = m.captured(2).toLongLong();
        if (pid == self || !processRuns(pid) || candidate.lastModified().toUTC() < old)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

void removeStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    if (!info.fileName().isEmpty())
        removeStale(info.dir(), info.fileName());
}

void removeStaleTemporariesOnce(const QString& target)
{
    static QSet<QString> done;
    const QString folder = QFileInfo(target).absolutePath();
    if (done.contains(folder))
        return;
    done.insert(folder);
    removeStale(QDir(folder), QString());
}

} // namespace records
