#pragma once
// One main window per test: a fresh program folder and settings (TestEnvironment), scripted
// boxes, the start procedure run on them, and at the end the window and the current records
// deleted again.

#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "main_window/LocationPane.h"
#include "main_window/ProfilePane.h"
#include "main_window/frmView.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;

struct ProfileRow {
    int id;
    QString name;
    QString birthDate;
    int adjYear;
    QString gender;
    int kua;
};

// Profiles.xml with the given rows, in the shipped file's form.
QByteArray profilesXml(const QList<ProfileRow>& rows);

class MainWindowFixture
{
public:
    // The shipped data files, or none.
    explicit MainWindowFixture(bool copyData = true);
    ~MainWindowFixture();

    TestEnvironment& env() { return *m_env; }
    ScriptedBoxes& boxes() { return *m_boxes; }

    // Settings before the start.
    void setSetting(const QString& name, const QString& value);
    // A StartUp value; a null QString when it is not stored.
    QString setting(const QString& name) const;
    bool hasSetting(const QString& name) const;

    // One home with one floor ("First Floor") and one room on it, remembered as the last home.
    void writeHome(const QString& home = QStringLiteral("Maple House"),
                   const QString& room = QStringLiteral("Study"));

    // Runs the start procedure; the window is then frmView::Current().
    frmView* start();
    frmView* view() const;

    // A control by name. The profile pane's Directions and Elements pages and the location pane
    // build their controls when they are first needed; a control not there yet is asked for as a
    // caller does, which builds them.
    template <class T> T* find(const QString& name) const
    {
        frmView* v = view();
        if (!v)
            return nullptr;
        if (T* found = v->findChild<T*>(name))
            return found;
        v->profilePane().ensurePagesBuilt();
        if (T* found = v->findChild<T*>(name))
            return found;
        v->locationPane().ensureBuilt();
        return v->findChild<T*>(name);
    }
    QAction* action(const QString& name) const;
    // Triggers a menu entry or tool bar button as a user's click does.
    void trigger(const QString& name) const;
    void click(const QString& buttonName) const;
    // Replaces the text of a line edit as typing does (Change events follow).
    void type(const QString& lineEditName, const QString& text) const;
    // Types into the profile picker's own edit field.
    void typeInPicker(const QString& text) const;
    // Picks an entry of the profile picker as the user does.
    void pick(int index) const;
    void choose(const QString& radioName) const;
    QString text(const QString& name) const; // text of a line edit, label, button or panel
    QString status(const QString& key) const;
    bool enabled(const QString& name) const; // a widget or an action
    bool shown(const QString& name) const;   // not hidden (the window itself need not be shown)
    QStringList pickerEntries() const;

    // The rows of Profiles.xml as "id|name|birthdate|adj|gender|kua".
    QStringList storedProfiles() const;

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ScriptedBoxes> m_boxes;
};
