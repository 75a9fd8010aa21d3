// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class RichLineEditor;
class TGenerator;

/// Shows what a finding about the answers of `question` in `language` is about: the
/// question in `wizard` when it is on the screen, else the question's sentence of that
/// language selected in `editor`, where the abstract still holds it as the wizard wrote it.
void showQuestionOf(TGenerator *wizard, RichLineEditor &editor, int question, int language);
