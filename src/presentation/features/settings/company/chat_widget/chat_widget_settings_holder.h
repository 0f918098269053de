#pragma once

#include "presentation/common/settings/settings_section_holder.h"
#include "presentation/features/settings/company/chat_widget/chat_widget_settings.h"

#include <memory>

class ChatWidgetSettingsDataSource;

/// The company's website chat widget, read and stored whole, with the snippet the backend
/// made of what it stored.
struct ChatWidgetSection {
    using Value = ChatWidgetReply;
    static std::shared_ptr<ChatWidgetSettingsDataSource> watchSource(state::Ref &ref);
    static std::shared_ptr<ChatWidgetSettingsDataSource> readSource(state::Ref &ref);
    static QCoro::Task<Value> load(ChatWidgetSettingsDataSource &widget, QString companyId);
    /// Stores the settings of `value`; shows what the backend stored.
    static QCoro::Task<Value> store(
        ChatWidgetSettingsDataSource &widget, QString companyId, Value value);
};

inline const auto chatWidgetSettingsProvider
    = state::asyncNotifierProvider<SettingsSectionHolder<ChatWidgetSection>>();
