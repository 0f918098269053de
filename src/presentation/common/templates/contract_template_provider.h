/*
 * Ties the contract templates to the shared template store through a traits type, which the
 * loaders and the notifier take as their parameter. The list and by-id providers do the reading,
 * while the notifier does the writing. Its own state comes from the list provider, so both show
 * the same sorted list.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_template_datasource_provider.h"
#include "data/models/messaging/template_requests.h"
#include "data/models/projects/contract_template.h"
#include "presentation/common/templates/template_store.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The contract templates, from which the company's contracts are made.
struct ContractTemplateKind {
    using Record = ContractTemplate;
    using Fields = DocumentTemplateFields;
    using PreviewText = DocumentPreviewText;
    static const auto &source() { return contractTemplateDataSourceProvider; }
    // The loaders register this resource and each write waits for its readers to settle, so both
    // sides must get the same one.
    static const QString &resource() { return backendresource::contractTemplates; }
};

QCoro::Task<TemplateVariableList> loadContractTemplateVariables(state::Ref &ref);

/// The company's contract templates in their set order.
inline const auto contractTemplateListProvider
    = state::futureProvider(loadTemplateList<ContractTemplateKind>);
// Each template id has a read of its own.
inline const auto contractTemplateByIdProvider
    = state::futureProviderFamily<QString>(loadTemplateById<ContractTemplateKind>);
/// The variables such a template may use.
inline const auto contractTemplateVariablesProvider
    = state::futureProvider(loadContractTemplateVariables);

class ContractTemplateNotifier final : public TemplateStoreNotifier<ContractTemplateKind> {
public:
    QCoro::Task<QList<ContractTemplate>> build() override;
};

inline const auto contractTemplateProvider
    = state::asyncNotifierProvider<ContractTemplateNotifier>(state::Lifetime::KeepAlive);
