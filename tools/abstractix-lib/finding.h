// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

/// One thing that `check` (or a refused encode) reports about a line of a file.
struct Finding
{
    QString file;
    int line = 0;
    QString message;
    bool warning = false; ///< worth a look, but the file works as it stands

    bool operator==(const Finding &) const = default;
};

using Findings = std::vector<Finding>;

/// "file:line: message", with "warning: " before the message of a warning.
QString formatFinding(const Finding &finding);

/// Whether any finding is an error rather than a warning.
bool hasErrors(const Findings &findings);

/// Orders findings by file and line, keeping the order of those on one line.
void sortFindings(Findings &findings);
