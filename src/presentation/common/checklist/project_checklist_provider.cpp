/*
 * Loads a project's checklist, sends changes to it and works out how complete it is. Each function
 * in checklistops starts a call on the data source and hands its task to sendChecklistChange,
 * which awaits it, gives the auto-save feedback that the Feedback value asks for, and logs and
 * rethrows failures. The reply then passes through sent, which drops it, or itemsAdded, which
 * reads a count from it. No change edits a checklist held here; loadProjectChecklist fetches the
 * whole record.
 */
#include "presentation/common/checklist/project_checklist_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "data/datasources/projects/project_checklist_datasource.h"
#include "data/datasources/projects/project_checklist_datasource_provider.h"
#include "presentation/common/feedback/auto_save_feedback.h"

#include "http/failure.h"
#include "state/container.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Returns a reference into `body`, so the caller must keep the reply alive while using it. A reply
// that is no object, or whose "data" is missing or no object, throws.
const Json &checklistData(const Json &body)
{
    const auto data = body.is_object() ? body.find("data") : body.end();
    if (data == body.end() || !data->is_object())
        throw std::runtime_error("The checklist reply holds no checklist.");
    return *data;
}

// Which outcomes reach the auto-save feedback: neither, success alone, or success and failure. A
// failure is logged and rethrown whatever the value.
enum class Feedback { None, SavedOnly, Both };

// The checklist's data source, for one change.
std::shared_ptr<ProjectChecklistDataSource> checklistOf(state::Scope &scope)
{
    return scope.read(projectChecklistDataSourceProvider);
}

// Awaits one change and answers the backend's reply; a failure is logged under `name` and thrown
// as the AppException its request failed with.
QCoro::Task<Json> sendChecklistChange(
    state::Scope &scope, QCoro::Task<Json> change, QString name, Feedback feedback)
{
    // Fetched before the await, so nothing after the suspension uses `scope`.
    const auto autoSave = scope.notifier(autoSaveFeedbackProvider);
    // Holds the failure past the handlers, so both kinds share the logging, feedback and rethrow
    // below.
    std::exception_ptr failure;
    try {
        Json reply = co_await std::move(change);
        if (feedback != Feedback::None)
            autoSave->saved();
        co_return reply;
    } catch (const http::Failure &refused) {
        failure = AppException::fromDioException(refused);
    } catch (...) {
        // Anything other than an http::Failure keeps its own type when rethrown.
        failure = std::current_exception();
    }
    debugLog(u"❌ [Checklist] "_s + name + u" failed: "_s + describeFailure(failure));
    if (feedback == Feedback::Both)
        autoSave->failed(friendlyErrorMessage(failure));
    std::rethrow_exception(failure);
}

Json templateBody(const QList<ChecklistTemplateItem> &items)
{
    // Starting from an explicit array makes an empty template send an empty list instead of null.
    Json list = Json::array();
    for (const ChecklistTemplateItem &item : items)
        list.push_back(
            { { "name", item.name.toStdString() }, { "category", item.category.toStdString() } });
    return Json { { "items", std::move(list) } };
}

// The whole number of items a template added; 0 when the reply does not say.
int itemsAddedOf(const Json &reply)
{
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return 0;
    // A missing "items_added" falls back to a null value, which is not a number and so counts as
    // 0. A fraction is cut, not rounded: 3.9 gives 3.
    const Json &added = reply["data"].value("items_added", Json());
    return added.is_number() ? int(std::trunc(added.get<double>())) : 0;
}

// Drops the reply for changes whose callers need only completion; a failure still passes through
// the await to them.
QCoro::Task<> sent(QCoro::Task<Json> change)
{
    co_await std::move(change);
}

QCoro::Task<int> itemsAdded(QCoro::Task<Json> change)
{
    const Json reply = co_await std::move(change);
    co_return itemsAddedOf(reply);
}

} // namespace

QCoro::Task<std::optional<ProjectChecklist>> loadProjectChecklist(
    state::Ref &ref, QString projectId)
{
    // Declares the dependency on the checklists resource, which is what ties this state to changes
    // made there.
    ref.reads({ backendresource::checklists });
    const auto checklist = ref.watch(projectChecklistDataSourceProvider);
    try {
        const Json body = co_await checklist->getChecklist(projectId);
        co_return ProjectChecklist::fromJson(checklistData(body));
    } catch (const http::Failure &failure) {
        // Only an answered 404 means that no checklist exists. A failure without a response, or
        // with another status such as 500, is rethrown, and the error from checklistData is not
        // caught here at all.
        if (!failure.response() || failure.response()->statusCode != 404)
            throw;
    }
    co_return std::nullopt;
}

