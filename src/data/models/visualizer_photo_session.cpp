/*
 * Reads a visualizer session and its list of renders from JSON. The session parser hands each
 * render object to the render parser and keeps the order of the array.
 */
#include "data/models/visualizer_photo_session.h"

#include "core/utils/json_io.h"

using jsonio::Json;

VisualizerPhotoRender VisualizerPhotoRender::fromJson(const Json &json)
{
    jsonio::requireObject(json, "render");
    using namespace jsonio;
    return {
        .id = jsonio::textFormOrEmpty(json, "id"),
        .materialLabel = readOptionalString(json, "material_label"),
        .resultUrl = readOptionalString(json, "result_url"),
        .createdAt = readLenientDateTime(json, "created_at"),
    };
}

VisualizerPhotoSession VisualizerPhotoSession::fromJson(const Json &json)
{
    jsonio::requireObject(json, "visualizer session");
    VisualizerPhotoSession session { .id = jsonio::textFormOrEmpty(json, "id"), .renders = {} };
    const Json *renders = jsonio::find(json, "renders");
    // A missing or non-array "renders" leaves the list empty instead of failing the session.
    if (renders && renders->is_array()) {
        for (const Json &render : *renders) {
            // The render parser rejects anything but an object, so other elements are skipped
            // first: [{...}, null] yields one render.
            if (render.is_object())
                session.renders.append(VisualizerPhotoRender::fromJson(render));
        }
    }
    return session;
}
