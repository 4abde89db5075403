#pragma once
// A box handler for tests: records every message box, input box and print dialog shown, and
// answers from a queue. A box with no queued answer fails the running test (it never blocks) and
// is answered with OK / No / "" / not confirmed; answers still queued when the handler goes (a
// box the test expected never came) fail the running test too.

#include "platform/MessageBoxes.h"

#include <QList>
#include <QString>

struct ShownBox {
    enum Kind { Message, Input, Print } kind = Message;
    QString title;
    QString text; // message text or input prompt
    int style = 0;
    QString defaultText;
};

class ScriptedBoxes final : public platform::BoxHandler
{
public:
    // Installs itself as the handler; the destructor restores the previous one and fails the
    // running test when queued answers were not used.
    ScriptedBoxes();
    ~ScriptedBoxes() override;

    // Queues answers, taken in order by whatever box comes next.
    void answer(int result);               // a message box answer (vbYes, vbNo, vbOK)
    void answerInput(const QString& text); // an input box answer ("" = Cancel)
    void answerPrint(bool confirmed);

    const QList<ShownBox>& shown() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    const ShownBox& last() const { return m_shown.last(); }
    // The boxes shown so far, then forgets them.
    QList<ShownBox> take();
    void clear() { m_shown.clear(); }
    // True when every queued answer was used.
    bool allAnswered() const { return m_answers.isEmpty(); }
    // Drops the answers not used so far (for a step that may or may not ask).
    void discardAnswers() { m_answers.clear(); }

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    bool printDialog(QPrinter* printer, QWidget* parent) override;

private:
    struct Answer {
        ShownBox::Kind kind;
        int result;
        QString text;
    };
    bool next(ShownBox::Kind kind, Answer& out, const ShownBox& box);
    QList<Answer> m_answers;
    QList<ShownBox> m_shown;
    platform::BoxHandler* m_previous;
};
