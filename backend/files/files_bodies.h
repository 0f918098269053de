#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies the writes of an owner's files and folders take (a project's, a client's, an
/// account's, an activity's, a piece's: one handler serves them all).

/// The owner's files deleted at once (POST .../files/bulk-delete).
const BodyShape &fileIdsBody();
/// A file of the owner's changed (PUT .../files/{id}).
const BodyShape &ownedFileChangesBody();
/// A folder of the owner's files made (POST .../folders).
const BodyShape &ownedFolderBody();
/// A folder changed (PUT .../folders/{id}).
const BodyShape &ownedFolderChangesBody();

} // namespace backend
