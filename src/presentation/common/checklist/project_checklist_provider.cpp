#include "presentation/common/checklist/project_checklist_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/network/api_constants.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "presentation/common/feedback/auto_save_feedback.h"

#include "http/client.h"
#include "http/failure.h"
#include "state/container.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const Json &checklistData(const Json &body)
{
    const auto data = body.is_object() ? body.find("data") : body.end();
    if (data == body.end() || !data->is_object())
        throw std::runtime_error("The checklist reply holds no checklist.");
    return *data;
}

enum class Feedback { None, SavedOnly, Both };

// Sends one change; a failure is logged under `name` and answers false.
QCoro::Task<std::optional<Json>> sendChecklistChange(state::Scope &scope, const char *method,
    QString path, Json body, QString name, Feedback feedback)
{
    const auto client = scope.read(dioProvider);
    const auto autoSave = scope.notifier(autoSaveFeedbackProvider);
    try {
        http::RequestOptions options;
        options.method = method;
        options.path = path;
        if (!body.is_null())
            options.body = body;
        const http::Response response = co_await client->request(options);
        if (feedback != Feedback::None)
            autoSave->saved();
        co_return response.data;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logIgnoredFailure(name + u" error"_s, failure);
        if (feedback == Feedback::Both)
            autoSave->failed(friendlyErrorMessage(failure));
    }
    co_return std::nullopt;
}

Json templateBody(const QList<ChecklistTemplateItem> &items)
{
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
    const Json &added = reply["data"].value("items_added", Json());
    return added.is_number() ? int(std::trunc(added.get<double>())) : 0;
}

QCoro::Task<bool> succeeded(QCoro::Task<std::optional<Json>> change)
{
    co_return (co_await std::move(change)).has_value();
}

QCoro::Task<std::optional<int>> itemsAdded(QCoro::Task<std::optional<Json>> change)
{
    const std::optional<Json> reply = co_await std::move(change);
    if (!reply)
        co_return std::nullopt;
    co_return itemsAddedOf(*reply);
}

// The checklist a reply holds; none when it cannot be read, though the change was made.
QCoro::Task<std::optional<ProjectChecklist>> checklistOf(QCoro::Task<std::optional<Json>> change)
{
    const std::optional<Json> reply = co_await std::move(change);
    try {
        if (reply)
            co_return ProjectChecklist::fromJson(checklistData(*reply));
    } catch (...) {
        logIgnoredFailure(u"initializeChecklist error"_s, std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<ProjectChecklist>> loadProjectChecklist(
    state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::checklists });
    const auto client = ref.watch(dioProvider);
    try {
        const http::Response response
            = co_await client->get(ApiConstants::projectChecklist(projectId));
        co_return ProjectChecklist::fromJson(checklistData(response.data));
    } catch (const http::Failure &failure) {
        if (!failure.response() || failure.response()->statusCode != 404)
            throw;
    }
    co_return std::nullopt;
}

namespace checklistops {

// Built outside the coroutines: GCC cannot keep a braced list of segments in a coroutine frame.
QCoro::Task<std::optional<ProjectChecklist>> initializeChecklist(
    state::Scope &scope, QString projectId)
{
    return checklistOf(sendChecklistChange(scope, "PUT", ApiConstants::projectChecklist(projectId),
        Json::object(), u"initializeChecklist"_s, Feedback::None));
}

QCoro::Task<std::optional<int>> applyDefaultChecklist(
    state::Scope &scope, QString projectId, QList<ChecklistTemplateItem> items)
{
    return itemsAdded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"apply-template"_s }), templateBody(items),
        u"applyDefaultChecklist"_s, Feedback::None));
}

QCoro::Task<bool> toggleChecklistItem(state::Scope &scope, QString projectId, QString key)
{
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"toggle"_s, key }), nullptr,
        u"toggleChecklistItem"_s, Feedback::Both));
}

QCoro::Task<bool> ignoreFixedItem(state::Scope &scope, QString projectId, QString key)
{
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"items"_s, key, u"ignore"_s }), nullptr,
        u"ignoreFixedItem"_s, Feedback::Both));
}

QCoro::Task<bool> addCustomItemWithCategory(
    state::Scope &scope, QString projectId, QString name, std::optional<QString> category)
{
    Json body { { "name", name.toStdString() } };
    if (category)
        body["category"] = category->toStdString();
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s }), std::move(body),
        u"addCustomItemWithCategory"_s, Feedback::None));
}

QCoro::Task<bool> addCustomItem(state::Scope &scope, QString projectId, NewChecklistItem item)
{
    Json body { { "name", item.name.toStdString() } };
    if (item.deadline)
        body["deadline"] = item.deadline->toString(Qt::ISODate).toStdString();
    const auto addGiven = [&body](const char *key, const std::optional<QString> &value) {
        if (value)
            body[key] = value->toStdString();
    };
    addGiven("assigned_to_id", item.assignedToId);
    addGiven("assigned_to_name", item.assignedToName);
    addGiven("assigned_to_avatar", item.assignedToAvatar);
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s }), std::move(body),
        u"addCustomItem"_s, Feedback::None));
}

QCoro::Task<bool> setCustomItemOption(
    state::Scope &scope, QString projectId, QString itemId, std::optional<QString> option)
{
    Json body { { "option", option ? Json(option->toStdString()) : Json() } };
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s, itemId, u"option"_s }),
        std::move(body), u"setCustomItemOption"_s, Feedback::Both));
}

QCoro::Task<bool> toggleCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s, itemId, u"toggle"_s }),
        nullptr, u"toggleCustomItem"_s, Feedback::SavedOnly));
}

QCoro::Task<bool> ignoreCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    return succeeded(sendChecklistChange(scope, "POST",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s, itemId, u"ignore"_s }),
        nullptr, u"ignoreCustomItem"_s, Feedback::SavedOnly));
}

QCoro::Task<bool> removeCustomItem(state::Scope &scope, QString projectId, QString itemId)
{
    return succeeded(sendChecklistChange(scope, "DELETE",
        ApiConstants::projectChecklist(projectId, { u"custom-items"_s, itemId }), nullptr,
        u"removeCustomItem"_s, Feedback::None));
}

} // namespace checklistops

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
    for (const CustomChecklistItem &item :
        checklist.customItems.value_or(QList<CustomChecklistItem> {})) {
        if (!item.ignored)
            count(item.completed);
    }
    return counted == 0 ? 0 : int(std::round(done * 100.0 / counted));
}
