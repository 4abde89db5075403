#pragma once
// Writing a record file so that a failed or interrupted write never leaves it truncated, and so
// that several files can change together: each new content goes to a temporary file beside its
// file ("<name>.fs-<process>-<n>.tmp"), and only when every one was written are they put in
// place. Where no new file can be created in the folder (but the file itself can be written),
// the file is written directly at commit time; such a write is not protected against a crash
// part-way.
//
// Every failure throws platform::VbError(ErrPathFileAccess, the system's reason).

#include <QByteArray>
#include <QString>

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

    // Writes the new content to the temporary file (or keeps it for a direct write). Nothing
    // visible changes.
    void prepare(const QByteArray& bytes);
    // Puts the new content in the file's place.
    void commit();
    // After commit of a restorable file: writes its previous content back (best effort; false
    // when it could not). A file that did not exist before is removed.
    bool restore();

private:
    QString m_target;
    QString m_temporary;
    QByteArray m_bytes;    // kept for a direct write
    QByteArray m_previous; // the file's content before the change
    bool m_existed = false;
    bool m_restorable = false;
    bool m_direct = false;
    bool m_committed = false;
};

// Removes the temporary files that interrupted saves of this file left beside it: those of this
// process and those of processes that no longer run (or, where that cannot be told, older than a
// minute). Other files are never touched.
void removeStaleTemporaries(const QString& target);
// The same for every record file of the file's folder, the first time the program asks for that
// folder.
void removeStaleTemporariesOnce(const QString& target);

} // namespace records
