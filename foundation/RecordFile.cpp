#include "RecordFile.h"

#include "platform/VbError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace records
{

namespace
{

std::function<void(const char*)>& stepHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

void step(const char* name)
{
    if (const auto& hook = stepHook())
        hook(name);
}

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

QString newName(const QString& target, const char* suffix)
{
    static quint64 sequence = 0;
    return target + marker() + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('-') + QString::number(++sequence) + QLatin1String(suffix);
}

// Writes the whole content and flushes it to disk; the failing call's own reason ("No space left
// on device", "File too large"), not a generic one.
QString writeAll(QFile& file, const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    step("write");
    step("flush");
    return QString();
#else
    const int fd = file.handle();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return qt_error_string(errno);
        }
        data += n;
        left -= n;
    }
    step("write");
    // The new content must be on disk before it replaces the old file (a device cannot be
    // flushed: EINVAL).
    if (::fsync(fd) != 0 && errno != EINVAL)
        return qt_error_string(errno);
    step("flush");
    return QString();
#endif
}

// The folder's entries (a replaced file, a new or removed commit record) reach the disk.
void flushFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
    step("flush folder");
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

// Left by this process, by one that no longer runs, or old enough that its number may have been
// taken by another program since.
bool leftBehind(qint64 pid, const QFileInfo& file)
{
    return pid == QCoreApplication::applicationPid() || !processRuns(pid) ||
           file.lastModified().toUTC() < QDateTime::currentDateTimeUtc().addSecs(-60);
}

QIODevice::OpenMode writeMode()
{
    return QIODevice::WriteOnly | QIODevice::Unbuffered;
}

// Writes the file in place. When that fails part-way and the old content is given, it is written
// back, so that a full disk leaves the file as it was; the reason is the first failure's.
QString writeDirect(const QString& target, const QByteArray& bytes, const QByteArray* previous)
{
    QFile file(target);
    if (!file.open(writeMode() | QIODevice::Truncate))
        return file.errorString();
    const QString reason = writeAll(file, bytes);
    if (!reason.isEmpty() && previous) {
#ifndef Q_OS_WIN
        if (::ftruncate(file.handle(), 0) == 0 && ::lseek(file.handle(), 0, SEEK_SET) == 0)
            writeAll(file, *previous);
#else
        file.resize(0);
        file.seek(0);
        writeAll(file, *previous);
#endif
    }
    return reason;
}

// A FIFO or a socket would block or swallow the save; only plain files and devices are written.
bool isSpecialNonDevice(const QString& path)
{
#ifndef Q_OS_WIN
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}

// The file a save writes: a symbolic link is followed, so the link stays and its target changes.
QString resolvedTarget(const QString& target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return target;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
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
    m_target = resolvedTarget(m_target);
    const QFileInfo info(m_target);
    if (info.isDir())
        fail(qt_error_string(EISDIR));
    m_existed = info.exists();
    if (m_existed) {
        // Tested before anything opens it: opening a FIFO for writing waits for a reader.
        if (isSpecialNonDevice(m_target))
            fail(QStringLiteral("The file is not a plain file."));
        // The file itself must be writable, whichever way it is replaced.
        QFile probe(m_target);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            fail(probe.errorString());
        probe.close();
        if (!info.isFile()) {
            // A device is written, never replaced.
            m_direct = true;
            m_bytes = bytes;
            return;
        }
        if (m_restorable)
            keepPrevious();
    }

    m_temporary = newName(m_target, ".tmp");
    QFile temporary(m_temporary);
    if (!temporary.open(writeMode() | QIODevice::NewOnly)) {
        const QString reason = temporary.errorString();
        m_temporary.clear();
        if (!m_existed)
            fail(reason);
        // No new file can be made here, but the file can be written: write it in place, with
        // the old content at hand to put back.
        if (!m_restorable)
            keepPrevious();
        m_direct = true;
        m_bytes = bytes;
        return;
    }
    if (m_existed)
        QFile::setPermissions(m_temporary, info.permissions());
    const QString reason = writeAll(temporary, bytes);
    temporary.close();
    if (!reason.isEmpty()) {
        QFile::remove(m_temporary);
        m_temporary.clear();
        fail(reason);
    }
}

