// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Creates the program's five windows, all hidden, in their start-up order (MainForm,
/// Generator, AboutBox, Readme, Insertion), and gives the wizard the main window's
/// editor and language lists.
void createWindows();

/// Destroys the five windows and clears their pointers.
void destroyWindows();
