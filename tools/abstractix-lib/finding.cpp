// SPDX-License-Identifier: GPL-3.0-or-later
#include "finding.h"

#include <algorithm>

QString formatFinding(const Finding &finding)
{
    // One pass, so that a '%' in a file name or message stays as it is.
    return QStringLiteral("%1:%2: %3%4")
        .arg(finding.file, QString::number(finding.line), finding.warning ? QStringLiteral("warning: ") : QString(),
             finding.message);
}

bool hasErrors(const Findings &findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const Finding &f) { return !f.warning; });
}

void sortFindings(Findings &findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
}
