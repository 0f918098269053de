/*
 * Reads a visualizer session and its renders from JSON through one field table per type. A
 * session's fromJson checks for an object and walks its table, whose `renders` entry calls
 * readRenders, which in turn calls the render's own fromJson for the elements it keeps.
 */
#include "data/models/projects/visualizer_photo_session.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Renders that are not objects are skipped, like a value that is not a list.
QList<VisualizerPhotoRender> readRenders(const Json &json, std::string_view key)
{
    QList<VisualizerPhotoRender> renders;
    // The pointer is tested before use, so a missing key ends in the same empty list as a value of
    // another kind.
    const Json *value = jsonio::find(json, key);
    if (value && value->is_array()) {
        for (const Json &render : *value) {
            // Tested here because fromJson requires an object: a list of an object, the number 5
            // and another object gives two renders, in their order.
            if (render.is_object())
                renders.append(VisualizerPhotoRender::fromJson(render));
        }
    }
    return renders;
}

const auto &visualizerPhotoRenderFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = VisualizerPhotoRender;
    // Built once, on the first call, and shared by reference afterwards.
    static const auto fields
        = describe("VisualizerPhotoRender", field("id", &R::id, textFormOrEmpty),
            field("material_label", &R::materialLabel, readOptionalString),
            field("result_url", &R::resultUrl, readOptionalString),
            field("created_at", &R::createdAt, readLenientDateTime));
    return fields;
}

const auto &visualizerPhotoSessionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = VisualizerPhotoSession;
    static const auto fields = describe("VisualizerPhotoSession",
        field("id", &R::id, textFormOrEmpty), field("renders", &R::renders, readRenders));
    return fields;
}

} // namespace

VisualizerPhotoRender VisualizerPhotoRender::fromJson(const Json &json)
{
    jsonio::requireObject(json, "render");
    return recordfields::readFields(json, visualizerPhotoRenderFields());
}

VisualizerPhotoSession VisualizerPhotoSession::fromJson(const Json &json)
{
    jsonio::requireObject(json, "visualizer session");
    return recordfields::readFields(json, visualizerPhotoSessionFields());
}
