#pragma once

#include "data/models/projects/contract_template_option.h"

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's contract templates, one row each; a row closes the dialog with its template.
class SelectTemplateDialog : public ui::Dialog {
    Q_OBJECT
public:
    SelectTemplateDialog(const QList<ContractTemplateOption> &templates, QWidget *parent);

    [[nodiscard]] std::optional<ContractTemplateOption> chosen() const { return _chosen; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    std::optional<ContractTemplateOption> _chosen;
};

/// Asks for one of the company's contract templates and generates a contract of it for the
/// project, saying how it went; the new contract shows in the project's list.
QCoro::Task<void> showCreateProjectContractDialog(
    QWidget *context, state::Scope &scope, QString projectId);
