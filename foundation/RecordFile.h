#pragma once
// Writing a record file so that a failed or interrupted write never leaves it truncated, and so
// that several files can change together: each new content goes to a temporary file beside its
// file ("<name>.fs-<process>-<n>.tmp"), and only when every one was written and flushed to disk
// are they put in place. A file that is a symbolic link is written where the link points; the
// link stays.
//
// A change over several files is kept whole across a crash as databases do: before the first
// file is replaced, a commit record ("<name>.fs-<process>-<n>.commit") that names each temporary
// file and the file it replaces is written beside them and flushed; the files are replaced, the
// folder is flushed and the record is removed. When the folder is first read, a record left by a
// program that died is completed (every temporary still there replaces its file) if it was
// written whole, and otherwise dropped with its temporary files, so that the files are all of the
// old change or all of the new.
//
// Where no new file can be created in the folder (but the file itself can be written), the file
// is written directly at commit time, with its old content kept in memory and written back when
// the write fails (a full disk); such a write is not protected against a crash part-way.
//
// Every failure throws platform::VbError(ErrPathFileAccess, the system's reason).

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace records
{

class PendingFile
{
public:
    // With restorable, prepare keeps the file's content so that restore can put it back.
    explicit PendingFile(QString target, bool restorable = false);
    ~PendingFile(); // removes a temporary file that was not put in place
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes the new content to the temporary file and flushes it (or keeps it for a direct
    // write). Nothing visible changes.
    void prepare(const QByteArray& bytes);
    // Puts the new content in the file's place.
    void commit();
    // After commit of a restorable file: writes its previous content back (best effort; false
    // when it could not). A file that did not exist before is removed.
    bool restore();

    // The file that is written: the target, or where its symbolic link points.
    const QString& target() const { return m_target; }
    const QString& temporary() const { return m_temporary; }
    bool direct() const { return m_direct; }

private:
    void keepPrevious();

    QString m_target;
    QString m_temporary;
    QByteArray m_bytes;    // kept for a direct write
    QByteArray m_previous; // the file's content before the change
    bool m_existed = false;
    bool m_restorable = false;
    bool m_direct = false;
    bool m_committed = false;
};

// Puts every prepared file in place as one change (see the header): with more than one file,
// under a commit record. When a file cannot be replaced, those already replaced get their old
// content back and the error is thrown.
void commitTogether(const std::vector<PendingFile*>& files);

// Completes or drops the changes over several files that programs which died left in the folder
// (see the header). Records of running programs are left alone.
void recoverInterruptedChanges(const QString& folder);

// Removes the temporary files that interrupted saves of this file left beside it: those of this
// process and those of processes that no longer run (or, where that cannot be told, older than a
// minute). Other files are never touched. An interrupted change of the folder is first
// completed or dropped.
void removeStaleTemporaries(const QString& target);
// The same for every record file of the file's folder, the first time the program asks for that
// folder.
void removeStaleTemporariesOnce(const QString& target);

// For tests of interrupted saves: called with the name of each step of a save that reaches the
// disk ("write", "flush", "write record", "flush record", "flush folder", "rename", "remove
// record") right after it is done. Empty by default.
void setStepHook(std::function<void(const char* step)> hook);

} // namespace records
