/*
 * Turns department calls into backend requests and the replies into Department values. Writes
 * build their request with departmentBody and read the answer with departmentFromData; the
 * department and role lists go through departmentDataList. The requests run in lambdas given to
 * apiCall that borrow the method's parameters by reference, which holds because each method awaits
 * the call before its own frame ends.
 */
#include "data/datasources/company/department_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/company/company_api.h"

namespace {

using Json = nlohmann::ordered_json;

// The body's `data`, which must be a list of objects.
const Json &departmentDataList(const Json &body)
{
    // The returned reference points into `body`, so the caller has to keep the reply alive while
    // reading it. An empty list passes.
    const Json *data = jsonio::find(body, "data");
    if (!data || !data->is_array())
        jsonio::failType("data", "a list");
    // Checking the elements before returning lets one bad entry fail the whole reply, before a
    // caller has read any of it.
    for (const Json &element : *data)
        jsonio::requireObject(element, "list element");
    return *data;
}

// Only a missing `data` is caught here; a present one goes to Department::fromJson whatever its
// type. The dereference relies on failType not returning.
Department departmentFromData(const Json &body)
{
    const Json *data = jsonio::find(body, "data");
    if (!data)
        jsonio::failType("data", "an object");
    return Department::fromJson(*data);
}

// An absent list becomes null and an empty one becomes [], so "not given" and "no entries" stay
// apart.
Json departmentTexts(const std::optional<QStringList> &texts)
{
    if (!texts)
        return nullptr;
    Json list = Json::array();
    for (const QString &text : *texts)
        list.push_back(text);
    return list;
}

// Three states survive: true, false and, for an absent flag, null.
Json departmentFlag(const std::optional<bool> &flag)
{
    return flag ? Json(*flag) : Json(nullptr);
}

// A new department leaves out what is not given; an update sends it as null, which clears it.
Json departmentBody(const DepartmentInput &department, bool update)
{
    Json body = Json::object();
    // With memberIds absent, a create omits `member_ids` and an update sends null; an empty list
    // is sent as [] in both.
    const auto put = [&](const char *key, const Json &value, bool given) {
        if (given || update)
            body[key] = value;
    };
    body["name"] = department.name;
    // Stays outside `put`: without a description the key is missing from an update too, so null is
    // not sent for it.
    if (department.description)
        body["description"] = *department.description;
    body["color"] = department.color ? Json(*department.color) : Json(nullptr);
    put("activity_types", departmentTexts(department.activityTypes),
        department.activityTypes.has_value());
    put("member_ids", departmentTexts(department.memberIds), department.memberIds.has_value());
    put("role_ids", departmentTexts(department.roleIds), department.roleIds.has_value());
    // Like the color, the two clock flags are sent in both modes, as null when absent;
    // show_in_filters is left out of a create instead.
    body["require_clock_photo"] = departmentFlag(department.requireClockPhoto);
    body["require_clock_justification"] = departmentFlag(department.requireClockJustification);
    put("show_in_filters", departmentFlag(department.showInFilters),
        department.showInFilters.has_value());
    return body;
}

} // namespace

DepartmentDatasource::DepartmentDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Department>> DepartmentDatasource::getDepartments()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<Department>> {
        auto fetching = _client->get(companyapi::departments.path());
        const http::Response response = co_await std::move(fetching);
        QList<Department> departments;
        for (const Json &element : departmentDataList(response.data))
            departments.append(Department::fromJson(element));
        co_return departments;
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> DepartmentDatasource::getCompanyRoles(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyRoles(companyId);
        const http::Response response = co_await _client->get(path);
        // co_return copies the list out of `response`, which dies with the lambda's frame.
        co_return departmentDataList(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Department> DepartmentDatasource::createDepartment(DepartmentInput department)
{
    auto call = apiCall([this, &department]() -> QCoro::Task<Department> {
        const Json body = departmentBody(department, false);
        auto posting = _client->post(companyapi::departments.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return departmentFromData(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Department> DepartmentDatasource::updateDepartment(
    QString id, DepartmentInput department)
{
    auto call = apiCall([&]() -> QCoro::Task<Department> {
        const QString path = ApiConstants::departmentById(id);
        const Json body = departmentBody(department, true);
        const http::Response response = co_await _client->put(path, body);
        co_return departmentFromData(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> DepartmentDatasource::deleteDepartment(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        const QString path = ApiConstants::departmentById(id);
        // The reply is dropped: finishing without an exception is the only sign of success the
        // caller gets.
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
