
#include "data/datasources/accounting/quickbooks_lists.h"
#include "core/network/secret_redaction.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace quickbookslists {

namespace {

const Json &emptyList()
{
    static const Json empty = Json::array();
    return empty;
}

QString typeName(const Json &value)
{
    return QString::fromUtf8(value.type_name());
}

QString dumpOf(const Json &value)
{
    return QString::fromStdString(withoutSecrets(value).dump());
}

std::optional<QuickBooksConnection> connectionOf(const Json &object)
{
    const Json *connected = jsonio::find(object, "connected");
    if (connected && connected->is_boolean() && !connected->get<bool>()
        && !jsonio::find(object, "id")) {
        debugLog(u"QuickBooks: Not connected (no id)"_s);
        return std::nullopt;
    }
    try {
        QuickBooksConnection connection = QuickBooksConnection::fromJson(object);
        debugLog(u"QuickBooks: Parsed connection successfully - isActive: "_s
            + (connection.isActive ? u"true"_s : u"false"_s));
        return connection;
    } catch (const std::exception &failure) {
        debugLog(
            u"QuickBooks: Failed to parse connection JSON: "_s + QString::fromUtf8(failure.what()));
        throw;
    }
}

const Json *listMember(const Json &object, const char *key)
{
    const Json *value = jsonio::find(object, key);
    return value && value->is_array() ? value : nullptr;
}

} // namespace

std::optional<QuickBooksConnection> readConnection(const Json &body)
{
    // None only where the backend says so; a reply of another shape is unreadable, never "not
    // connected".
    const Json *data = replyshape::data(replyshape::bodyObject(body));
    debugLog(u"QuickBooks getConnection data type: "_s + (data ? typeName(*data) : u"null"_s));
    debugLog(u"QuickBooks getConnection raw response: "_s + dumpOf(body));
    if (!data)
        return std::nullopt;
    if (data->is_array()) {
        if (data->empty())
            return std::nullopt;
        if (data->size() != 1)
            replyshape::fail(replyshape::Fault::WrongKind, "data", "one connection");
        if (!data->front().is_object())
            replyshape::fail(replyshape::Fault::ElementNotObject, "data");
        return connectionOf(data->front());
    }
    if (!data->is_object())
        replyshape::fail(replyshape::Fault::WrongKind, "data", "an object");
    debugLog(u"QuickBooks getConnection response: "_s + dumpOf(*data));
    return connectionOf(*data);
}

const Json &historyRows(const Json &body)
{
    const Json *data = replyshape::data(body);
    if (data && data->is_object())
        data = jsonio::find(*data, "data");
    return data && data->is_array() ? *data : emptyList();
}

const Json &taxCodeList(const Json &body)
{
    debugLog(u"🔌 getTaxCodes: response.data type: "_s + typeName(body));
    if (body.is_array())
        return body;
    if (!body.is_object())
        return emptyList();
    const Json *data = replyshape::data(body);
    if (data && data->is_array())
        return *data;
    if (data && data->is_object() && data->contains("data")) {
        return replyshape::memberListOrEmpty(*data, "data");
    }
    if (data)
        debugLog(u"🔌 getTaxCodes: Unexpected data format: "_s + typeName(*data));
    return emptyList();
}

const Json &importedTaxCodeList(const Json &body)
{
    debugLog(u"🔌 importTaxCodes: response.data type: "_s + typeName(body));
    if (body.is_array())
        return body;
    if (!body.is_object())
        return emptyList();
    const Json *data = replyshape::data(body);
    if (data && data->is_object()) {
        if (const Json *codes = listMember(*data, "tax_codes"))
            return *codes;
    }
    if (const Json *codes = listMember(body, "tax_codes"))
        return *codes;
    if (data && data->is_array())
        return *data;
    debugLog(u"🔌 importTaxCodes: Unexpected format, returning empty list"_s);
    return emptyList();
}

Json taxCategoryList(const Json &body)
{
    debugLog(u"🔌 getTaxCategoryMappings: response.data type: "_s + typeName(body));
    if (body.is_array())
        return body;
    const Json *data = body.is_object() ? replyshape::data(body) : nullptr;
    if (data && data->is_array())
        return *data;
    Json rows = Json::array();
    if (data && data->is_object()) {
        debugLog(u"🔌 getTaxCategoryMappings: Converting Map to List ("_s
            + QString::number(data->size()) + u" items)"_s);
        for (const Json &row : *data)
            rows.push_back(row);
        return rows;
    }
    if (data)
        debugLog(u"🔌 getTaxCategoryMappings: Unexpected data format: "_s + typeName(*data));
    return rows;
}

const Json &updatedTaxCategoryList(const Json &body)
{
    debugLog(u"🔌 updateAllTaxCategoryMappings: response.data: "_s + dumpOf(body));
    if (body.is_array())
        return body;
    if (!body.is_object())
        return emptyList();
    const Json *data = replyshape::data(body);
    if (data && data->is_array())
        return *data;
    if (data)
        debugLog(u"🔌 updateAllTaxCategoryMappings: Unexpected data format"_s);
    return emptyList();
}

QList<Json> objectRows(const Json &list)
{
    return replyshape::readEach(list, [](const Json &row) { return row; });
}

} // namespace quickbookslists
