/*
 * Declares the JSON bodies that writes to files and folders accept. The shapes are function-local
 * statics, built on the first call and shared afterwards, so callers may keep the references.
 */
#include "backend/files/files_bodies.h"

namespace backend {

namespace {

using Field = FieldShape;

} // namespace

const BodyShape &fileIdsBody()
{
    static const BodyShape shape { required("file_ids", Field::arrayOf(Field::reference())) };
    return shape;
}

const BodyShape &ownedFileChangesBody()
{
    // All fields are optional, so a change sends just what it alters. `orNull` marks the ones that
    // also accept null; `name` and `client_visible` don't.
    static const BodyShape shape {
        optional("name", Field::text(255)),
        optional("folder_id", Field::reference().orNull()),
        optional("notes", Field::text(2000).orNull()),
        optional("category", Field::shortText().orNull()),
        // A moment or a day as ISO text.
        optional("expires_at", Field::text(32).orNull()),
        optional("client_visible", Field::boolean()),
    };
    return shape;
}

const BodyShape &ownedFolderBody()
{
    static const BodyShape shape {
        required("name", Field::text(255)),
        optional("parent_id", Field::reference().orNull()),
        optional("color", Field::text(32).orNull()),
    };
    return shape;
}

const BodyShape &ownedFolderChangesBody()
{
    // Unlike the body for making a folder, this one has no `color` and doesn't insist on a name.
    static const BodyShape shape {
        optional("name", Field::text(255)),
        optional("parent_id", Field::reference().orNull()),
        optional("client_visible", Field::boolean()),
    };
    return shape;
}

} // namespace backend
