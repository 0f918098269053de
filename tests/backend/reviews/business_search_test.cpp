// The review settings' search for the shop's own business, through the application's data source
// against the stand-in's built-in listing.

#include "live_client.h"

#include "data/datasources/geocoding/geocoding_datasource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace businesssearchtest {

// One search and its expected result. The name becomes part of the test's name, so it has to be
// letters, digits or underscores.
struct Search {
    const char *name;
    QString typed;
    QStringList found; // the names of the candidates, in their order
};

// Serves both the table of searches and the plain tests further down. Only the TEST_P body may
// call GetParam, which has no value in a TEST_F.
class BusinessSearch : public backendtest::LiveClientTest,
                       public testing::WithParamInterface<Search> { };

TEST_P(BusinessSearch, FindsTheBusinessesHoldingEveryWord)
{
    GeocodingDataSource geocoding(apiClient());
    QStringList names;
    // A candidate without a name is kept as an empty string, so it makes the comparison fail
    // instead of slipping by.
    for (const BusinessCandidate &candidate : awaitTask(geocoding.searchBusiness(GetParam().typed)))
        names.append(candidate.name.value_or(QString()));
    EXPECT_EQ(names, GetParam().found);
}

// "oak" also finds Oakwood, so a word may match just part of a name. "OAK cabinets" drops Oakwood
// again, since each typed word has to be found.
INSTANTIATE_TEST_SUITE_P(Names, BusinessSearch,
    testing::Values(Search { "TwoOfOneWord", u"oak"_s,
                        { u"Oak Cabinets & Millwork"_s, u"Oakwood Kitchen Studio"_s } },
        Search { "EveryWordAnyCase", u"OAK cabinets"_s, { u"Oak Cabinets & Millwork"_s } },
        Search { "AccentsIgnored", u"marcenaria sao jose"_s, { u"Marcenaria São José"_s } },
        Search { "AccentsTyped", u"Móveis"_s, { u"Móveis Atlântica Marcenaria"_s } },
        Search { "NoneMatches", u"Granite Palace"_s, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BusinessSearch, ACandidateCarriesItsPlaceAddressAndRatings)
{
    GeocodingDataSource geocoding(apiClient());
    const QList<BusinessCandidate> found
        = awaitTask(geocoding.searchBusiness(u"Marcenaria São José"_s));
    // Stops the test here if the list is empty, before the first element is read.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].placeId, u"ChIJ-marcenaria-sao-jose"_s);
    EXPECT_EQ(
        found[0].formattedAddress, u"Rua Augusta, 1500 - São Paulo - SP, 01304-001, Brasil"_s);
    EXPECT_EQ(found[0].rating, 4.6);
    EXPECT_EQ(found[0].userRatingsTotal, 57);

    const BusinessCandidate unrated
        = awaitTask(geocoding.searchBusiness(u"congress cabinetry"_s)).value(0);
    // A business without ratings must come back with none, not with a rating of 0.
    EXPECT_FALSE(unrated.rating.has_value());
    EXPECT_FALSE(unrated.userRatingsTotal.has_value());
}

TEST_F(BusinessSearch, AMissingNameIsRefused)
{
    // Once without the parameter and once with two encoded spaces: a blank name counts as missing.
    // The requests bypass the data source so that the status and the error's field can be read
    // directly.
    for (const QString &path :
        { u"/geocoding/business-search"_s, u"/geocoding/business-search?name=%20%20"_s }) {
        const backendtest::Reply refused = backend.get(path, ownerToken);
        EXPECT_EQ(refused.status, 422) << path.toStdString();
        EXPECT_TRUE(refused.json["errors"].contains("name"));
    }
}

} // namespace businesssearchtest
