/*
 * Answers boxes from one list while logging them in another. The three overrides build a record
 * and pass it to next(), which logs it, checks the head of the queue and fails the test on a
 * mismatch; the override then returns its own fallback. Each instance remembers the handler it
 * replaced, so nested ones must be destroyed in reverse order of creation.
 */
#include "ScriptedBoxes.h"

#include <QTest>

ScriptedBoxes::ScriptedBoxes() : m_previous(platform::boxHandler())
{
    platform::setBoxHandler(this);
}

ScriptedBoxes::~ScriptedBoxes()
{
    // Restored before the early return below, so the handler is put back even when the test has
    // failed.
    platform::setBoxHandler(m_previous);
    // A failure already reported says more than the answers it left behind.
    if (m_answers.isEmpty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    const QByteArray what =
        QByteArray::number(m_answers.size()) + " queued box answer(s) never used";
    QTest::qFail(what.constData(), __FILE__, __LINE__);
}

void ScriptedBoxes::answer(int result)
{
    m_answers.append({ShownBox::Message, result, {}});
}
void ScriptedBoxes::answerInput(const QString& text)
{
    m_answers.append({ShownBox::Input, 0, text});
}
void ScriptedBoxes::answerPrint(bool confirmed)
{
    m_answers.append({ShownBox::Print, confirmed ? 1 : 0, {}});
}

QList<ShownBox> ScriptedBoxes::take()
{
    QList<ShownBox> out = m_shown;
    m_shown.clear();
    return out;
}

bool ScriptedBoxes::next(ShownBox::Kind kind, Answer& out, const ShownBox& box)
{
    m_shown.append(box);
    // Only the head is compared: with an input answer first, a message box fails and that answer
    // stays queued for a later box.
    if (m_answers.isEmpty() || m_answers.first().kind != kind) {
        const QByteArray what =
            "unexpected box: \"" + box.title.toUtf8() + "\": " + box.text.toUtf8();
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        return false;
    }
    out = m_answers.takeFirst();
    return true;
}

int ScriptedBoxes::messageBox(const QString& text, int style, const QString& title)
{
    Answer a;
    // The mask drops the higher style bits, so a Yes/No box carrying extra flags still gets No.
    if (!next(ShownBox::Message, a, {ShownBox::Message, title, text, style, {}}))
        return (style & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
    return a.result;
}

QString ScriptedBoxes::inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    Answer a;
    if (!next(ShownBox::Input, a, {ShownBox::Input, title, prompt, 0, defaultText}))
        return QString();
    return a.text;
}

bool ScriptedBoxes::printDialog(QPrinter*, QWidget*)
{
    Answer a;
    if (!next(ShownBox::Print, a, {ShownBox::Print, {}, {}, 0, {}}))
        return false;
    return a.result != 0;
}
