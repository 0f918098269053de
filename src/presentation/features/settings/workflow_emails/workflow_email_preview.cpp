/*
 * Builds the e-mail document shown in previews, from a template body and the company's frame.
 */
#include "presentation/features/settings/workflow_emails/workflow_email_preview.h"

#include "data/labels/template_document.h"
#include "data/labels/workflow_email_samples.h"
#include "presentation/common/email/email_body_wrapping.h"

using namespace Qt::StringLiterals;

namespace workflowemailpreview {

QString wrapEmail(const QString &html, const std::optional<QString> &wrapper, bool withSampleValues)
{
    // Samples go into the body before its links are styled. Variables in the frame itself are left
    // as they are.
    const QString body
        = stylizeActionLinks(withSampleValues ? replaceVariablesWithSamples(html) : html);
    if (wrapper && wrapper->contains(kEmailBodyMarker)) {
        // `replace` changes the string in place, hence the copy of the frame.
        QString framed = *wrapper;
        return framed.replace(kEmailBodyMarker.toString(), body);
    }
    return wrapTemplateHtml(body);
}

} // namespace workflowemailpreview
