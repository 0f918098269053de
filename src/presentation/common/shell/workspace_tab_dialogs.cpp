#include "presentation/common/shell/workspace_tab_dialogs.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WorkspaceTabRenameDialog::WorkspaceTabRenameDialog(const QString &initial, QWidget *parent)
    : ui::Dialog(texts::rename(AppLocalizations::of(parent)), parent)
    , _field(new ui::TextField(texts::name(AppLocalizations::of(parent)), this))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"workspaceTabRenameDialog"_s);
    _field->setObjectName(u"workspaceTabNameField"_s);
    _field->lineEdit()->setText(initial);
    contentLayout()->addWidget(_field);
    addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled)
        ->setObjectName(u"workspaceTabRenameCancel"_s);
    addAction(texts::save(l10n), ActionRole::Primary, kSaved)
        ->setObjectName(u"workspaceTabRenameSave"_s);
    connect(_field->lineEdit(), &QLineEdit::returnPressed, this, [this] { done(kSaved); });
    _field->lineEdit()->setFocus();
}

std::optional<QString> WorkspaceTabRenameDialog::answer() const
{
    if (result() != kSaved)
        return std::nullopt;
    return _field->text();
}

bool confirmTabClose(QWidget *context, const QString &name)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::close(l10n);
    const std::optional<bool> answer = ConfirmationDialog::show(
        context, texts::close(l10n), texts::closeTabConfirmation(l10n, name), options);
    return answer == true;
}

std::optional<QString> promptTabName(QWidget *context, const QString &initial)
{
    WorkspaceTabRenameDialog dialog(initial, context);
    dialog.exec();
    return dialog.answer();
}
