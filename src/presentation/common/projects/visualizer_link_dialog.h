#pragma once

#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The message that hands the client a visualizer link, in the company's name.
[[nodiscard]] QString visualizerMessage(
    QWidget *context, const QString &companyName, const QString &link);

/// Creates a new visualizer link for the project (and the quote when given) and offers to copy
/// it or e-mail it to the client; completes when the dialog closes. Each opening makes a new
/// session on the backend.
QCoro::Task<void> showVisualizerLinkDialog(QWidget *context, state::Scope &scope,
    std::optional<QString> clientId, QString projectId, std::optional<QString> quoteId);
