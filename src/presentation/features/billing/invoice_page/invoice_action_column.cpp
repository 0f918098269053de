/*
 * Turns a list of invoice commands into a vertical stack of buttons. A lookup gives a command its
 * texts, icon, button style and object name; the builder then walks the list in the caller's order
 * and adapts the button to whether its command is in the busy set. Nothing is kept between calls,
 * so a change to the list or the busy set shows once the caller builds a new column.
 */
#include "presentation/features/billing/invoice_page/invoice_action_column.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_page.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// An empty `busyLabel` means the command has no wording of its own for being busy; the button then
// keeps `label` while it is disabled.
struct InvoiceActionLook {
    QString label;
    QString busyLabel;
    QString icon;
    ui::Button::Variant variant = ui::Button::Variant::Outlined;
    const char *name = "";
};

InvoiceActionLook invoiceActionLook(InvoicePageAction action, const AppLocalizations &l10n)
{
    using A = InvoicePageAction;
    using V = ui::Button::Variant;
    switch (action) {
    case A::send:
        return { texts::sendInvoiceToClient(l10n), texts::sending(l10n), u"send"_s, V::Filled,
            "invoiceSendButton" };
    case A::activate:
        return { texts::activateInvoice(l10n), texts::sending(l10n), u"check_circle"_s, V::Outlined,
            "invoiceActivateButton" };
    case A::recordPayment:
        return { texts::recordPayment(l10n), {}, u"payment"_s, V::Filled,
            "invoiceRecordPaymentButton" };
    case A::viewPaymentLink:
        return { texts::viewPaymentLink(l10n), {}, u"link"_s, V::Outlined,
            "invoiceViewPaymentLinkButton" };
    case A::copyPaymentLink:
        return { texts::copyDepositPaymentLink(l10n), {}, u"content_copy"_s, V::Outlined,
            "invoiceCopyPaymentLinkButton" };
    case A::resend:
        return { texts::resendInvoice(l10n), texts::sending(l10n), u"refresh"_s, V::Outlined,
            "invoiceResendButton" };
    case A::createPaymentPlan:
        return { texts::createPaymentPlan(l10n), {}, u"schedule"_s, V::Outlined,
            "invoiceCreatePlanButton" };
    case A::exportToQuickBooks:
        return { texts::exportToQuickBooks(l10n), texts::syncing(l10n), u"cloud_upload"_s,
            V::Outlined, "invoiceExportButton" };
    }
    // Reached for a value that no case names; the button then comes out outlined, with neither
    // text nor icon.
    return {};
}

} // namespace

QWidget *invoiceActionColumn(const QList<InvoicePageAction> &actions,
    const QSet<InvoicePageAction> &busy, const AppLocalizations &l10n,
    const std::function<void(InvoicePageAction)> &run)
{
    auto *column = new QWidget;
    column->setObjectName(u"invoiceActionColumn"_s);
    QVBoxLayout *layout = ui::column(column, ui::theme().spacing.sm);
    for (InvoicePageAction action : actions) {
        const InvoiceActionLook look = invoiceActionLook(action, l10n);
        const bool working = busy.contains(action);
        // While busy, `resend` changes to its sending text, whereas `recordPayment` has an empty
        // busy text and keeps its normal one. Both are disabled below.
        auto *button = new ui::Button(
            working && !look.busyLabel.isEmpty() ? look.busyLabel : look.label, look.variant);
        button->setObjectName(QString::fromLatin1(look.name));
        button->setIconName(look.icon);
        button->setEnabled(!working);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (action == InvoicePageAction::recordPayment) {
            button->setContainerColor(invoiceGreen());
            button->setContentColor(argb(fixedcolors::kWhite));
        }
        // `run` is a reference to the caller's function, so the handler takes a copy: a click
        // comes long after this call has returned.
        QObject::connect(button, &ui::Button::clicked, button, [run, action] { run(action); });
        layout->addWidget(button);
    }
    return column;
}
