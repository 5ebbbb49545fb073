// The Qt backend installed for one test, around one form of the test's own kind.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "forms/toolkit.h"
#include "qt/form_window.h"
#include "qt/qt_toolkit.h"

template <class FormType>
class ShownFormTest : public ::testing::Test {
protected:
    void SetUp() override { SetToolkit(&toolkit); }
    void TearDown() override {
        form.Unload();
        toolkit.Shutdown();
        SetToolkit(nullptr);
    }
    // Shows the form and waits until its window is on the screen.
    FormWindow& ShownWindow() {
        form.Show();
        FormWindow* w = toolkit.WindowOf(form);
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return *w;
    }

    QtToolkit toolkit;
    FormType form;
};
