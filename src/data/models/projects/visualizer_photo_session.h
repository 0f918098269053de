/*
 * Declares a visualizer session, which holds its renders by value, and the static readers that
 * build both from JSON.
 */
#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The three optional fields must be tested before use; `id` is a plain text that starts empty.
struct VisualizerPhotoRender {
    QString id;
    std::optional<QString> materialLabel;
    std::optional<QString> resultUrl;
    std::optional<DateTime> createdAt;

    static VisualizerPhotoRender fromJson(const nlohmann::ordered_json &json);
};

// A project's visualizer session; renders that are not objects are skipped.
struct VisualizerPhotoSession {
    QString id;
    QList<VisualizerPhotoRender> renders;

    static VisualizerPhotoSession fromJson(const nlohmann::ordered_json &json);
};
