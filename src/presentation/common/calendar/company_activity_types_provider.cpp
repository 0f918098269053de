/*
 * Loads the company's activity types in their sort order, derives the active ones from them, and
 * creates, changes and deletes types. The loaders watch what they depend on, so a new user or
 * company loads the lists again. The writes let no failure of the request out: it is caught and
 * handed back as text to show, so callers check the result instead of catching. They do not touch
 * the lists themselves.
 */
#include "presentation/common/calendar/company_activity_types_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/wire/reply_shapes.h"
#include "presentation/common/calendar/calendar_write_failure.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

using Json = nlohmann::ordered_json;

QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(state::Ref &ref)
{
    // Signed out there is nothing to ask for: the list is empty without a request, and as the user
    // is watched, signing in loads it.
    if (!ref.watch(signedInUserIdProvider))
        co_return {};
    // The list is the active company's: another company's types never stay after a switch.
    ref.watch(currentCompanyIdProvider);
    ref.reads({ backendresource::companyActivityTypes });
    const auto calendar = ref.watch(calendarDatasourceProvider);
    const Json body = co_await calendar->getCompanyActivityTypes();
    QList<CompanyActivityType> types = replyshape::readRecordList<CompanyActivityType>(body);
    // Stable, so types with an equal sort order keep the order of the reply: A with 2, B with 1
    // and C with 2 become B, A, C.
    std::stable_sort(
        types.begin(), types.end(), [](const CompanyActivityType &a, const CompanyActivityType &b) {
            return a.sortOrder < b.sortOrder;
        });
    co_return types;
}

QCoro::Task<QList<CompanyActivityType>> loadActiveCompanyActivityTypes(state::Ref &ref)
{
    // Taken from the full list and not asked for separately, so both lists rest on one reply and
    // this one follows each reload of the other.
    const QList<CompanyActivityType> types = co_await ref.watchFuture(companyActivityTypesProvider);
    QList<CompanyActivityType> active;
    // Copying keeps the sort order, so no second sort is needed.
    std::copy_if(types.cbegin(), types.cend(), std::back_inserter(active),
        [](const CompanyActivityType &type) { return type.isActive; });
    co_return active;
}

// The write's change notice loads both lists again; a refused write changes nothing.
QCoro::Task<std::optional<QString>> createCompanyActivityType(
    state::Scope &scope, NewCompanyActivityType type)
{
    try {
        const auto calendar = scope.read(calendarDatasourceProvider);
        auto creating = calendar->createCompanyActivityType(std::move(type));
        co_await std::move(creating);
        // No text means the type was created; a text is the reason it was not.
        co_return std::nullopt;
    } catch (...) {
        co_return calendarWriteFailureText(std::current_exception());
    }
}

QCoro::Task<std::optional<QString>> updateCompanyActivityType(
    state::Scope &scope, QString typeId, CompanyActivityTypeChanges changes)
{
    try {
        const auto calendar = scope.read(calendarDatasourceProvider);
        // The id and the changes are moved into the call and must not be used after it.
        auto updating = calendar->updateCompanyActivityType(std::move(typeId), std::move(changes));
        co_await std::move(updating);
        co_return std::nullopt;
    } catch (...) {
        co_return calendarWriteFailureText(std::current_exception());
    }
}

QCoro::Task<CompanyActivityTypeDeletion> deleteCompanyActivityType(
    state::Scope &scope, QString typeId)
{
    // Declared outside the try block because it is read after it, once the request has succeeded.
    Json reply;
    try {
        const auto calendar = scope.read(calendarDatasourceProvider);
        auto deleting = calendar->deleteCompanyActivityType(std::move(typeId));
        reply = co_await std::move(deleting);
    } catch (...) {
        // Only the error is filled in, which tells a failed deletion from one that succeeded with
        // a notice.
        co_return CompanyActivityTypeDeletion { .error
            = calendarWriteFailureText(std::current_exception()) };
    }
    CompanyActivityTypeDeletion outcome;
    // The message counts as a notice only beside a "data" member: a reply with both passes its
    // message on, while one with a message alone gives an outcome without a notice. The deletion
    // counts as done either way.
    if (reply.is_object() && reply.contains("data")) {
        const auto message = reply.find("message");
        if (message != reply.end() && message->is_string())
            outcome.notice = QString::fromStdString(message->get<std::string>());
    }
    co_return outcome;
}
