#include "presentation/features/reviews/settings/place_search_holder.h"

#include "data/datasources/geocoding/geocoding_datasource.h"
#include "data/datasources/geocoding/geocoding_datasource_provider.h"

PlaceSearch::PlaceSearch(std::shared_ptr<GeocodingDataSource> geocoding)
    : _geocoding(std::move(geocoding))
{ }

QCoro::Task<QList<BusinessCandidate>> PlaceSearch::search(QString name)
{
    const std::shared_ptr<GeocodingDataSource> geocoding = _geocoding;
    auto asking = geocoding->searchBusiness(std::move(name));
    co_return co_await std::move(asking);
}

// Kept: no reads(...). The build only puts the search over its source and reads nothing, so no
// change notice has anything to rebuild; every search asks the backend anew.
const state::Provider<std::shared_ptr<PlaceSearch>> placeSearchProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<PlaceSearch>(ref.watch(geocodingDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
