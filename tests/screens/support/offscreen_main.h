// The main() of every window test: an offscreen screen of 1920 x 1080 at 96 dots per inch,
// the application, then the test object's cases.
#pragma once

#include <QApplication>
#include <QTest>

namespace zorvanka::testing {
// Points QT_QPA_PLATFORM at an offscreen screen of that size (before the QApplication exists).
void use_offscreen_screen(int width, int height);
// Removes the screen's file once the application has read it.
void forget_offscreen_screen();
}  // namespace zorvanka::testing

#define ZORVANKA_SCREENS_TEST_MAIN(TestObject)                    \
    int main(int argc, char** argv) {                             \
        zorvanka::testing::use_offscreen_screen(1920, 1080);      \
        QApplication application(argc, argv);                     \
        zorvanka::testing::forget_offscreen_screen();             \
        TestObject test;                                          \
        return QTest::qExec(&test, argc, argv);                   \
    }
