/*
 * Sets up, drives and reads back one real main window for a test, by the object names of its
 * controls. A test first writes data files and settings, because start() runs Main(), which works
 * from what is there at that moment. After that the acting methods change controls through calls
 * that send the signals a user would cause, and the reading methods look at the same controls or
 * at the stored files and settings. Lookups through find() may build panes on the way, while
 * action() leaves them alone. A missing name in trigger(), click(), type(), text() or enabled()
 * marks the test as failed but does not stop it.
 */
#include "MainWindowFixture.h"

#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "main_window/ElasticPanel.h"
#include "main_window/Startup.h"
#include "main_window/StatusInfo.h"
#include "platform/ItemDataControls.h"
#include "platform/SettingsStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <pugixml.hpp>

// Reads the source tree's file and not the test's own copy, so repeated calls do not pile up rows.
// If that file cannot be opened, the result is an empty byte array.
QByteArray profilesXml(const QList<ProfileRow>& rows)
{
    QFile shipped(QStringLiteral(FS_SOURCE_DATA_DIR "/Profiles.xml"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(shipped.readAll());
    QString body;
    for (const ProfileRow& r : rows) {
        // The ampersand has to be replaced first. Done last, it would also change the new
        // entities: "<" would become "&lt;" and then "&amp;lt;".
        auto esc = [](QString v) {
            return v.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
                .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
                .replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        };
        body += QStringLiteral("  <z:row PROFILEID=\"%1\" PROFILENAME=\"%2\" BIRTHDATE=\"%3\" "
                               "ADJBIRTHYEAR=\"%4\" GENDER=\"%5\" KUANUMBER=\"%6\"/>\n")
                    .arg(r.id)
                    .arg(esc(r.name), esc(r.birthDate))
                    .arg(r.adjYear)
                    .arg(r.gender)
                    .arg(r.kua);
    }
    // The new rows go in front of rows already there. The match needs a bare line feed directly
    // after the tag; without it the text comes back unchanged.
    text.replace(QStringLiteral("<rs:data>\n"), QStringLiteral("<rs:data>\n") + body);
    return text.toUtf8();
}

namespace
{

QString xmlText(QString v)
{
    return v.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"));
}

// A shipped record file with rows added.
QByteArray shippedWith(const TestEnvironment& env, const char* file, const QString& rows)
{
    QString text = QString::fromUtf8(env.read(QString::fromLatin1(file)));
    text.replace(QStringLiteral("<rs:data>\n"), QStringLiteral("<rs:data>\n") + rows);
    return text.toUtf8();
}

} // namespace

// Location, floor and room all get ID 1 and refer to each other by it, and LastLocation names the
// same ID. Call it once, before start(): the IDs are fixed, so another home would need other
// numbers.
void MainWindowFixture::writeHome(const QString& home, const QString& room)
{
    m_env->write(QStringLiteral("Locations.xml"),
                 shippedWith(*m_env, "Locations.xml",
                             QStringLiteral("  <z:row LOCATIONID=\"1\" DESCRIPTION=\"%1\" "
                                            "PLANLENGTH=\"600\" PLANWIDTH=\"600\" "
                                            "NORTHOFFSET=\"0\" LABLEX=\"0\" LABLEY=\"0\"/>\n")
                                 .arg(xmlText(home))));
    m_env->write(QStringLiteral("Floors.xml"),
                 shippedWith(*m_env, "Floors.xml",
                             QStringLiteral("  <z:row FLOORID=\"1\" LOCATIONID=\"1\" "
                                            "DESCRIPTION=\"First Floor\"/>\n")));
    m_env->write(QStringLiteral("Rooms.xml"),
                 shippedWith(*m_env, "Rooms.xml",
                             QStringLiteral("  <z:row ROOMID=\"1\" LOCATIONID=\"1\" FLOORID=\"1\" "
                                            "ROOMTYPEID=\"2\" FLOORTYPEID=\"1\" DESCRIPTION=\"%1\" "
                                            "TOP=\"10\" LEFT=\"10\" LENGTH=\"100\" WIDTH=\"100\" "
                                            "RELATIVEDIRECTION=\"3\" HASENTRANCE=\"False\" "
                                            "HASEXPOSEDBEAMS=\"False\" HASLOWCEILING=\"False\"/>\n")
                                 .arg(xmlText(room))));
    setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
}

MainWindowFixture::MainWindowFixture(bool copyData)
    : m_env(std::make_unique<TestEnvironment>(copyData)), m_boxes(std::make_unique<ScriptedBoxes>())
{
}

// The window goes first, while the records, the scripted boxes and the environment still exist for
// whatever its destructor does. If start() was never called, deleting the null pointer does
// nothing.
MainWindowFixture::~MainWindowFixture()
{
    delete frmView::Current();
    ReleaseCurrentRecords();
    m_boxes.reset();
    m_env.reset();
}

void MainWindowFixture::setSetting(const QString& name, const QString& value)
{
    platform::SettingsStore::instance().setValue(quint32(HKEY_CURRENT_USER), StartUpKey(), name,
                                                 value);
}

// A value stored as an empty string and a missing one can look alike here; hasSetting() tells them
// apart, since it asks whether there is a value at all.
QString MainWindowFixture::setting(const QString& name) const
{
    auto& store = platform::SettingsStore::instance();
    store.reload();
    const auto v = store.value(quint32(HKEY_CURRENT_USER), StartUpKey(), name);
    return v ? *v : QString();
}

bool MainWindowFixture::hasSetting(const QString& name) const
{
    auto& store = platform::SettingsStore::instance();
    store.reload();
    return store.value(quint32(HKEY_CURRENT_USER), StartUpKey(), name).has_value();
}

frmView* MainWindowFixture::start()
{
    Main();
    return frmView::Current();
}

frmView* MainWindowFixture::view() const
{
    return frmView::Current();
}

QAction* MainWindowFixture::action(const QString& name) const
{
    return view() ? view()->findChild<QAction*>(name) : nullptr;
}

void MainWindowFixture::trigger(const QString& name) const
{
    QAction* a = action(name);
    if (!a) {
        // qFail() records the failure and returns, so the explicit return is what keeps the null
        // pointer from being used.
        QTest::qFail(qPrintable(QStringLiteral("no action ") + name), __FILE__, __LINE__);
        return;
    }
    if (a->isEnabled())
        a->trigger();
}

void MainWindowFixture::click(const QString& buttonName) const
{
    auto* b = find<QAbstractButton>(buttonName);
    if (!b) {
        QTest::qFail(qPrintable(QStringLiteral("no button ") + buttonName), __FILE__, __LINE__);
        return;
    }
    // isHidden() looks at the button's own state, so a button in a window not yet shown can still
    // be clicked. A disabled or hidden button is skipped without a failure.
    if (b->isEnabled() && !b->isHidden())
        b->click();
}

void MainWindowFixture::type(const QString& lineEditName, const QString& text) const
{
    auto* e = find<QLineEdit>(lineEditName);
    if (!e) {
        QTest::qFail(qPrintable(QStringLiteral("no box ") + lineEditName), __FILE__, __LINE__);
        return;
    }
    // Unlike setText(), these editing calls also send textEdited. Typing "Al" over "Bob" gives two
    // changes, first to an empty text and then to "Al"; an empty box gives one.
    e->selectAll();
    e->del();
    e->insert(text);
}

void MainWindowFixture::typeInPicker(const QString& text) const
{
    auto* c = find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
    QLineEdit* e = c->lineEdit();
    e->selectAll();
    e->del();
    e->insert(text);
}

void MainWindowFixture::pick(int index) const
{
    auto* c = find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
    // What the list does for a user's pick.
    c->setCurrentIndex(index);
    // setCurrentIndex() does not send activated(), which Qt keeps for user action. It is sent
    // second, so its handlers already see the new index, and also when the index was current
    // before.
    emit c->activated(index);
}

void MainWindowFixture::choose(const QString& radioName) const
{
    // click() sends clicked(), which setChecked() would not.
    find<QRadioButton>(radioName)->click();
}

QString MainWindowFixture::text(const QString& name) const
{
    // Looking for a plain QObject lets one name stand for a widget or an action. A null result
    // fails each cast below and ends at the failure.
    QObject* o = find<QObject>(name);
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* p = qobject_cast<ElasticPanel*>(o))
        return p->caption();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return {};
}

QString MainWindowFixture::status(const QString& key) const
{
    auto* bar = find<StatusInfo>(QStringLiteral("sbInfo"));
    // A missing status bar gives the same empty text as an empty panel, without a failure.
    return bar ? bar->panelText(key) : QString();
}

bool MainWindowFixture::enabled(const QString& name) const
{
    QObject* o = find<QObject>(name);
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->isEnabled();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return false;
}

// A name that is not found counts as not shown and does not fail the test.
bool MainWindowFixture::shown(const QString& name) const
{
    auto* w = find<QWidget>(name);
    return w && !w->isHidden();
}

QStringList MainWindowFixture::pickerEntries() const
{
    QStringList out;
    auto* c = find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i) + QLatin1Char('=') + QString::number(c->itemDataAt(i));
    return out;
}

QStringList MainWindowFixture::storedProfiles() const
{
    QStringList out;
    pugi::xml_document doc;
    const QByteArray bytes = m_env->read(QStringLiteral("Profiles.xml"));
    // The marker keeps a file that cannot be parsed distinct from a file without rows, which gives
    // an empty list.
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return {QStringLiteral("<unreadable>")};
    // Matching on the local name finds the rows whatever their namespace prefix is.
    for (const auto& x : doc.select_nodes("//*[local-name()='row']")) {
        const pugi::xml_node n = x.node();
        QStringList f;
        for (const char* a :
             {"PROFILEID", "PROFILENAME", "BIRTHDATE", "ADJBIRTHYEAR", "GENDER", "KUANUMBER"})
            f << QString::fromUtf8(n.attribute(a).value());
        out << f.join(QLatin1Char('|'));
    }
    return out;
}
