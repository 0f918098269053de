#pragma once

#include <QString>

#include <optional>

// The project (and optionally the client and quote) a visualizer photo link is made for.
struct VisualizerPhotoLinkRequest {
    QString projectId;
    std::optional<QString> clientId;
    std::optional<QString> quoteId;

    bool operator==(const VisualizerPhotoLinkRequest &) const = default;
};
