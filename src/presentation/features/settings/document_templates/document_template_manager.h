#pragma once

#include "data/models/quotes/document_template.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The print template actions hold nothing: their state is always this.
struct DocumentTemplateActionsIdle {
    bool operator==(const DocumentTemplateActionsIdle &) const = default;
};

/// Copies, marks as the default and deletes the signed-in company's print templates; each does
/// nothing without a company. Each write's change notice makes the template lists load again; a
/// failure is logged and reaches the caller.
class DocumentTemplateManager : public state::AsyncNotifier<DocumentTemplateActionsIdle> {
public:
    QCoro::Task<DocumentTemplateActionsIdle> build() override;

    /// Stores `copy` as a new template.
    QCoro::Task<> duplicate(DocumentTemplate copy);
    QCoro::Task<> makeDefault(QString templateId);
    QCoro::Task<> remove(QString templateId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto documentTemplateManagerProvider
    = state::asyncNotifierProvider<DocumentTemplateManager>(state::Lifetime::KeepAlive);
