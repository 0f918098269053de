/*
 * Shows the sign-in address in a dialog, in a read-only field, with one button to close and one to
 * copy. The function returns as soon as the dialog is open, without waiting for the user.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_sign_in_address.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/clipboard_helper.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAddressLines = 4;

} // namespace

QDialog *showQuickBooksSignInAddress(QWidget *context, const QString &address)
{
    if (!context)
        return nullptr;
    const AppLocalizations l10n = pageTexts(context);
    auto *dialog = new ui::Dialog(texts::quickbooksNoBrowserTitle(l10n), context->window());
    dialog->setObjectName(u"quickBooksSignInAddress"_s);
    // The dialog deletes itself when closed, so a caller that keeps the returned pointer needs a
    // QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIconName(u"open_in_browser"_s, ui::theme().colors.primary);
    dialog->setMessage(texts::quickbooksOpenAddressYourself(l10n));
    // The whole address, broken anywhere: it has no spaces to break at.
    auto *shown = new QPlainTextEdit(address);
    shown->setObjectName(u"quickBooksSignInAddressText"_s);
    shown->setReadOnly(true);
    shown->setWordWrapMode(QTextOption::WrapAnywhere);
    shown->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // Room for the text lines plus the document's margin and the frame, each counted twice for top
    // and bottom. With a line spacing of 16, a margin of 4 and a frame of 1 that is 64 + 8 + 2 =
    // 74 pixels. A longer address scrolls.
    shown->setFixedHeight(shown->fontMetrics().lineSpacing() * kAddressLines
        + 2 * int(shown->document()->documentMargin()) + 2 * shown->frameWidth());
    dialog->contentLayout()->addWidget(shown);
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    ui::Button *copy = dialog->addAction(texts::copyLink(l10n), ui::Dialog::ActionRole::Primary);
    copy->setObjectName(u"quickBooksSignInAddressCopy"_s);
    // The lambda keeps its own copy of the address, because the parameter is only a reference that
    // may be gone by the click.
    QObject::connect(copy, &ui::Button::clicked, dialog, [dialog, address, l10n] {
        ClipboardHelper::copy(QPointer<QWidget>(dialog), l10n, address);
    });
    dialog->open();
    return dialog;
}
