/*
 * Builds, on first use, the shape that a request to block a visitor's address must have.
 */
#include "backend/company/chat_widget_bodies.h"

#include "backend/server/body_shape.h"

namespace backend {

const BodyShape &widgetBlockBody()
{
    static const BodyShape shape {
        required("email", FieldShape::text(255)),
        optional("reason", FieldShape::text(2000)),
    };
    return shape;
}

} // namespace backend
