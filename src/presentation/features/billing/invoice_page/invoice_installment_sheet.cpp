/*
 * Shows a bottom sheet for one instalment and waits until the user picks an entry or dismisses it.
 * The caller decides which choices appear and in what order; this code gives each its wording,
 * icon and object name, and reports the pick without acting on it. The sheet runs its own event
 * loop, so other code can run before the call returns.
 */
#include "presentation/features/billing/invoice_page/invoice_installment_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"

#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct InstallmentEntryLook {
    QString title;
    QString icon;
    QString name;
};

// Maps a choice to how its tile looks. A new enum value needs a case here, or its tile comes out
// with no title, icon or name.
InstallmentEntryLook installmentEntryLook(InstallmentChoice choice, const AppLocalizations &l10n)
{
    using C = InstallmentChoice;
    switch (choice) {
    case C::unlink:
        return { texts::unlinkPayment(l10n), u"link_off"_s, u"installmentUnlink"_s };
    case C::pay:
        return { texts::markAsPaid(l10n), u"payments"_s, u"installmentPay"_s };
    case C::linkRecorded:
        return { texts::linkToExistingPayment(l10n), u"link"_s, u"installmentLinkRecorded"_s };
    case C::linkQuickBooks:
        return { texts::linkToExistingQuickbooksPayment(l10n), u"cloud"_s,
            u"installmentLinkQuickBooks"_s };
    case C::edit:
        return { texts::edit(l10n), u"edit"_s, u"installmentEdit"_s };
    case C::send:
        return { texts::send(l10n), u"send"_s, u"installmentSend"_s };
    case C::remove:
        return { texts::delete_(l10n), u"delete_outline"_s, u"installmentDelete"_s };
    }
    // Reached only by a value that none of the cases names.
    return {};
}

} // namespace

std::optional<InstallmentChoice> chooseInstallmentAction(
    QWidget *context, const InstallmentSheetHead &head, const QList<InstallmentChoice> &choices)
{
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"installmentSheet"_s);
    QVBoxLayout *column = ui::column(content, theme.spacing.xs);
    column->addWidget(invoiceText(head.title, theme.text.titleMedium, "installmentSheetTitle"));
    column->addWidget(
        invoiceMutedText(head.summary, theme.text.bodyMedium, "installmentSheetSummary"));
    column->addWidget(new ui::Divider);
    // The paid mark is a disabled tile with no handler: it states a fact and cannot be chosen.
    if (head.paid) {
        auto *paid = new ui::ListTile(texts::paymentStatusPaid(l10n));
        paid->setObjectName(u"installmentPaid"_s);
        paid->setLeadingIcon(u"check_circle"_s);
        paid->setContentColor(readableAccent(invoiceGreen()));
        paid->setEnabled(false);
        column->addWidget(paid);
    }
    // The sheet is built before the tiles because their handlers need it; tiles added to the
    // column afterwards still land in its content.
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    sheet->setHeightFraction(std::nullopt);
    std::optional<InstallmentChoice> chosen;
    for (const InstallmentChoice choice : choices) {
        const InstallmentEntryLook look = installmentEntryLook(choice, l10n);
        auto *tile = new ui::ListTile(look.title);
        tile->setObjectName(look.name);
        tile->setLeadingIcon(look.icon);
        // Removal stands out in red from the other entries.
        if (choice == InstallmentChoice::remove)
            tile->setContentColor(readableAccent(invoiceRed()));
        // Capturing the local by reference works because exec() below does not return before the
        // sheet's loop ends, so the variable outlives the clicks. The choice is stored before
        // accept() ends that loop.
        QObject::connect(tile, &ui::ListTile::clicked, sheet, [sheet, &chosen, choice] {
            chosen = choice;
            sheet->accept();
        });
        column->addWidget(tile);
    }
    // The sheet may be destroyed while its event loop runs, for instance along with its parent.
    // The guarded pointer then turns null, and the raw one must not be touched.
    const QPointer<ui::BottomSheet> alive(sheet);
    sheet->exec();
    if (alive)
        sheet->deleteLater();
    // Still empty when no tile was clicked, which is how a dismissal reads to the caller.
    return chosen;
}
