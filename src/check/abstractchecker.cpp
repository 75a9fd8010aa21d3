// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/abstractchecker.h"

#include "check/abbreviations.h"
#include "check/answercheck.h"
#include "check/parallel.h"
#include "check/tidy.h"

#include <algorithm>

const CheckReport &AbstractChecker::check(const QList<AbstractLine> &lines, int rewrites, const WorkingState &s)
{
    readSetTargets(s.templatePath);
    if (rewrites != m_rewrites) {
        // Read again with each rewrite, so that an edited guideline file counts at once.
        QStringList guidelineNotes;
        m_guidelines = readGuidelinesOfSet(QString::fromLocal8Bit(s.templatePath), &guidelineNotes);
        m_targetsNotes = m_targetsErrors + guidelineNotes;
        m_answers = rewrites > 0 ? answerFindings(s) : QList<CheckFinding>{};
        if (rewrites > 0)
            for (const Guideline &guideline : m_guidelines)
                if (guideline.name == m_pickedGuideline || guidelineApplies(guideline, s))
                    m_answers += guidelineFindings(guideline, s);
        m_rewrites = rewrites;
    }
    m_lines = lines;
    m_report = checkAbstract(lines, m_profile);
    m_report.findings += m_answers;
    m_report.findings += checkParallel(lines, rewrites > 0 ? &s : nullptr);
    m_report.findings += checkAbbreviations(lines);
    m_report.findings += checkCitations(lines);
    if (m_grammar)
        m_report.findings += m_grammar->findings(lines);
    m_ignoredCount = 0;
    if (!m_ignored.isEmpty() || !m_ignoredKinds.isEmpty()) {
        const auto kept = std::remove_if(m_report.findings.begin(), m_report.findings.end(),
                                         [&](const CheckFinding &finding) { return isIgnored(finding); });
        m_ignoredCount = int(m_report.findings.end() - kept);
        m_report.findings.erase(kept, m_report.findings.end());
    }
    orderByLanguage(m_report.findings, m_report.lengths);
    return m_report;
}

void AbstractChecker::pickGuideline(const QString &name)
{
    if (name == m_pickedGuideline)
        return;
    m_pickedGuideline = name;
    m_rewrites = -1; // the findings from the answers are due again
}

void AbstractChecker::ignore(const CheckFinding &finding)
{
    m_ignored.insert(ignoreKey(finding));
}

void AbstractChecker::ignoreKind(int language, FindingKind kind)
{
    m_ignoredKinds.insert({language, int(kind)});
}

void AbstractChecker::clearIgnored()
{
    m_ignored.clear();
    m_ignoredKinds.clear();
}

bool AbstractChecker::isIgnored(const CheckFinding &finding) const
{
    return m_ignoredKinds.contains({finding.language, int(finding.kind)})
           || (!m_ignored.isEmpty() && m_ignored.contains(ignoreKey(finding)));
}

// A finding with the text around it: the same finding after an edit elsewhere, another one
// once the text there changes.
QString AbstractChecker::ignoreKey(const CheckFinding &finding) const
{
    constexpr int Around = 16;
    QString key = QStringLiteral("%1|%2|%3").arg(finding.language).arg(int(finding.kind)).arg(finding.message);
    if (!finding.hasPlace())
        return key;
    // The lines are in the order of the text: the last one that starts at or before the finding.
    const auto after
        = std::upper_bound(m_lines.cbegin(), m_lines.cend(), finding.position,
                           [](int position, const AbstractLine &line) { return position < line.position; });
    if (after == m_lines.cbegin())
        return key;
    const AbstractLine &line = *(after - 1);
    const qsizetype at = finding.position - line.position;
    const qsizetype from = std::max<qsizetype>(0, at - Around);
    return key + u'|' + line.text.mid(from, at - from + finding.length + Around);
}

QList<TextChange> AbstractChecker::fixes() const
{
    return tidyChanges(m_report.findings);
}

void AbstractChecker::readSetTargets(const std::string &templatePath)
{
    // Read on the first check, then again only when another template set is chosen.
    if (m_targetsPath == templatePath)
        return;
    m_targetsPath = templatePath;
    const ProfilesReading reading = readSetProfile(QString::fromLocal8Bit(templatePath));
    m_setProfile = reading.unnamed;
    m_targetsErrors.clear();
    for (const TargetsError &error : reading.errors)
        m_targetsErrors += targetsErrorText(error);
    m_targetsNotes = m_targetsErrors;
    m_rewrites = -1; // the set's guidelines are read again
    applyProfile();
}

void AbstractChecker::chooseProfile(const JournalProfile &journal)
{
    m_journal = journal;
    applyProfile();
}

void AbstractChecker::chooseSetTargets()
{
    m_journal.reset();
    applyProfile();
}

void AbstractChecker::applyProfile()
{
    m_profile = m_journal ? appliedOver(*m_journal, m_setProfile) : m_setProfile;
}
