#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/geocoding/address_details.h"
#include "data/models/geocoding/business_candidate.h"
#include "data/models/geocoding/geocoding_results.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ApiClient;

/// Address autocomplete, place details, geocoding and directions through the backend, which
/// talks to the map provider. Autocomplete and place details share one session token, from the
/// first keystroke until a place is picked.
class GeocodingDataSource : public BaseDataSource {
public:
    using IdGenerator = std::function<QString()>;

    /// `newId` makes session tokens; by default random version-4 UUIDs.
    explicit GeocodingDataSource(std::shared_ptr<ApiClient> client, IdGenerator newId = {});

    /// The current session token, made when there is none.
    QString sessionToken();

    /// Suggestions for what the user typed; nothing is asked below three characters.
    QCoro::Task<QList<AddressSuggestion>> getAutocompleteSuggestions(QString input);
    /// The picked place, or none; a place found ends the session.
    QCoro::Task<std::optional<AddressDetails>> getPlaceDetails(QString placeId);
    QCoro::Task<std::optional<AddressDetails>> reverseGeocode(double latitude, double longitude);
    QCoro::Task<std::optional<GeocodingCoordinates>> geocodeAddress(QString address);
    QCoro::Task<std::optional<RouteDirections>> getDirections(double originLatitude,
        double originLongitude, double destinationLatitude, double destinationLongitude);
    /// `details` with the best postal code found: its own, one in its formatted address, else
    /// one from reverse geocoding its point. Never fails.
    QCoro::Task<AddressDetails> enrichWithPostalCode(AddressDetails details);

    /// The businesses on Google with this name, in the backend's order. A name shorter than two
    /// characters finds nothing and sends no request.
    QCoro::Task<QList<BusinessCandidate>> searchBusiness(QString name);

private:
    std::shared_ptr<ApiClient> _client;
    IdGenerator _newId;
    std::optional<QString> _sessionToken;
};
