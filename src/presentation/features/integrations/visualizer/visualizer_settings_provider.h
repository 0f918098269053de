#pragma once

#include "presentation/common/settings/settings_section_holder.h"
#include "presentation/features/integrations/visualizer/visualizer_settings.h"

#include <memory>

class VisualizerDatasource;

/// The company's visualizer settings, read and stored whole; a save shows what the backend
/// stored, a refused one keeps the page's input for another try.
struct VisualizerSettingsSection {
    using Value = VisualizerSettings;
    static std::shared_ptr<VisualizerDatasource> watchSource(state::Ref &ref);
    static std::shared_ptr<VisualizerDatasource> readSource(state::Ref &ref);
    static QCoro::Task<Value> load(VisualizerDatasource &visualizer, QString companyId);
    static QCoro::Task<Value> store(
        VisualizerDatasource &visualizer, QString companyId, Value value);
};

inline const auto visualizerSettingsProvider
    = state::asyncNotifierProvider<SettingsSectionHolder<VisualizerSettingsSection>>();
