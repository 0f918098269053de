/*
 * Sends contacts from the device to the backend, either to import them or to ask which ones it
 * already has. Both methods hand requestAndRead three steps: one builds the request, one checks
 * and reads the reply, and one handles a failure. The readers throw AppException when the reply
 * has the wrong shape, and the failure step logs transport failures before passing everything on
 * with a prefix. Duplicates come back as positions in the list sent, so the reader needs that same
 * list.
 */
#include "data/datasources/clients/contact_import_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/utils/debug_log.h"
#include "data/datasources/clients/clients_api.h"
#include "data/datasources/datasource_request.h"
#include "data/repositories/repository_failure.h"
#include "data/wire/reply_shapes.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Absent text becomes an explicit null, so the member is still present in the body. Text that is
// present but empty stays an empty string.
Json contactTextOrNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// All seven members are sent for every contact. An empty email is turned into null, while the
// phone goes as text in either case, and the address is flattened into one formatted text.
Json importedContact(const DeviceContact &contact)
{
    const QString email = contact.primaryEmail();
    return Json { { "name", contact.displayName.toStdString() },
        { "company_name", contactTextOrNull(contact.company) },
        { "phone", contact.primaryPhone().toStdString() },
        { "email", email.isEmpty() ? Json(nullptr) : Json(email.toStdString()) },
        { "address",
            contact.address ? Json(contact.address->formatted().toStdString()) : Json(nullptr) },
        { "notes", contactTextOrNull(contact.note) },
        { "device_contact_id", contact.id.toStdString() } };
}

// A whole number of the reply; 0 when absent, a failure when of another kind.
qint64 contactImportCount(const Json &data, const char *key)
{
    const auto found = data.find(key);
    if (found == data.end() || found->is_null())
        return 0;
    // Numbers with a fraction part and numbers in quotes are refused: 3 is read, while 3.0 and "3"
    // fail.
    if (!found->is_number_integer())
        throw AppException(
            u"The import's reply has no whole number under %1"_s.arg(QLatin1StringView(key)));
    return found->get<qint64>();
}

// Reads the three counts and the list of errors. A reply without `data` is accepted and gives
// zeros and no errors.
ImportBatchResult readImportResult(const Json &body)
{
    if (!body.is_object())
        throw AppException(u"The import's reply is no object"_s);
    const auto data = body.find("data");
    // Needs a name of its own because `read` below may refer to it for the rest of the function.
    const Json empty = Json::object();
    // Only a missing `data` is let through; a `data` that is null is present but no object, and
    // fails.
    if (data != body.end() && !data->is_object())
        throw AppException(u"The import's reply has no object under data"_s);
    const Json &read = data == body.end() ? empty : *data;
    ImportBatchResult result { contactImportCount(read, "imported"),
        contactImportCount(read, "skipped"), contactImportCount(read, "merged"), {} };
    // Errors that are not a list are passed over. An entry that is not text is kept as its JSON,
    // so {"row":4} is shown as that text instead of being lost.
    if (const auto errors = read.find("errors"); errors != read.end() && errors->is_array())
        for (const Json &error : *errors)
            result.errors.append(error.is_string()
                    ? QString::fromStdString(error.get<std::string>())
                    : QString::fromStdString(error.dump()));
    return result;
}