void PendingFile::keepPrevious()
{
    QFile old(m_target);
    if (!old.open(QIODevice::ReadOnly))
        fail(old.errorString());
    m_previous = old.readAll();
    if (old.error() != QFileDevice::NoError)
        fail(old.errorString());
}

void PendingFile::commit()
{
    if (m_direct) {
        const QString reason = writeDirect(
            m_target, m_bytes, m_existed && QFileInfo(m_target).isFile() ? &m_previous : nullptr);
        if (!reason.isEmpty())
            fail(reason); // the old content is back: nothing has changed
        m_committed = true;
        return;
    }
    QString reason;
    if (!replaceFile(m_temporary, m_target, reason))
        fail(reason);
    step("rename");
    m_committed = true;
}

bool PendingFile::restore()
{
    if (!m_committed || !m_restorable)
        return !m_committed;
    if (!m_existed)
        return QFile::remove(m_target);
    return writeDirect(m_target, m_previous, nullptr).isEmpty();
}

namespace
{

const QByteArray kRecordHead = QByteArrayLiteral("fs-commit 1");
const QByteArray kRecordEnd = QByteArrayLiteral("end");

QByteArray encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

QString decoded(const QByteArray& text)
{
    return QUrl::fromPercentEncoding(text);
}

// Writes and flushes the commit record of the files; its name. Nothing is replaced yet, so a
// failure here leaves every file as it was.
QString writeRecord(const std::vector<PendingFile*>& files)
{
    const QString record = newName(files.front()->target(), ".commit");
    QByteArray text = kRecordHead + '\n';
    for (const PendingFile* f : files)
        text += encoded(f->temporary()) + ' ' + encoded(f->target()) + '\n';
    text += kRecordEnd + '\n';
    QFile file(record);
    if (!file.open(writeMode() | QIODevice::NewOnly))
        fail(file.errorString());
#ifdef Q_OS_WIN
    const bool written = file.write(text) == text.size() && file.flush();
    const QString reason = written ? QString() : file.errorString();
#else
    QString reason;
    const char* data = text.constData();
    qsizetype left = text.size();
    while (left > 0 && reason.isEmpty()) {
        const ssize_t n = ::write(file.handle(), data, size_t(left));
        if (n < 0 && errno != EINTR)
            reason = qt_error_string(errno);
        else if (n > 0)
            data += n, left -= n;
    }
    if (reason.isEmpty()) {
        step("write record");
        if (::fsync(file.handle()) != 0)
            reason = qt_error_string(errno);
    }
#endif
    file.close();
    if (!reason.isEmpty()) {
        QFile::remove(record);
        fail(reason);
    }
    step("flush record");
    flushFolder(QFileInfo(record).absolutePath());
    return record;
}

void removeRecord(const QString& record)
{
    QFile::remove(record);
    step("remove record");
    flushFolder(QFileInfo(record).absolutePath());
}

struct RecordEntry {
    QString temporary;
    QString target;
};

// An entry may only name a temporary of the record's own process beside the file it replaces, so
// a record can never move any other file.
bool plausible(const RecordEntry& e, const QString& pid)
{
    const QFileInfo temporary(e.temporary);
    const QFileInfo target(e.target);
    if (temporary.absolutePath() != target.absolutePath())
        return false;
    const QString prefix = target.fileName() + marker() + pid + QLatin1Char('-');
    return temporary.fileName().startsWith(prefix) &&
           temporary.fileName().endsWith(QStringLiteral(".tmp"));
}

void completeOrDrop(const QFileInfo& record, const QString& pid)
{
    QFile file(record.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // A record ends with its end line and a line break: anything else was cut off while written.
    const bool whole = lines.size() >= 3 && lines.first() == kRecordHead &&
                       lines.at(lines.size() - 2) == kRecordEnd && lines.last().isEmpty();
    std::vector<RecordEntry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split(' ');
        if (parts.size() != 2)
            continue;
        RecordEntry e{decoded(parts[0]), decoded(parts[1])};
        if (plausible(e, pid))
            entries.push_back(e);
    }
    if (whole) {
        // Every temporary was on disk before the record was: those still there replace their
        // files, the others already have.
        for (const RecordEntry& e : entries) {
            QString reason;
            if (QFileInfo::exists(e.temporary) && !replaceFile(e.temporary, e.target, reason))
                return; // left for the next reading of the folder
        }
        flushFolder(record.absolutePath());
    } else {
        for (const RecordEntry& e : entries)
            QFile::remove(e.temporary);
    }
    removeRecord(record.absoluteFilePath());
}

} // namespace

