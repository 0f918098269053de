/*
 * Checks how a client's place is written, as address lines for reading and as a map search link
 * built from coordinates. Absent parts leave no blank line, and coordinates keep their exact value
 * in as few digits as possible.
 */
#include "presentation/common/clients/client_place.h"

#include "data/models/clients/client.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(ClientAddressLines, PresentPartsInOrder)
{
    Client client;
    client.address = u"1 Main St"_s;
    client.city = u"Austin"_s;
    client.zipCode = u"78701"_s;
    EXPECT_EQ(
        clientAddressLines(client), (QStringList { u"1 Main St"_s, u"Austin"_s, u"78701"_s }));
    // A state joins the city on one line, "Austin, TX", while the zip code keeps its own. The
    // fields are set out of display order on purpose: the second address line still lands directly
    // after the first.
    client.state = u"TX"_s;
    client.addressLine2 = u"Suite 2"_s;
    client.country = u"US"_s;
    EXPECT_EQ(clientAddressLines(client),
        (QStringList { u"1 Main St"_s, u"Suite 2"_s, u"Austin, TX"_s, u"78701"_s, u"US"_s }));
}

TEST(ClientMapSearchLink, WritesTheShortestExactCoordinates)
{
    // Whole numbers keep one decimal, so 40 is written "40.0", and -23.5505199 keeps its seven
    // decimals unrounded.
    const std::vector<std::tuple<double, double, const char *>> cases {
        { 40.7128, -74.006, "40.7128,-74.006" }, { 40, -74, "40.0,-74.0" },
        { -23.5505199, -46.6333094, "-23.5505199,-46.6333094" }, { 0, 0.5, "0.0,0.5" }
    };
    for (const auto &[latitude, longitude, query] : cases) {
        const QUrl link = clientMapSearchLink(latitude, longitude);
        EXPECT_EQ(link.host(), u"www.google.com"_s);
        EXPECT_EQ(link.path(), u"/maps/search/"_s);
        EXPECT_EQ(link.query(), u"api=1&query="_s + QString::fromUtf8(query));
    }
}

} // namespace
