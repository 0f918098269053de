#pragma once

#include "data/models/geocoding/business_candidate.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class GeocodingDataSource;

/// Finds the company's business among Google's listings, through the backend. Nothing is kept;
/// each search asks anew.
class PlaceSearch {
public:
    explicit PlaceSearch(std::shared_ptr<GeocodingDataSource> geocoding);

    /// The businesses of that name in the backend's order; a failed reply throws.
    QCoro::Task<QList<BusinessCandidate>> search(QString name);

private:
    std::shared_ptr<GeocodingDataSource> _geocoding;
};

extern const state::Provider<std::shared_ptr<PlaceSearch>> placeSearchProvider;
