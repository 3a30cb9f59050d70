// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <gtest/gtest.h>

// Keeps one Application alive around the tests that GoogleTest then runs.
int main(int argc, char** argv) {
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
