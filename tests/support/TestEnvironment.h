#pragma once
// A fresh program folder and settings file for one test: the shipped data files (or none)
// copied into a temporary folder that the program takes as its own, an empty settings store, a
// United States English locale, and "." as the decimal mark.

#include <QStringList>
#include <QTemporaryDir>

class TestEnvironment
{
public:
    // Copies the named files of the shipped data folder (all of them when `files` is empty and
    // `copyData` is true).
    explicit TestEnvironment(bool copyData = true, const QStringList& files = {});
    ~TestEnvironment();

    QString folder() const { return m_dir.path(); }
    // The path of a file in the program folder.
    QString file(const QString& name) const;
    // Writes a file into the program folder.
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // Copies a shipped data file into the program folder.
    void copyShipped(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
