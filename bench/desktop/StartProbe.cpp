// taviro_start_probe: the desktop program as it starts for a user, ended as soon as its main
// window is shown and the message loop has taken it in; it then writes "shown" to its output.
// bench/desktop/desktop-start.py times it from before the process is created to that line:
// loading the program and its libraries, the application object, the settings and the window.
#include "desktop/mainwindow/DesktopStart.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    return desktop::runDesktop(argc, argv, [](QWidget&) {
        std::puts("shown");
        std::fflush(stdout);
        QApplication::quit();
    });
}
