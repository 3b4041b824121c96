#include <QApplication>
#include <gtest/gtest.h>

// The application object is made only after GoogleTest has read its flags, and not at all when
// the build merely lists the tests: listing runs without the offscreen platform.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
