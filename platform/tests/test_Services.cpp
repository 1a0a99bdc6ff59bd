// The installed set of services and the Timer control.
#include <gtest/gtest.h>

#include "platform/Services.h"

TEST(Services, InstallReturnsThePreviousSet) {
    plat::Services empty;
    plat::Services previous = plat::Install(empty);
    EXPECT_EQ(plat::Current().clock, nullptr);
    plat::Install(previous);
}
