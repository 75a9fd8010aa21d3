// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Creates the two windows that start-up shows, hidden: MainForm, then AboutBox, the
/// opening screen. The other three are created on their first use: the wizard
/// (Generator) and the readme viewer (Readme) by the main window's commands, the
/// insertion editor (Insertion) by the wizard's Insert; until then their pointers are null.
void createWindows();

/// Destroys whichever of the five windows exist and clears all five pointers.
void destroyWindows();
