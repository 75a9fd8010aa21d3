// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

#include "app/mainform.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"

void createWindows()
{
    MainForm = new TMainForm;
    AboutBox = new TAboutBox;
}

void destroyWindows()
{
    delete Insertion;
    Insertion = nullptr;
    delete Readme;
    Readme = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Generator;
    Generator = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
