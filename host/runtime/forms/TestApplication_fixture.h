#pragma once
// Widget tests need one QApplication for the whole test program; gtest_main
// makes none. Call TestApplication() at the start of a widget test (or in a
// fixture's SetUp); it creates the application once, offscreen under ctest.

class QApplication;

QApplication* TestApplication();
