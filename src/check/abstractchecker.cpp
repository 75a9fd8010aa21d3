// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/abstractchecker.h"

#include "check/answercheck.h"
#include "check/tidy.h"

const CheckReport &AbstractChecker::check(const QList<AbstractLine> &lines, int rewrites, const WorkingState &s)
{
    if (rewrites != m_rewrites) {
        m_answers = rewrites > 0 ? answerFindings(s) : QList<CheckFinding>{};
        m_rewrites = rewrites;
    }
    m_report = checkAbstract(lines, targetsOf(s.templatePath));
    m_report.findings += m_answers;
    orderByLanguage(m_report.findings, m_report.lengths);
    return m_report;
}

QList<TextChange> AbstractChecker::fixes() const
{
    return tidyChanges(m_report.findings);
}

const Targets &AbstractChecker::targetsOf(const std::string &templatePath)
{
    // Read on the first check, then again only when another template set is chosen.
    if (m_targetsPath != templatePath) {
        m_targetsPath = templatePath;
        const TargetsReading reading = readTargetsOfSet(QString::fromLocal8Bit(templatePath));
        m_targets = reading.targets;
        m_targetsNotes.clear();
        for (const TargetsError &error : reading.errors)
            m_targetsNotes += targetsErrorText(error);
    }
    return m_targets;
}
