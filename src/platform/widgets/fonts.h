// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

/// Maps the faces that the windows name ("宋体", "MS Sans Serif", "Arial", "Times New
/// Roman") to installed faces with the same metrics where there are such.
void installFontSubstitutions();

/// The installed faces that stand in for `families`, in order: a family with
/// substitutions gives those, any other stays as it is.
QStringList installedFaces(const QStringList &families);

/// Names the installed faces in every font that `form` and its controls other than rich
/// text editors set themselves.
/// Qt looks a face that is not installed up through fontconfig's whole fallback list,
/// once per face and script, before it finds the installed one: each search is a fiftieth
/// of start-up.
void useInstalledFaces(QWidget *form);
