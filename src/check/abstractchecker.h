// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractcheck.h"
#include "check/frenchgrammar.h"
#include "check/guideline.h"
#include "data/state.h"

#include <QSet>

#include <optional>
#include <string>

/// The check of one abstract, kept from one change of its text to the next, as the check
/// panel and batch mode use it: the chosen set's targets, read again only when another
/// set is chosen; the findings from the answers, which belong to one rewrite of the
/// abstract by the wizard and hold until the next one; and the last report.
class AbstractChecker final
{
public:
    /// Checks `lines`, the abstract as it stands after the wizard has written it `rewrites`
    /// times (0: never), against the targets of the set that `s` has chosen. Findings from
    /// the answers of `s` are taken when `rewrites` differs from the last check's.
    const CheckReport &check(const QList<AbstractLine> &lines, int rewrites, const WorkingState &s = state);

    /// The last check; empty before the first.
    const CheckReport &report() const { return m_report; }

    /// The changes that tidy makes to the text of the last check (the fixes that are
    /// always right), from the last place in the text to the first.
    QList<TextChange> fixes() const;

    /// Checks against `journal` from the next check on, over the set's targets: what the
    /// journal leaves out of a language stays the set's.
    void chooseProfile(const JournalProfile &journal);
    /// Checks against the set's own targets again.
    void chooseSetTargets();
    /// The rules of the checks: the chosen journal's over the set's, or the set's alone.
    const JournalProfile &profile() const { return m_profile; }

    /// The lines of the set's targets and guideline files that could not be read, as the
    /// library tool words them ("targets.cfg:3: ..."); empty before the first check.
    const QStringList &targetsNotes() const { return m_targetsNotes; }

    /// Leaves `finding` of the last report out of the checks to come, until the text around
    /// it or its message changes. Takes effect on the next check.
    void ignore(const CheckFinding &finding);
    /// Leaves every finding of `kind` in `language` out of the checks to come.
    void ignoreKind(int language, FindingKind kind);
    /// Ignores nothing any more.
    void clearIgnored();
    /// How many findings the last check left out as ignored.
    int ignoredCount() const { return m_ignoredCount; }

    /// Adds, to the checks to come, what `grammar` has found in the French paragraphs (none:
    /// no French grammar, as in batch mode).
    void setGrammar(const FrenchGrammar *grammar) { m_grammar = grammar; }
    /// The abstract's lines as the last check read them.
    const QList<AbstractLine> &lines() const { return m_lines; }

    /// The reporting guidelines that the chosen set ships, as of the last check.
    const QList<Guideline> &guidelines() const { return m_guidelines; }
    /// Checks the answers against the set's guideline named `name` too, besides those that
    /// apply of themselves; an empty name picks none. Takes effect on the next check.
    void pickGuideline(const QString &name);
    const QString &pickedGuideline() const { return m_pickedGuideline; }

private:
    void readSetTargets(const std::string &templatePath);
    void applyProfile();
    QString ignoreKey(const CheckFinding &finding) const;
    bool isIgnored(const CheckFinding &finding) const;

    CheckReport m_report;
    QList<AbstractLine> m_lines; ///< the text of the last check
    QSet<QString> m_ignored;
    QSet<std::pair<int, int>> m_ignoredKinds; ///< language, kind
    int m_ignoredCount = 0;
    QList<CheckFinding> m_answers;
    int m_rewrites = -1;
    std::optional<std::string> m_targetsPath; ///< the set whose targets were read, none before the first
    JournalProfile m_setProfile;
    std::optional<JournalProfile> m_journal;
    JournalProfile m_profile; ///< the journal's over the set's
    QStringList m_targetsErrors;
    QStringList m_targetsNotes; ///< the targets' errors and the guidelines'
    QList<Guideline> m_guidelines;
    QString m_pickedGuideline;
    const FrenchGrammar *m_grammar = nullptr;
};
