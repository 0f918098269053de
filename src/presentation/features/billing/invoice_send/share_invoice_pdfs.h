#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Builds one PDF per layout of `payload` and keeps them on the backend for the e-mail, the
/// first replacing those kept before. Gives the payload with `use_shared_pdfs` once every one
/// is kept; otherwise, or once `context` is gone, the payload unchanged, so that the backend
/// renders the documents itself. Never fails.
QCoro::Task<nlohmann::ordered_json> shareInvoicePdfsForSend(QPointer<QWidget> context,
    state::Scope &scope, AppLocalizations l10n, QString invoiceId, nlohmann::ordered_json payload);
