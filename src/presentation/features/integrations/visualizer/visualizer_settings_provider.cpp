#include "presentation/features/integrations/visualizer/visualizer_settings_provider.h"

#include "data/datasources/company/visualizer_datasource.h"
#include "data/datasources/company/visualizer_datasource_provider.h"

#include <nlohmann/json.hpp>

// Watched by the section holder's build, which reads({ backendresource::company }): the
// settings are one object of the signed-in user's company.
std::shared_ptr<VisualizerDatasource> VisualizerSettingsSection::watchSource(state::Ref &ref)
{
    return ref.watch(visualizerDatasourceProvider);
}

std::shared_ptr<VisualizerDatasource> VisualizerSettingsSection::readSource(state::Ref &ref)
{
    return ref.read(visualizerDatasourceProvider);
}

// The backend keeps the settings of the session's company: the id is not in the path.
QCoro::Task<VisualizerSettings> VisualizerSettingsSection::load(
    VisualizerDatasource &visualizer, QString)
{
    const nlohmann::ordered_json data = co_await visualizer.getSettings();
    co_return visualizerSettingsOf(data);
}

QCoro::Task<VisualizerSettings> VisualizerSettingsSection::store(
    VisualizerDatasource &visualizer, QString, VisualizerSettings value)
{
    const nlohmann::ordered_json data
        = co_await visualizer.updateSettings(visualizerSettingsBody(value));
    co_return visualizerSettingsOf(data);
}
