#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// A room scene the company may offer in its visualizer.
struct VisualizerScene {
    QString id;
    QString name;
    QString category;
    std::optional<QString> thumbnailUrl;
};

/// The company's visualizer as its settings page edits it, with what the backend makes of it.
struct VisualizerSettings {
    bool enabled = true;
    /// Empty offers every category; likewise every scene.
    QStringList enabledCategories;
    QStringList enabledSceneIds;
    /// Empty lets every web site embed the visualizer.
    QStringList embedOrigins;
    QList<VisualizerScene> scenes;
    QString snippet;
    QString companyId;
};

/// The room categories offered for choice, in their order.
const QStringList &visualizerCategories();

/// The settings as the backend sends them; ids sent as numbers are read as their digits.
VisualizerSettings visualizerSettingsOf(const nlohmann::ordered_json &data);
/// What a save sends: the four values the user edits, and nothing else.
nlohmann::ordered_json visualizerSettingsBody(const VisualizerSettings &settings);

/// Whether `value` shows as chosen: an empty set offers everything.
bool isOffered(const QStringList &chosen, const QString &value);
/// `chosen` with `value` added or taken out; an empty set stays empty when a value it did not
/// hold is taken out.
QStringList withOffered(QStringList chosen, const QString &value, bool offered);

/// The widget's page for `companyId` at the origin of the backend's `baseUrl`.
QUrl visualizerPreviewUrl(const QUrl &baseUrl, const QString &companyId);
