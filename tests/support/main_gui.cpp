#include "platform/application.h"
#include "platform/modules.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Application app(argc, argv);
    modules::setFolder(QStringLiteral(KELVANA_MODULES_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
