// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainform.h"
#include "app/windows.h"
#include "platform/application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    createWindows();
    // Its show handler returns once the opening About box has been dismissed.
    MainForm->showMaximized();
    const int result = Application::exec();
    destroyWindows();
    return result;
}
