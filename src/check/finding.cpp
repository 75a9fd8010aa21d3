// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/finding.h"

QString kindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Length:
        return QStringLiteral("length");
    case FindingKind::Keywords:
        return QStringLiteral("keywords");
    case FindingKind::Blank:
        return QStringLiteral("blank");
    case FindingKind::Skipped:
        return QStringLiteral("skipped");
    case FindingKind::Spacing:
        return QStringLiteral("spacing");
    case FindingKind::Punctuation:
        return QStringLiteral("punctuation");
    case FindingKind::Elision:
        return QStringLiteral("elision");
    case FindingKind::Contraction:
        return QStringLiteral("contraction");
    case FindingKind::Article:
        return QStringLiteral("article");
    case FindingKind::Repeat:
        return QStringLiteral("repeat");
    case FindingKind::Preposition:
        return QStringLiteral("preposition");
    case FindingKind::Style:
        return QStringLiteral("style");
    case FindingKind::Grammar:
        return QStringLiteral("grammar");
    case FindingKind::Headings:
        return QStringLiteral("headings");
    case FindingKind::Parallel:
        return QStringLiteral("parallel");
    case FindingKind::Abbreviation:
        return QStringLiteral("abbreviation");
    case FindingKind::Citation:
        return QStringLiteral("citation");
    case FindingKind::Guideline:
        return QStringLiteral("guideline");
    }
    return {};
}