namespace checklistops {

QCoro::Task<> initializeChecklist(state::Scope &scope, QString projectId)
{
    // With Feedback::None the caller learns the outcome only from the task finishing or throwing.
    return sent(sendChecklistChange(scope, checklistOf(scope)->initializeChecklist(projectId),
        u"initializeChecklist"_s, Feedback::None));
}

QCoro::Task<int> applyDefaultChecklist(
    state::Scope &scope, QString projectId, QList<ChecklistTemplateItem> items)
{
    return itemsAdded(sendChecklistChange(scope,
        checklistOf(scope)->applyTemplate(projectId, templateBody(items)),
        u"applyDefaultChecklist"_s, Feedback::None));
}

QCoro::Task<> toggleChecklistItem(state::Scope &scope, QString projectId, QString key)
{
    return sent(sendChecklistChange(scope, checklistOf(scope)->toggleItem(projectId, key),
        u"toggleChecklistItem"_s, Feedback::Both));
}

QCoro::Task<> ignoreFixedItem(state::Scope &scope, QString projectId, QString key)
{
    return sent(sendChecklistChange(scope, checklistOf(scope)->ignoreFixedItem(projectId, key),
        u"ignoreFixedItem"_s, Feedback::Both));
}

QCoro::Task<> addCustomItemWithCategory(
    state::Scope &scope, QString projectId, QString name, std::optional<QString> category)
{
    Json body { { "name", name.toStdString() } };
    // Without a category the key is left out of the request, not sent as null.
    if (category)
        body["category"] = category->toStdString();
    return sent(
        sendChecklistChange(scope, checklistOf(scope)->addCustomItem(projectId, std::move(body)),
            u"addCustomItemWithCategory"_s, Feedback::None));
}

QCoro::Task<> addCustomItem(state::Scope &scope, QString projectId, NewChecklistItem item)
{
    Json body { { "name", item.name.toStdString() } };
    // Qt::ISODate writes whole seconds, so any milliseconds in the deadline are dropped.
    if (item.deadline)
        body["deadline"] = item.deadline->toString(Qt::ISODate).toStdString();
    // Adds a key only when its value is present. It writes into `body` by reference, so its calls
    // must come before `body` is moved into the request.
    const auto addGiven = [&body](const char *key, const std::optional<QString> &value) {
        if (value)
            body[key] = value->toStdString();
    };
    addGiven("assigned_to_id", item.assignedToId);
    addGiven("assigned_to_name", item.assignedToName);
    addGiven("assigned_to_avatar", item.assignedToAvatar);
    return sent(
        sendChecklistChange(scope, checklistOf(scope)->addCustomItem(projectId, std::move(body)),
            u"addCustomItem"_s, Feedback::None));
}

QCoro::Task<> setCustomItemOption(
    state::Scope &scope, QString projectId, QString itemId, std::optional<QString> option)
{
    // Clearing sends an explicit null under "option", unlike the optional keys of a new item,
    // which are omitted when absent.
    Json body { { "option", option ? Json(option->toStdString()) : Json() } };
    return sent(sendChecklistChange(scope,
        checklistOf(scope)->setCustomItemOption(projectId, itemId, std::move(body)),
        u"setCustomItemOption"_s, Feedback::Both));
}

QCoro::Task<> toggleCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    // SavedOnly shows no failure message here, so the caller has to handle the exception to tell
    // the user.
    return sent(sendChecklistChange(scope, checklistOf(scope)->toggleCustomItem(projectId, itemId),
        u"toggleCustomItem"_s, Feedback::SavedOnly));
}

QCoro::Task<> ignoreCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    return sent(sendChecklistChange(scope, checklistOf(scope)->ignoreCustomItem(projectId, itemId),
        u"ignoreCustomItem"_s, Feedback::SavedOnly));
}

QCoro::Task<> removeCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    return sent(sendChecklistChange(scope, checklistOf(scope)->removeCustomItem(projectId, itemId),
        u"removeCustomItem"_s, Feedback::None));
}

} // namespace checklistops

// Example with the fixed items shown: deposit received, the two material items open, no tear-out
// required, one custom item completed and another ignored. That counts 4 with 2 done, giving 50.
int checklistCompletionPercentage(const ProjectChecklist &checklist, bool showDefaultItems)
{
    int counted = 0;
    int done = 0;
    const auto count = [&](bool isDone) {
        ++counted;
        done += isDone ? 1 : 0;
    };
    if (showDefaultItems) {
        if (!checklist.isFixedItemIgnored(u"deposit_received"_s))
            count(checklist.depositReceived);
        if (!checklist.isFixedItemIgnored(u"material_ordered"_s))
            count(checklist.materialOrdered);
        if (!checklist.isFixedItemIgnored(u"material_received"_s))
            count(checklist.materialReceived);
        if (checklist.tearoutRequired && !checklist.isFixedItemIgnored(u"tearout_completed"_s))
            count(checklist.tearoutCompleted);
    }
    // An absent list of custom items is treated as an empty one.
    for (const CustomChecklistItem &item :
        checklist.customItems.value_or(QList<CustomChecklistItem> {})) {
        // An ignored item leaves both the total and the done count, so ignoring an open item
        // raises the percentage.
        if (!item.ignored)
            count(item.completed);
    }
    // Nothing counted gives 0 and avoids dividing by zero. Because of the rounding, 199 of 200 is
    // 99.5 and gives 100, so 100 alone does not prove that every item is done.
    return counted == 0 ? 0 : int(std::round(done * 100.0 / counted));
}
