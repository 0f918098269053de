/*
 * Reads and writes facilities and their service areas, with one request per call. The request runs
 * in a lambda given to apiCall; list replies then go through pageDataListOrItems and readEach,
 * single records through foundRecord with the key "data", and the model's fromJson builds the
 * result. The lambdas refer to by-value parameters that live in the method's coroutine frame, so
 * the method itself has to await the call before it returns.
 */
#include "data/datasources/company/facility_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/company/company_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

FacilityDataSource::FacilityDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Facility>> FacilityDataSource::getFacilities(std::optional<bool> active)
{
    auto call = apiCall([this, active]() -> QCoro::Task<QList<Facility>> {
        http::Query query;
        // Unset sends no `active` parameter at all, while false sends active=false; testing only
        // the flag's value would merge "all" with "inactive".
        if (active)
            query.append({ u"active"_s, *active ? u"true"_s : u"false"_s });
        auto fetching = _client->get(companyapi::facilities.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &Facility::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Facility> FacilityDataSource::getFacility(QString facilityId)
{
    auto call = apiCall([this, &facilityId]() -> QCoro::Task<Facility> {
        // The path is a local of the lambda's coroutine, so it stays alive until the reply is in.
        const QString path = ApiConstants::facilityById(facilityId);
        const http::Response response = co_await _client->get(path);
        co_return Facility::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

// The path takes no id, and the reply is read as one record under `data`, not as a list.
QCoro::Task<FacilitiesConsolidatedReport> FacilityDataSource::getConsolidatedReport()
{
    auto call = apiCall([this]() -> QCoro::Task<FacilitiesConsolidatedReport> {
        auto fetching = _client->get(companyapi::facilityConsolidatedReport.path());
        const http::Response response = co_await std::move(fetching);
        co_return FacilitiesConsolidatedReport::fromJson(
            replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ServiceArea>> FacilityDataSource::getServiceAreas(QString facilityId)
{
    auto call = apiCall([this, &facilityId]() -> QCoro::Task<QList<ServiceArea>> {
        const QString path = ApiConstants::facilityServiceAreas(facilityId);
        const http::Response response = co_await _client->get(path);
        // The same two steps as in getFacilities, with only the model's parser changed, so both
        // lists accept the same reply shapes.
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &ServiceArea::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Facility> FacilityDataSource::createFacility(CreateFacilityRequest request)
{
    auto call = apiCall([this, &request]() -> QCoro::Task<Facility> {
        // The body is built before the request starts and stays in the lambda's frame until the
        // reply arrives.
        const Json body = request.toJson();
        auto posting = _client->post(companyapi::facilities.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return Facility::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

// Joins updateFacilityFields once the typed request is JSON. That method does the apiCall
// wrapping, so adding it here would wrap the same request twice. The id can be moved because
// nothing here reads it afterwards.
QCoro::Task<Facility> FacilityDataSource::updateFacility(
    QString facilityId, UpdateFacilityRequest request)
{
    auto updating = updateFacilityFields(std::move(facilityId), request.toJson());
    co_return co_await std::move(updating);
}

// `changes` goes out as given, with no keys added or removed, so the caller decides which members
// are sent. The returned facility is parsed from the reply, not merged from `changes`.
QCoro::Task<Facility> FacilityDataSource::updateFacilityFields(QString facilityId, Json changes)
{
    auto call = apiCall([this, &facilityId, &changes]() -> QCoro::Task<Facility> {
        const QString path = ApiConstants::facilityById(facilityId);
        const http::Response response = co_await _client->put(path, changes);
        co_return Facility::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> FacilityDataSource::deleteFacility(QString facilityId)
{
    auto call = apiCall([this, &facilityId]() -> QCoro::Task<void> {
        const QString path = ApiConstants::facilityById(facilityId);
        // Nothing is parsed from the reply; a normal return means the request ended without an
        // exception.
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

// The request has no body and names no wanted state, so the caller learns the resulting flag from
// the returned facility.
QCoro::Task<Facility> FacilityDataSource::toggleActiveFacility(QString facilityId)
{
    auto call = apiCall([this, &facilityId]() -> QCoro::Task<Facility> {
        const QString path = ApiConstants::facilityToggleActive(facilityId);
        const http::Response response = co_await _client->post(path);
        co_return Facility::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

// Answers this one facility only; a caller that holds a list has to fetch it again to learn
// whether the others changed.
QCoro::Task<Facility> FacilityDataSource::setMainFacility(QString facilityId)
{
    auto call = apiCall([this, &facilityId]() -> QCoro::Task<Facility> {
        const QString path = ApiConstants::facilitySetMain(facilityId);
        const http::Response response = co_await _client->post(path);
        co_return Facility::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

// Posts to the same path that getServiceAreas reads. `fields` is sent as the caller built it, and
// the returned area comes from the reply's `data`.
QCoro::Task<ServiceArea> FacilityDataSource::createServiceArea(QString facilityId, Json fields)
{
    auto call = apiCall([this, &facilityId, &fields]() -> QCoro::Task<ServiceArea> {
        const QString path = ApiConstants::facilityServiceAreas(facilityId);
        const http::Response response = co_await _client->post(path, fields);
        co_return ServiceArea::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ServiceArea> FacilityDataSource::updateServiceArea(
    QString facilityId, QString areaId, Json fields)
{
    // The default capture takes `this` along with the three parameters. An area is addressed
    // through its facility, so both ids go into the path.
    auto call = apiCall([&]() -> QCoro::Task<ServiceArea> {
        const QString path = ApiConstants::facilityServiceAreaById(facilityId, areaId);
        const http::Response response = co_await _client->put(path, fields);
        co_return ServiceArea::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

// Needs the facility's id as well as the area's, as the update does, and gives back nothing from
// the reply.
QCoro::Task<void> FacilityDataSource::deleteServiceArea(QString facilityId, QString areaId)
{
    auto call = apiCall([&]() -> QCoro::Task<void> {
        const QString path = ApiConstants::facilityServiceAreaById(facilityId, areaId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
