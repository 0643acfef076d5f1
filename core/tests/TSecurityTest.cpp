#include "core/TSecurity.h"

#include <gtest/gtest.h>

namespace {

TEST(TSecurity, RightsFollowTheSignInState)
{
    core::TSecurity security("workstation");
    EXPECT_FALSE(security.CheckRight("/Dr/")) << "a new object grants nothing";
    EXPECT_EQ(security.GetCompName(), "workstation");

    security.Login("Anonymous");
    EXPECT_TRUE(security.CheckRight("/Dr/"));
    EXPECT_TRUE(security.CheckRight("")) << "the wildcard grants the empty code";
    EXPECT_FALSE(security.IsConnected());
    EXPECT_EQ(security.GetLoginName(), "Anonymous");
    EXPECT_EQ(security.GetInitials(), "");
    EXPECT_EQ(security.GetPassword(), "");

    security.Logout();
    EXPECT_FALSE(security.CheckRight("/Dr/"));
    EXPECT_FALSE(security.CheckRight(""));
    EXPECT_EQ(security.GetLoginName(), "");
}

TEST(TSecurity, AssureRightRaisesWithTheRefusedCode)
{
    core::TSecurity security("pc");
    security.Login("Anonymous");
    EXPECT_NO_THROW(security.AssureRight("/Dr/"));
    security.Logout();
    try {
        security.AssureRight("/Dr/");
        FAIL() << "a refused right must raise";
    } catch (const core::ESecurityException& e) {
        EXPECT_STREQ(e.what(), "Recht /Dr/ verweigert.");
        EXPECT_EQ(e.rightNotGranted, "/Dr/");
    }
    const core::ESecurityException plain("Kein Zugriff", false);
    EXPECT_STREQ(plain.what(), "Kein Zugriff");
    EXPECT_EQ(plain.rightNotGranted, "");
}

TEST(TSecurity, ServerLoginWithAPasswordItCannotCheckFails)
{
    core::TSecurity security("pc");
    security.Login("Anonymous");
    auto status = security.LoginToServer("admin", "secret", "server", "Taviro");
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().find("secret"), std::string::npos) << "the password is never shown";
    EXPECT_EQ(security.GetLoginName(), "Anonymous") << "a failed sign-in changes nothing";

    EXPECT_TRUE(security.LoginToServer("guest", "", "server", "Taviro"));
    EXPECT_EQ(security.GetLoginName(), "guest");
    EXPECT_TRUE(security.CheckRight("/Dr/"));
}

} // namespace
