/*
 * Searches a fixed table of businesses by name and answers the matches in table order. The query
 * and each name go through the same searchFolded, the query is split at spaces, and a business is
 * kept when its name contains all the words. Nothing is stored between calls.
 */
#include "backend/geocoding/business_search.h"

#include "backend/geocoding/geocoding.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"

#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct KnownBusiness {
    const char *placeId;
    const char *name;
    const char *address;
    // This and the count are optional independently of each other: an entry may have a rating and
    // no count.
    std::optional<double> rating;
    std::optional<int> ratings;
};

const KnownBusiness kBusinesses[] {
    { "ChIJ-oak-cabinets-austin", "Oak Cabinets & Millwork", "12 Oak Avenue, Austin, TX 78701, USA",
        4.8, 125 },
    { "ChIJ-oakwood-kitchen-sf", "Oakwood Kitchen Studio",
        "1 Market Street, San Francisco, CA 94105, USA", 4.2, 310 },
    { "ChIJ-congress-cabinetry", "Congress Avenue Cabinetry",
        "1100 Congress Avenue, Austin, TX 78701, USA", std::nullopt, std::nullopt },
    { "ChIJ-ames-custom-kitchens", "Ames Custom Kitchens", "120 Main Street, Ames, IA 50010, USA",
        5.0, 9 },
    { "ChIJ-broadway-woodworks", "Broadway Woodworks", "1585 Broadway, New York, NY 10036, USA",
        3.9, 1024 },
    { "ChIJ-marcenaria-sao-jose", "Marcenaria São José",
        "Rua Augusta, 1500 - São Paulo - SP, 01304-001, Brasil", 4.6, 57 },
    { "ChIJ-cozinhas-paulista", "Cozinhas Planejadas Paulista",
        "Avenida Paulista, 1578 - São Paulo - SP, 01310-200, Brasil", 4.0, std::nullopt },
    { "ChIJ-moveis-atlantica", "Móveis Atlântica Marcenaria",
        "Avenida Atlântica, 1702 - Rio de Janeiro - RJ, 22021-001, Brasil", 4.4, 88 },
};

// Words match as parts of the name, in any order: "kitchen oak" finds "Oakwood Kitchen Studio".
// The address is not searched, so a city helps only if the name holds it.
bool nameHoldsEveryWord(const KnownBusiness &business, const QStringList &words)
{
    const QString name = searchFolded(QString::fromUtf8(business.name));
    return std::all_of(
        words.begin(), words.end(), [&](const QString &word) { return name.contains(word); });
}

Json candidateOf(const KnownBusiness &business)
{
    Json candidate { { "place_id", business.placeId }, { "name", business.name },
        { "formatted_address", business.address } };
    // Without a value the key is left out rather than sent as null.
    if (business.rating)
        candidate["rating"] = *business.rating;
    if (business.ratings)
        candidate["user_ratings_total"] = *business.ratings;
    candidate["business_status"] = "OPERATIONAL";
    return candidate;
}

} // namespace

Response businessSearch(const Request &request)
{
    const QStringList words
        = searchFolded(request.queryValue(u"name"_s)).split(u' ', Qt::SkipEmptyParts);
    // This check must come before the search, because all_of is true for an empty list and a blank
    // name would otherwise match the whole table.
    if (words.isEmpty())
        throw refusal("name", "A business name to search for is needed.");
    Json candidates = Json::array();
    for (const KnownBusiness &business : kBusinesses) {
        if (nameHoldsEveryWord(business, words))
            candidates.push_back(candidateOf(business));
    }
    return Response::ok(Json { { "candidates", std::move(candidates) } });
}

} // namespace backend