// Matches each entry of the reply to a contact by its position. `contacts` must therefore be the
// list that was sent, in the same order.
QList<DuplicateDetectionResult> readDuplicates(
    const Json &body, const QList<DeviceContact> &contacts)
{
    if (!body.is_object())
        throw AppException(u"The duplicate check's reply is no object"_s);
    const auto data = body.find("data");
    // Falls back on the body itself when `data` is missing or no object.
    const Json &read = data != body.end() && data->is_object() ? *data : body;
    QList<DuplicateDetectionResult> results;
    const auto duplicates = read.find("duplicates");
    if (duplicates == read.end() || duplicates->is_null())
        return results;
    for (const Json &entry : *duplicates) {
        // The position is the one member an entry can't do without. find on a JSON value that is
        // no object gives end(), so an entry of another kind fails here too.
        const auto index = entry.find("index");
        if (index == entry.end() || !index->is_number_integer())
            throw AppException(u"A duplicate names no contact"_s);
        const qint64 at = index->get<qint64>();
        // Checked before the lookup, since at() needs a valid position. With 3 contacts, 0 to 2
        // are allowed and 3 fails.
        if (at < 0 || at >= contacts.size())
            throw AppException(
                u"A duplicate names contact %1 of %2"_s.arg(at).arg(contacts.size()));
        // Starts with no client, no match type and confidence 0. The members below replace these
        // only when they are present and of the right kind.
        DuplicateDetectionResult result { contacts.at(qsizetype(at)), std::nullopt,
            DuplicateMatchType::none, 0 };
        if (const auto client = entry.find("existing_client");
            client != entry.end() && client->is_object())
            result.existingClient = Client::fromJson(*client);
        if (const auto type = entry.find("match_type"); type != entry.end() && type->is_string())
            result.matchType
                = duplicateMatchTypeFromWire(QString::fromStdString(type->get<std::string>()));
        if (const auto confidence = entry.find("confidence");
            confidence != entry.end() && confidence->is_number())
            result.confidence = confidence->get<double>();
        results.append(std::move(result));
    }
    return results;
}

// A transport failure is written to the debug log before it is passed on.
[[noreturn]] void rethrowLogged(
    const std::exception_ptr &failure, const QString &line, const QString &prefix)
{
    // Throws the stored failure again just to sort it by type; both branches end in rethrowTyped
    // with the same prefix.
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &) {
        debugLog(line + describeFailure(failure));
        repositoryfailure::rethrowTyped(failure, prefix);
    } catch (...) {
        // A reply of the wrong shape is no transport error: passed on without a line.
        repositoryfailure::rethrowTyped(failure, prefix);
    }
}

} // namespace

ContactImportDatasource::ContactImportDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

// The builder refers to `config` and `contacts`, which live in this coroutine's frame until the
// await ends.
QCoro::Task<ImportBatchResult> ContactImportDatasource::importContacts(
    ImportConfig config, QList<DeviceContact> contacts)
{
    auto call = requestAndRead<ImportBatchResult>(
        _client,
        [&] {
            // Made as an array from the start, so that an empty list is sent as [] and not as
            // null.
            Json sent = Json::array();
            for (const DeviceContact &contact : contacts)
                sent.push_back(importedContact(contact));
            const Json body { { "contacts", std::move(sent) },
                { "duplicate_strategy",
                    duplicateStrategyName(config.duplicateStrategy).toStdString() } };
            return DatasourceRequest { "POST", clientsapi::contactImport.path(), body };
        },
        readImportResult,
        [](const std::exception_ptr &failure) -> ImportBatchResult {
            rethrowLogged(failure, u"Error importing contacts: "_s, u"Import failed: "_s);
        });
    co_return co_await std::move(call);
}

// Compares without importing: only phone, email and name are sent.
QCoro::Task<QList<DuplicateDetectionResult>> ContactImportDatasource::checkDuplicates(
    QList<DeviceContact> contacts)
{
    // The builder and the reader use the same `contacts`, which must not be reordered or filtered
    // in between, or the positions in the reply would name other people.
    auto call = requestAndRead<QList<DuplicateDetectionResult>>(
        _client,
        [&] {
            Json sent = Json::array();
            // An empty email stays an empty text here, unlike in the import, where it becomes
            // null.
            for (const DeviceContact &contact : contacts)
                sent.push_back({ { "phone", contact.primaryPhone().toStdString() },
                    { "email", contact.primaryEmail().toStdString() },
                    { "name", contact.displayName.toStdString() } });
            return DatasourceRequest { "POST", clientsapi::contactImportCheckDuplicates.path(),
                Json { { "contacts", std::move(sent) } } };
        },
        [&contacts](const Json &body) { return readDuplicates(body, contacts); },
        [](const std::exception_ptr &failure) -> QList<DuplicateDetectionResult> {
            rethrowLogged(
                failure, u"Error checking duplicates: "_s, u"The duplicate check failed: "_s);
        });
    co_return co_await std::move(call);
}
