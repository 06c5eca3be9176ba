#include <QApplication>
#include <gtest/gtest.h>

// Test programs run with a QApplication so that window and component tests
// can create widgets; ctest selects the offscreen platform.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
