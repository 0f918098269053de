#include "presentation/features/integrations/visualizer/visualizer_settings.h"

#include "core/network/core_api.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QString settingText(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

QStringList settingTexts(const Json &data, const char *key)
{
    QStringList texts;
    const auto found = data.find(key);
    if (found == data.end() || !found->is_array())
        return texts;
    for (const Json &element : *found)
        texts.append(settingText(element));
    return texts;
}

QString settingMember(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? QString() : settingText(*found);
}

Json settingList(const QStringList &texts)
{
    Json array = Json::array();
    for (const QString &text : texts)
        array.push_back(text.toStdString());
    return array;
}

QString previewCompanyOf(const Json &data)
{
    if (data.contains("company_id") && !data["company_id"].is_null())
        return settingText(data["company_id"]);
    const auto company = data.find("company");
    if (company != data.end() && company->is_object())
        return settingMember(*company, "id");
    return {};
}

} // namespace

const QStringList &visualizerCategories()
{
    static const QStringList categories { u"kitchen"_s, u"bathroom"_s };
    return categories;
}

VisualizerSettings visualizerSettingsOf(const Json &data)
{
    VisualizerSettings settings;
    if (!data.is_object())
        return settings;
    const auto enabled = data.find("enabled");
    settings.enabled = enabled == data.end() || !enabled->is_boolean() || enabled->get<bool>();
    settings.enabledCategories = settingTexts(data, "enabled_categories");
    settings.enabledSceneIds = settingTexts(data, "enabled_scene_ids");
    settings.embedOrigins = settingTexts(data, "embed_origins");
    const auto scenes = data.find("available_scenes");
    if (scenes != data.end() && scenes->is_array()) {
        for (const Json &scene : *scenes) {
            if (!scene.is_object())
                continue;
            const QString thumbnail = settingMember(scene, "thumbnail_url");
            settings.scenes.append({ .id = settingMember(scene, "id"),
                .name = settingMember(scene, "name"),
                .category = settingMember(scene, "category"),
                .thumbnailUrl
                = thumbnail.isEmpty() ? std::nullopt : std::optional<QString>(thumbnail) });
        }
    }
    settings.snippet = settingMember(data, "embed_snippet");
    settings.companyId = previewCompanyOf(data);
    return settings;
}

Json visualizerSettingsBody(const VisualizerSettings &settings)
{
    return Json { { "enabled", settings.enabled },
        { "enabled_categories", settingList(settings.enabledCategories) },
        { "enabled_scene_ids", settingList(settings.enabledSceneIds) },
        { "embed_origins", settingList(settings.embedOrigins) } };
}

bool isOffered(const QStringList &chosen, const QString &value)
{
    return chosen.isEmpty() || chosen.contains(value);
}

QStringList withOffered(QStringList chosen, const QString &value, bool offered)
{
    if (!offered)
        chosen.removeAll(value);
    else if (!chosen.contains(value))
        chosen.append(value);
    return chosen;
}

QUrl visualizerPreviewUrl(const QUrl &baseUrl, const QString &companyId)
{
    QUrl preview = baseUrl.adjusted(
        QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    preview.setPath(coreapi::visualizerWidgetPage.path());
    preview.setQuery(u"company="_s + QString::fromUtf8(QUrl::toPercentEncoding(companyId)));
    return preview;
}
