#pragma once
// What the Nine Ki tests share: a current person of any KUA number, and the sectors of the
// entries of a result list.

#include "../profile/reports/ReportFixture.h"
#include "foundation/ModuleState.h"
#include "foundation/modRooms.h"
#include "nine_ki/cNineKi.h"
#include "profile/cProfile.h"

#include <memory>

// The current person for the duration of a test, with the KUA number K: the direction whose KUA
// is K and its element. A K outside 1 to 9 finds no direction and keeps those of K 1.
class NineKiPerson
{
public:
    explicit NineKiPerson(qint32 K)
    {
        m_profile = std::make_unique<cProfile>();
        setKua(1);
        setKua(K);
        CurrentProfile = m_profile.get();
    }
    ~NineKiPerson() { CurrentProfile = nullptr; }
    void setKua(qint32 K)
    {
        m_profile->KUANUMBER = K;
        if (m_profile->oDirection->GetDirection(K))
            m_profile->oElement->GetElement(m_profile->oDirection->ElementID);
    }
    cProfile& profile() { return *m_profile; }

private:
    std::unique_ptr<cProfile> m_profile;
};

// "name|text" of each entry, or an empty list for a list never filled.
inline QStringList entriesOf(const std::optional<NineKiList>& list)
{
    QStringList out;
    if (list)
        for (const NineKiEntry& e : *list)
            out.append(e.name + u'|' + e.text);
    return out;
}

inline QStringList namesOf(const std::optional<NineKiList>& list)
{
    QStringList out;
    if (list)
        for (const NineKiEntry& e : *list)
            out.append(e.name);
    return out;
}

inline QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}
