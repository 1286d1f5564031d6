/*
 * Checks that SiteTag puts the fixed version prefix before the site's LustNumber, leaving ", " at
 * the end when the number is empty.
 */
#include "model/sitetag.h"

#include "model/sitedata.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(SiteTag, JoinsVersionAndLustNumber)
{
    SiteData site;
    EXPECT_EQ(SiteTag(site), QStringLiteral("SVA,V-1.20, "));
    site.SiteInfo.LustNumber = QStringLiteral("7LTHX 123");
    EXPECT_EQ(SiteTag(site), QStringLiteral("SVA,V-1.20, 7LTHX 123"));
}

}  // namespace
}  // namespace strativa
