/*
 * Offers a template data source for each of four kinds, pairing the record type its replies are
 * read as with the rows its requests use. The client comes from its provider, while the rows are
 * namespace constants that the data source can refer to without owning.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/message_template_datasource.h"
#include "data/datasources/messaging/messaging_api.h"
#include "data/models/messaging/sms_template.h"
#include "data/models/messaging/workflow_email_template.h"
#include "data/models/projects/contract_template.h"
#include "data/models/projects/install_sign_off_template.h"

#include "state/providers.h"

#include <memory>

/* The record type and the rows must be of the same kind. The compiler cannot check this, because
   the rows of all kinds share one type. */
inline const auto workflowEmailTemplateDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<MessageTemplateDataSource<WorkflowEmailTemplate>>(
            ref.watch(apiClientProvider), messagingapi::workflowEmailTemplates);
    },
    state::Lifetime::KeepAlive);

inline const auto smsTemplateDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<MessageTemplateDataSource<SmsTemplate>>(
            ref.watch(apiClientProvider), messagingapi::smsTemplates);
    },
    state::Lifetime::KeepAlive);

inline const auto contractTemplateDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<MessageTemplateDataSource<ContractTemplate>>(
            ref.watch(apiClientProvider), messagingapi::contractTemplates);
    },
    state::Lifetime::KeepAlive);

inline const auto installSignOffTemplateDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<MessageTemplateDataSource<InstallSignOffTemplate>>(
            ref.watch(apiClientProvider), messagingapi::installSignOffTemplates);
    },
    state::Lifetime::KeepAlive);
