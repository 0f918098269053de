#include "backend/messaging/messaging_bodies.h"

namespace backend {

const BodyShape &customMailBody()
{
    using Shape = FieldShape;
    static const BodyShape shape {
        required("recipient_email", Shape::text()),
        required("subject", Shape::text()),
        required("body", Shape::text(100000)),
        optional("project_id", Shape::reference()),
        optional("client_id", Shape::reference()),
        optional("cc", Shape::arrayOf(Shape::text(), 50)),
        optional("bcc", Shape::arrayOf(Shape::text(), 50)),
        optional("attachment_ids", Shape::arrayOf(Shape::reference(), 50)),
    };
    return shape;
}

} // namespace backend
