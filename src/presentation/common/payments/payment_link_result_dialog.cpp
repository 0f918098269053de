/*
 * Builds the dialog that presents a finished payment link: a check mark, a line about the sent
 * email where it applies, the link as selectable text and a row of actions. The actions call back
 * into the dialog, which opens or copies the link from its own copy of the result. Opening goes
 * through a launcher plugin looked up in the scope at that moment. The scope is kept by reference
 * and so has to outlive the dialog.
 */
#include "presentation/common/payments/payment_link_result_dialog.h"

#include "core/providers/platform_providers.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/share_link_actions.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The texts come from the parent because the title is needed for the base class, before this
// dialog exists as a widget.
PaymentLinkResultDialog::PaymentLinkResultDialog(
    state::Scope &scope, PaymentLinkResult result, QWidget *parent)
    : ui::Dialog(texts::invoiceCreated(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _result(std::move(result))
{
    setObjectName(u"paymentLinkResultDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *mark = new QLabel(content);
    mark->setPixmap(ui::icon(u"check_circle"_s, ui::theme().colors.primary, 32).pixmap(32, 32));
    layout->addWidget(mark);
    // The line names the client, so it needs both a sent email and a name; with only one of them
    // it is left out.
    if (_result.emailSent && !_result.clientName.isEmpty()) {
        auto *sent = new QLabel(texts::paymentLinkSent(l10n, _result.clientName), content);
        sent->setObjectName(u"paymentLinkSentLine"_s);
        sent->setWordWrap(true);
        layout->addWidget(sent);
    }
    auto *caption = new QLabel(texts::paymentLinkLabel(l10n), content);
    caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(caption);
    layout->addWidget(caption);
    auto *link = new QLabel(_result.link, content);
    link->setObjectName(u"paymentLinkText"_s);
    // Plain text keeps the label from guessing the format and reading characters in the link as
    // markup.
    link->setTextFormat(Qt::PlainText);
    link->setWordWrap(true);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    link->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    // Caps a long link at about three lines plus 16 pixels for the padding: a line spacing of 18
    // gives 18 * 3 + 16 = 70.
    link->setMaximumHeight(link->fontMetrics().lineSpacing() * 3 + 16);
    link->setStyleSheet(u"QLabel { background: %1; border-radius: 8px; }"_s.arg(
        ui::theme().colors.surfaceContainerHighest.name()));
    layout->addWidget(link);
    contentLayout()->addWidget(content);

    // The handlers capture the dialog itself; the widget that receives them is its child, so it
    // goes away with the dialog.
    ShareLinkActionHandlers handlers;
    // The link is handed over before the dialog closes. Copying, in contrast, leaves the dialog
    // open.
    handlers.onOpen = [this] {
        openLink();
        accept();
    };
    handlers.onCopy = [this] { copyLink(); };
    handlers.onClose = [this] { accept(); };
    handlers.onShare = [this] { copyLink(); };
    handlers.copyTooltip = texts::copyLink(l10n);
    contentLayout()->addWidget(new ShareLinkActions(l10n, true, false, handlers, this));
}

// Without a plugin registry or a registered launcher this does nothing and shows no message.
void PaymentLinkResultDialog::openLink()
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    if (!registry)
        return;
    if (auto *launcher = registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher))
        launcher->launch(QUrl(_result.link));
}

void PaymentLinkResultDialog::copyLink()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    ClipboardHelper::copy(this, l10n, _result.link, { .message = texts::copiedToClipboard(l10n) });
}
