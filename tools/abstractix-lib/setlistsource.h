// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"

#include <QString>

#include <string>
#include <string_view>

/// Builds list.lst from a UTF-8 source of line pairs: a set's folder name (plain printable
/// ASCII, used in paths as it stands) and its display name (converted to GBK). Every line
/// is written with CR LF. Reported: a folder name that is empty or not plain ASCII, a
/// display name that GBK cannot hold, a folder name without its display name line, and
/// more sets than the program reads (256).
std::string setListFromSource(const QString &file, std::string_view utf8, Findings &findings);
