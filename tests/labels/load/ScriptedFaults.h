#pragma once

#include "labels/load/TemplateFaultHandler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

namespace zimbrel::test {

// Answers the faults of a load from a script, in order, and keeps what it
// was asked and whether the hourglass was showing when it was asked.
class ScriptedFaults : public TemplateFaultHandler {
public:
    explicit ScriptedFaults(QList<Answer> answers = {})
        : m_answers(std::move(answers)) {}

    Answer askAboutFault(const QString& fault) override {
        asked.append(fault);
        if (QGuiApplication::overrideCursor())
            askedUnderOverrideCursor = true;
        return m_answers.isEmpty() ? Answer::Cancel : m_answers.takeFirst();
    }

    QStringList asked;
    bool askedUnderOverrideCursor = false;

private:
    QList<Answer> m_answers;
};

} // namespace zimbrel::test
