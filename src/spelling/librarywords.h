// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

struct aTemplate;

/// Every word of a question library's questions, samples and patterns, decoded from the
/// code page of its language: words the library itself uses never count as mistakes.
QStringList libraryWords(const aTemplate &library, int language);
