#pragma once

#include "data/models/quotes/document_template.h"

#include "state/state.h"

/// The writes hold nothing: their state is always this.
struct PrintTemplateWritesIdle {
    bool operator==(const PrintTemplateWritesIdle &) const = default;
};

/// Stores a print template edited in the customizer. Its change notice makes the template
/// lists load again; a failure reaches the caller.
class PrintTemplateWritesHolder : public state::AsyncNotifier<PrintTemplateWritesIdle> {
public:
    QCoro::Task<PrintTemplateWritesIdle> build() override;

    /// A template without an id is created, any other changed; answers what was stored.
    QCoro::Task<DocumentTemplate> save(QString companyId, DocumentTemplate documentTemplate);
};

/// Kept from its first use: a save still on its way when the editor closes finishes.
inline const auto printTemplateWritesProvider
    = state::asyncNotifierProvider<PrintTemplateWritesHolder>(state::Lifetime::KeepAlive);
