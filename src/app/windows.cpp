// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

#include "app/mainform.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"

#include <QComboBox>

void createWindows()
{
    MainForm = new TMainForm;
    Generator = new TGenerator;
    AboutBox = new TAboutBox;
    Readme = new TReadme;
    Insertion = new TInsertion;
    // Closing the main window ends the program, whatever else is on the screen.
    Generator->setAttribute(Qt::WA_QuitOnClose, false);
    Insertion->setAttribute(Qt::WA_QuitOnClose, false);
    Generator->setMainWindowControls(MainForm->editor(), MainForm->primaryList(), MainForm->secondaryList());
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