void commitTogether(const std::vector<PendingFile*>& files)
{
    bool underRecord = files.size() > 1;
    for (const PendingFile* f : files)
        if (f->direct() || f->temporary().isEmpty())
            underRecord = false;
    const QString record = underRecord ? writeRecord(files) : QString();
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            files[i]->commit();
        } catch (...) {
            // Rare (the rename itself failed): the files already replaced get their old content.
            for (size_t j = 0; j < i; ++j)
                files[j]->restore();
            if (!record.isEmpty())
                removeRecord(record);
            throw;
        }
    }
    if (record.isEmpty())
        return;
    QSet<QString> folders;
    for (const PendingFile* f : files)
        folders.insert(QFileInfo(f->target()).absolutePath());
    for (const QString& folder : std::as_const(folders))
        flushFolder(folder);
    removeRecord(record);
}

namespace
{

// The files of the folder that may be left over from a change: named "<name>....fs-...<ending>".
// Picked by plain comparison: a folder holds few files, and most starts find none of them, so no
// pattern is made for the look.
QFileInfoList leftovers(const QDir& folder, const QString& name, QStringView ending)
{
    QFileInfoList found;
    const QFileInfoList all = folder.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : all) {
        const QString fileName = file.fileName();
        if (fileName.endsWith(ending) && fileName.startsWith(name) &&
            fileName.indexOf(u".fs-", name.size()) >= 0)
            found.append(file);
    }
    return found;
}

} // namespace

void recoverInterruptedChanges(const QString& folder)
{
    static const QRegularExpression form(QStringLiteral("^.+\\.fs-(\\d+)-\\d+\\.commit$"));
    for (const QFileInfo& record : leftovers(QDir(folder), QString(), u".commit")) {
        const QRegularExpressionMatch m = form.match(record.fileName());
        if (m.hasMatch() && leftBehind(m.captured(1).toLongLong(), record))
            completeOrDrop(record, m.captured(1));
    }
}

namespace
{

// Removes the temporaries in the folder whose name starts with `name` (all when it is empty).
void removeStale(const QDir& folder, const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^(.+)\\.fs-(\\d+)-\\d+\\.tmp$"));
    for (const QFileInfo& candidate : leftovers(folder, name, u".tmp")) {
        const QRegularExpressionMatch m = form.match(candidate.fileName());
        if (!m.hasMatch() || (!name.isEmpty() && m.captured(1) != name))
            continue;
        if (leftBehind(m.captured(2).toLongLong(), candidate))
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

void removeStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    if (info.fileName().isEmpty())
        return;
    // A temporary named in a commit record is part of a change to complete, not litter.
    recoverInterruptedChanges(info.absolutePath());
    removeStale(info.dir(), info.fileName());
}

void removeStaleTemporariesOnce(const QString& target)
{
    static QSet<QString> done;
    const QString folder = QFileInfo(target).absolutePath();
    if (done.contains(folder))
        return;
    done.insert(folder);
    recoverInterruptedChanges(folder);
    removeStale(QDir(folder), QString());
}

void setStepHook(std::function<void(const char* step)> hook)
{
    stepHook() = std::move(hook);
}

} // namespace records
