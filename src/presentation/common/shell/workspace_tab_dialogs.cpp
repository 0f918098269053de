/*
 * Builds the two dialogs a tab needs, worded in the language found from the widget they open over.
 * The rename prompt blocks until it is answered and hands the name back as a value, while the
 * close question returns at once and delivers its answer through a callback, so code after the two
 * calls runs at different moments.
 */
#include "presentation/common/shell/workspace_tab_dialogs.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

using namespace Qt::StringLiterals;

WorkspaceTabRenameDialog::WorkspaceTabRenameDialog(const QString &initial, QWidget *parent)
    : TextPromptDialog(texts::rename(AppLocalizations::of(parent)),
        texts::name(AppLocalizations::of(parent)), initial, parent)
{
    setObjectName(u"workspaceTabRenameDialog"_s);
    field()->setObjectName(u"workspaceTabNameField"_s);
    cancelButton()->setObjectName(u"workspaceTabRenameCancel"_s);
    saveButton()->setObjectName(u"workspaceTabRenameSave"_s);
}

void confirmTabClose(QWidget *context, const QString &name, std::function<void()> confirmed)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::close(l10n);
    ConfirmationDialog::askThen(context, texts::close(l10n),
        texts::closeTabConfirmation(l10n, name), options, std::move(confirmed));
}

std::optional<QString> promptTabName(QWidget *context, const QString &initial)
{
    WorkspaceTabRenameDialog dialog(initial, context);
    // exec() runs a nested event loop, so other events, tab changes among them, are handled before
    // this returns.
    dialog.exec();
    return dialog.savedText();
}
