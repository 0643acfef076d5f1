#include "desktop/mainwindow/DesktopStart.h"
#include "platform/file/FileSizeLimit.h"

int main(int argc, char** argv)
{
    platform::letWritesFailAtFileSizeLimit();
    return desktop::runDesktop(argc, argv);
}
