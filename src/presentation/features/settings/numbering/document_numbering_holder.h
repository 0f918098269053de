#pragma once

#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// Stores the changes of the signed-in company's numbering and hands the stored company to the
/// session, which follows even when the page has gone meanwhile. Sends nothing without a company
/// or without a change; a failure reaches the caller.
class DocumentNumberingHolder final : public state::Notifier<bool> {
public:
    bool build() override { return true; }

    QCoro::Task<> save(DocumentNumbering stored, DocumentNumbering typed);
};

inline const auto documentNumberingHolderProvider
    = state::notifierProvider<DocumentNumberingHolder>();
