#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies of the company's own paths: its record, its settings, its tax rates and
/// document templates, its keys and outside services, its departments and lead sources.

/// POST /companies: a new company, as JSON or as a form with its logos.
const BodyShape &newCompanyBody();
/// PUT and PATCH /companies/{id}: what changes of the company, as JSON or as a form.
const BodyShape &companyChangesBody();
/// PUT /companies/{id}/settings/chat-widget.
const BodyShape &chatWidgetBody();
/// PUT /companies/{id}/settings/email-template/smtp: the company's own mail server.
const BodyShape &mailServerBody();
/// PUT /companies/{id}/settings/email-template: how the company's e-mails look and go out.
const BodyShape &emailTemplateBody();
/// PUT /companies/{id}/settings/calendar: the company's, or a facility's, calendar.
const BodyShape &calendarSettingsBody();
/// POST /companies/{id}/settings/calendar/holidays: one holiday.
const BodyShape &holidayBody();
/// PUT /companies/{id}/settings/activity-colors: the colours of the built-in kinds of activity.
const BodyShape &activityColorsBody();
/// PUT /companies/{id}/settings/shop: the shop's capacity and shifts, and the boards it cuts.
const BodyShape &shopSettingsBody();
/// PUT /companies/{id}/settings/job-workflow: the stages and checklists of a job.
const BodyShape &jobWorkflowBody();
/// PUT /companies/{id}/settings/quote-pdf, and a document template's settings.
const BodyShape &quotePdfBody();
/// PUT /companies/{id}/settings/quote-workflow: when a quote needs approving.
const BodyShape &quoteWorkflowBody();
/// PUT /companies/{id}/settings/crm-workflow: the stage moves that events make.
const BodyShape &crmWorkflowBody();
/// PUT /companies/{id}/settings/invoice: the invoices' defaults.
const BodyShape &invoiceSettingsBody();
/// PUT /companies/{id}/settings/notifications: the company's notification defaults.
const BodyShape &companyNotificationsBody();
/// PUT /companies/{id}/settings/quote-widget: the website's quote request form.
const BodyShape &quoteWidgetBody();
/// PUT /companies/{id}/settings/onboarding: the setup checklist and the features of interest.
const BodyShape &onboardingBody();
/// PUT /companies/{id}/settings/sms: which events send a text message.
const BodyShape &smsSettingsBody();
/// PUT /companies/{id}/pricing/settings and /companies/{id}/settings/pricing.
const BodyShape &pricingSettingsBody();
/// POST /companies/{id}/tax-rates: a new tax rate.
const BodyShape &newTaxRateBody();
/// PUT and PATCH /companies/{id}/tax-rates/{rate}.
const BodyShape &taxRateChangesBody();
/// POST /companies/{id}/document-templates, PUT and PATCH of one.
const BodyShape &documentTemplateBody();
/// POST /api-tokens: a new key for the company's own programs.
const BodyShape &apiTokenBody();
/// POST /webhooks, PUT and PATCH /webhooks/{id}.
const BodyShape &webhookBody();
/// A change of a webhook: only the members given change.
const BodyShape &webhookChangeBody();
/// POST and PUT /payment-gateways/{gateway}: the gateway's keys and settings.
const BodyShape &paymentGatewayBody();
/// POST /payment-gateways/{gateway}/test: the keys to try, or none for the stored ones.
const BodyShape &paymentGatewayTestBody();
/// POST /departments, PUT /departments/{id}.
const BodyShape &departmentBody();
/// POST /lead-sources, PUT /lead-sources/{id}.
const BodyShape &leadSourceBody();

} // namespace backend
