/*
 * Connects the generic settings section holder to the chat widget's data source: it gets the
 * source, loads a company's settings and stores them. Both load() and store() return the backend's
 * reply read by chatWidgetReplyOf(), so the two give the same kind of value.
 */
#include "presentation/features/settings/company/chat_widget/chat_widget_settings_holder.h"

#include "data/datasources/messaging/chat_widget_settings_datasource.h"
#include "data/datasources/messaging/chat_widget_settings_datasource_provider.h"

#include <nlohmann/json.hpp>

// Watched by the section holder's build, which reads({ backendresource::company }): the widget
// is stored below the company's path.
std::shared_ptr<ChatWidgetSettingsDataSource> ChatWidgetSection::watchSource(state::Ref &ref)
{
    return ref.watch(chatWidgetSettingsDataSourceProvider);
}

std::shared_ptr<ChatWidgetSettingsDataSource> ChatWidgetSection::readSource(state::Ref &ref)
{
    return ref.read(chatWidgetSettingsDataSourceProvider);
}

QCoro::Task<ChatWidgetReply> ChatWidgetSection::load(
    ChatWidgetSettingsDataSource &widget, QString companyId)
{
    const nlohmann::ordered_json reply = co_await widget.show(std::move(companyId));
    co_return chatWidgetReplyOf(reply);
}

QCoro::Task<ChatWidgetReply> ChatWidgetSection::store(
    ChatWidgetSettingsDataSource &widget, QString companyId, ChatWidgetReply value)
{
    // Only the settings are sent; the snippet in `value` is dropped, and the one returned is read
    // from the new reply.
    const nlohmann::ordered_json body = chatWidgetBody(value.settings);
    const nlohmann::ordered_json reply = co_await widget.update(std::move(companyId), body);
    co_return chatWidgetReplyOf(reply);
}
