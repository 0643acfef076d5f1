#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need one application object for the whole run. CTest sets the
// offscreen platform; the test list is also read without it, so it is the
// default here too: no test needs a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
