// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

/// Whether the French word `word`, spelt as given, begins with "h" or a vowel and yet
/// takes no elision before it: an aspirated h ("hasard", "hausse"), "onze", "oui",
/// "yaourt" and their kin. The list is the one in frenchnoelision.cpp, with its source.
bool refusesElision(QStringView word);
