// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

/// The elided form of the French word `fixed` ("de", "que", "le", "la", "ne", "se",
/// "je", "me", "te", "lorsque", "puisque", "jusque"; "si" before "il" and "ils") when
/// `next`, the text that follows it, begins with a word that takes elision: "d’" for
/// "de" before "expliquer". Empty when the word keeps its full form: before a consonant,
/// an aspirated h, a capitalised h-word, "onze", "oui", "yaourt" and their kin, a single
/// letter or a digit. "à" takes "qu’" and "jusqu’", "y" takes "n’", "s’", "j’",
/// "m’", "t’", and "a" (of avoir) takes "n’", although they are single letters.
QString elidedBefore(QStringView fixed, QStringView next);
