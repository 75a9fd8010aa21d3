// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

/// Shows `form` without making it modal; a form on the screen only comes to the front.
void showForm(QWidget *form);
