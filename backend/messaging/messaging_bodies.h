#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies of the mail the company sends from the stand-in.

/// POST /email-logs/send: a mail of the user's own, about a project or a client.
const BodyShape &customMailBody();
/// A template of the mail a stage move or a manual send fills in (POST
/// /workflow-email-templates, PUT /workflow-email-templates/{id}); the stage preview reads its
/// `body`, the client its `body_html`.
const BodyShape &workflowEmailTemplateBody();
/// A text message's template (POST /sms-templates, PUT /sms-templates/{id}).
const BodyShape &smsTemplateBody();
/// An install sign-off's template (POST /install-sign-off-templates, PUT .../{id}).
const BodyShape &installSignOffTemplateBody();
/// The unsaved template a preview fills: an e-mail's, a text message's or a document's.
const BodyShape &emailTemplatePreviewBody();
const BodyShape &smsTemplatePreviewBody();
const BodyShape &documentTemplatePreviewBody();
/// POST /workflow-email-templates/{id}/send.
const BodyShape &templateSendBody();

} // namespace backend
