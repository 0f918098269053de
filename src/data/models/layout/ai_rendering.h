#pragma once

#include <QString>

#include <optional>

// The picture the backend rendered from a 3D view, stored among the project's files.
struct AiRendering {
    QString fileId;
    QString name;
    QString url;

    bool operator==(const AiRendering &) const = default;
};

// What a rendering asks for besides the picture; each is sent only when given.
struct AiRenderLook {
    std::optional<QString> countertop;
    std::optional<QString> floor;
    std::optional<QString> style;
    std::optional<QString> walls;
};
