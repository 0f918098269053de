#include "data/datasources/base_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/json_io.h"

namespace {

using Json = nlohmann::ordered_json;

const Json &emptyList()
{
    static const Json list = Json::array();
    return list;
}

bool isPresent(const Json *value)
{
    return value && !value->is_null();
}

const Json *member(const Json &object, const std::string &key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

std::exception_ptr BaseDataSource::mapDioError(const http::Failure &failure) const
{
    return AppException::fromDioException(failure);
}

const BaseDataSource::Json &BaseDataSource::pickObject(
    const Json &body, const std::optional<std::string> &dataKey)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = member(body, "data");
    const bool dataIsObject = data && data->is_object();
    const Json *candidate = nullptr;
    if (!dataKey) {
        candidate = member(body, "success") && dataIsObject ? data : &body;
    } else if (const Json *own = member(body, *dataKey); isPresent(own)) {
        candidate = own;
    } else if (dataIsObject) {
        const Json *inner = member(*data, *dataKey);
        candidate = isPresent(inner) ? inner : data;
    }
    if (!candidate)
        throw NotFoundException();
    return jsonio::requireObject(*candidate, dataKey ? *dataKey : std::string("reply body"));
}

const BaseDataSource::Json &BaseDataSource::pickList(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = member(body, "data");
    if (data && data->is_array())
        return *data;
    if (!data || !data->is_object())
        return emptyList();
    const Json *nested = member(*data, "data");
    if (!isPresent(nested))
        nested = member(*data, "items");
    if (!isPresent(nested))
        return emptyList();
    if (!nested->is_array())
        jsonio::failType("data", "a list");
    return *nested;
}

const BaseDataSource::Json &BaseDataSource::requireElementObject(const Json &element)
{
    return jsonio::requireObject(element, "list element");
}
