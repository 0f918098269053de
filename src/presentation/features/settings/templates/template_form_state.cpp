/*
 * Makes new form states from old ones: each withLoaded() fills a copy and returns it, so the
 * caller must store the result.
 */
#include "presentation/features/settings/templates/template_form_state.h"

SmsTemplateFormState SmsTemplateFormState::opening(const std::optional<QString> &id)
{
    SmsTemplateFormState state;
    state.isLoading = id.has_value();
    return state;
}

SmsTemplateFormState SmsTemplateFormState::withLoaded(const SmsTemplate &found) const
{
    // Starting from a copy keeps `isSaving`, which the template does not set.
    SmsTemplateFormState next = *this;
    next.loaded = found;
    next.name = found.name;
    next.body = found.body;
    next.triggerEvent = found.triggerEvent;
    next.isActive = found.isActive;
    next.isSystem = found.isSystem;
    next.isLoading = false;
    return next;
}

bool SmsTemplateFormState::updates(const std::optional<QString> &id) const
{
    // An id alone is not enough: before its template is read, `loaded` is empty and this is false.
    return id.has_value() && loaded.has_value();
}

WorkflowEmailTemplateFormState WorkflowEmailTemplateFormState::withLoaded(
    const WorkflowEmailTemplate &found) const
{
    // `emailWrapper` keeps its value, as it does not come from the template.
    WorkflowEmailTemplateFormState next = *this;
    next.subject = found.subject;
    next.triggerEvent = found.triggerEvent;
    next.isSystem = found.isSystem;
    next.replyToMode = found.replyToMode;
    next.replyToEmail = found.replyToEmail.value_or(QString());
    return next;
}
