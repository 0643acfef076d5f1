#include "desktop/mainwindow/DesktopStart.h"
#include "platform/file/FileSizeLimit.h"
#include "platform/file/RemovedOnSignal.h"

int main(int argc, char** argv)
{
    platform::letWritesFailAtFileSizeLimit();
    // A desktop ended by a signal (logged out, its terminal closed) while it saves or prints
    // leaves no temporary file or lock file behind.
    platform::removeFilesOnTermination();
    return desktop::runDesktop(argc, argv);
}
