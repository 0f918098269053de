#pragma once

#include "data/models/geocoding/address_details.h"
#include "data/models/geocoding/geocoding_results.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class GeocodingDataSource;

/// Looks addresses up for the address fields: the backend's suggestions for what the user typed,
/// and the place behind a picked suggestion. Nothing is kept; each answer is the backend's own.
class AddressLookup {
public:
    explicit AddressLookup(std::shared_ptr<GeocodingDataSource> geocoding);

    /// The suggestions for `query`; a failed reply throws.
    QCoro::Task<QList<AddressSuggestion>> suggestions(QString query);
    /// The place of `placeId` with its postal code completed; none for an unknown place. A failed
    /// reply throws.
    QCoro::Task<std::optional<AddressDetails>> place(QString placeId);

private:
    std::shared_ptr<GeocodingDataSource> _geocoding;
};

/// The lookup on the session's geocoding data source.
extern const state::Provider<std::shared_ptr<AddressLookup>> addressLookupProvider;
