#include "data/models/visualizer_photo_session.h"

#include "core/utils/json_io.h"

using jsonio::Json;

namespace {

QString textFormOrEmpty(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? jsonio::textForm(*value) : QString();
}

} // namespace

VisualizerPhotoRender VisualizerPhotoRender::fromJson(const Json &json)
{
    jsonio::requireObject(json, "render");
    using namespace jsonio;
    return {
        .id = textFormOrEmpty(json, "id"),
        .materialLabel = readOptionalString(json, "material_label"),
        .resultUrl = readOptionalString(json, "result_url"),
        .createdAt = readLenientDateTime(json, "created_at"),
    };
}

VisualizerPhotoSession VisualizerPhotoSession::fromJson(const Json &json)
{
    jsonio::requireObject(json, "visualizer session");
    VisualizerPhotoSession session { .id = textFormOrEmpty(json, "id"), .renders = {} };
    const Json *renders = jsonio::find(json, "renders");
    if (renders && renders->is_array()) {
        for (const Json &render : *renders) {
            if (render.is_object())
                session.renders.append(VisualizerPhotoRender::fromJson(render));
        }
    }
    return session;
}
