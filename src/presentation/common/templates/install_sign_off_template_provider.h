/*
 * Supplies the install sign-off side of the shared template store: the traits type says which
 * record, fields, data source and resource to use, and the shared loaders and writes do the rest.
 * A write goes to the data source and then waits for the resource's readers, the list among them,
 * before it returns. The notifier's state follows that list.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_template_datasource_provider.h"
#include "data/models/messaging/template_requests.h"
#include "data/models/projects/install_sign_off_template.h"
#include "presentation/common/templates/template_store.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The install sign-off templates, from which a finished installation's sign-off is made.
struct InstallSignOffTemplateKind {
    using Record = InstallSignOffTemplate;
    using Fields = DocumentTemplateFields;
    using PreviewText = DocumentPreviewText;
    // Returned by reference, so the loaders and the writes reach the one provider object.
    static const auto &source() { return installSignOffTemplateDataSourceProvider; }
    static const QString &resource() { return backendresource::installSignOffTemplates; }
};

QCoro::Task<TemplateVariableList> loadInstallSignOffTemplateVariables(state::Ref &ref);

/// The company's install sign-off templates in their set order.
inline const auto installSignOffTemplateListProvider
    = state::futureProvider(loadTemplateList<InstallSignOffTemplateKind>);
inline const auto installSignOffTemplateByIdProvider
    = state::futureProviderFamily<QString>(loadTemplateById<InstallSignOffTemplateKind>);
/// The variables such a template may use.
inline const auto installSignOffTemplateVariablesProvider
    = state::futureProvider(loadInstallSignOffTemplateVariables);

class InstallSignOffTemplateNotifier final
    : public TemplateStoreNotifier<InstallSignOffTemplateKind> {
public:
    // Awaits the list provider instead of the data source, so the sorting stays in one place.
    QCoro::Task<QList<InstallSignOffTemplate>> build() override;
};

inline const auto installSignOffTemplateProvider
    = state::asyncNotifierProvider<InstallSignOffTemplateNotifier>(state::Lifetime::KeepAlive);
