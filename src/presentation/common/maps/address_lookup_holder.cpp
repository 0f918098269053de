#include "presentation/common/maps/address_lookup_holder.h"

#include "data/datasources/geocoding/geocoding_datasource.h"
#include "data/datasources/geocoding/geocoding_datasource_provider.h"

AddressLookup::AddressLookup(std::shared_ptr<GeocodingDataSource> geocoding)
    : _geocoding(std::move(geocoding))
{ }

QCoro::Task<QList<AddressSuggestion>> AddressLookup::suggestions(QString query)
{
    const std::shared_ptr<GeocodingDataSource> geocoding = _geocoding;
    auto asking = geocoding->getAutocompleteSuggestions(std::move(query));
    co_return co_await std::move(asking);
}

QCoro::Task<std::optional<AddressDetails>> AddressLookup::place(QString placeId)
{
    const std::shared_ptr<GeocodingDataSource> geocoding = _geocoding;
    auto asking = geocoding->getPlaceDetails(std::move(placeId));
    std::optional<AddressDetails> details = co_await std::move(asking);
    if (!details)
        co_return std::nullopt;
    auto enriching = geocoding->enrichWithPostalCode(*std::move(details));
    co_return co_await std::move(enriching);
}

// Kept: no reads(...). The build only puts the holder over its sources and reads nothing, so no
// change notice has anything to rebuild; every call asks the backend anew.
const state::Provider<std::shared_ptr<AddressLookup>> addressLookupProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AddressLookup>(ref.watch(geocodingDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
