// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <cstdio>

int main(int argc, char **argv)
{
    Application app(argc, argv);
    std::fputs("Abstractix: the main window is not built yet.\n", stderr);
    return 0;
}
