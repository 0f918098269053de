#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies of the mail the company sends from the stand-in.

/// POST /email-logs/send: a mail of the user's own, about a project or a client.
const BodyShape &customMailBody();
/// A template of the mail a stage move or a manual send fills in (POST
/// /workflow-email-templates); the stage preview reads its `body`, the client its `body_html`.
const BodyShape &workflowEmailTemplateBody();

} // namespace backend
