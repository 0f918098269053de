/*
 * Shows one dialog about a missing or unsigned contract and turns the way it was closed into a
 * word for the caller. The contract box, the proceed button and the main action each close the
 * dialog with their own result code, and the coroutine waits for that code and maps it to an
 * answer. Nothing is sent, created or opened here; that is left to the caller. Since the main code
 * stands for two answers, `pending` decides both the wording and the meaning of that button.
 */
#include "presentation/features/quotes/quote_page/orders/contract_for_order_dialog.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Above the overlay's own answers (2 is a click outside).
constexpr int kContractView = 10;
// One code serves both "resend" and "create", because a dialog shows just one of them.
constexpr int kContractMain = 11;
constexpr int kContractProceed = 12;

/// The badge of a contract's status: signed green, sent blue, viewed orange, others plain.
StatusBadge *contractStatusBadge(const AppLocalizations &l10n, const QString &status)
{
    // The raw status is the starting label, so a status not matched below still shows a badge,
    // with its own text and the default colour.
    StatusBadgeOptions options { .label = status, .size = BadgeSize::large };
    if (status == u"signed") {
        options.label = texts::signed_(l10n);
        options.color = QColor(fixedcolors::kForest);
    } else if (status == u"sent") {
        options.label = texts::sent(l10n);
        options.color = QColor(fixedcolors::kBlue500);
    } else if (status == u"viewed") {
        options.label = texts::viewed(l10n);
        options.color = QColor(fixedcolors::kOrange500);
    } else if (status == u"draft") {
        // A draft gets a translated label but keeps the default colour.
        options.label = texts::statusDraft(l10n);
    }
    auto *badge = new StatusBadge(options);
    badge->setObjectName(u"contractForOrderBadge"_s);
    return badge;
}

// The whole card acts as a button: a click closes the dialog with the view code. It has no parent
// until the caller adds it to the dialog's layout.
QWidget *contractBox(
    const AppLocalizations &l10n, const ContractForOrderShown &contract, ui::Dialog *dialog)
{
    auto *box = new ui::Card(ui::Card::Variant::Filled);
    box->setObjectName(u"contractForOrderContract"_s);
    box->setToolTip(texts::viewContract(l10n));
    box->setClickable(true);
    auto *row = new QHBoxLayout;
    row->addWidget(new IconView(u"description"_s, 20, ui::theme().colors.primary));
    auto *label = new QLabel(contract.label);
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    row->addWidget(label, 1);
    row->addWidget(contractStatusBadge(l10n, contract.status));
    row->addWidget(new IconView(u"chevron_right"_s, 20, ui::theme().colors.onSurfaceVariant));
    box->contentLayout()->addLayout(row);
    // The dialog is the context object, so the connection goes when the dialog does.
    QObject::connect(box, &ui::Card::clicked, dialog, [dialog] { dialog->done(kContractView); });
    return box;
}

} // namespace

// The arguments other than `page` are taken by value because the coroutine outlives the call that
// starts it. `page` is used only before the wait, so nothing here touches it after the dialog has
// closed.
QCoro::Task<std::optional<QString>> askContractForOrder(
    QWidget *page, bool pending, std::optional<ContractForOrderShown> contract)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(
        pending ? texts::contractPendingSignature(l10n) : texts::contractRequiredForOrder(l10n),
        page->window());
    dialog->setObjectName(u"contractForOrderDialog"_s);
    dialog->setIconName(pending ? u"hourglass_top"_s : u"gavel"_s,
        pending ? QColor(fixedcolors::kOrange700) : ui::theme().colors.error);
    dialog->setMessage(pending ? texts::contractPendingSignatureDescription(l10n)
                               : texts::contractRequiredForOrderDescription(l10n));
    // Without a contract there is no box to click, so "view" cannot be the answer.
    if (contract)
        dialog->contentLayout()->addWidget(contractBox(l10n, *contract, dialog));
    // Going on without a contract is a text button in the content, apart from the cancel and main
    // actions.
    auto *proceed = new ui::Button(texts::proceedAnyway(l10n), ui::Button::Variant::Text);
    proceed->setObjectName(u"contractForOrderProceed"_s);
    QObject::connect(
        proceed, &ui::Button::clicked, dialog, [dialog] { dialog->done(kContractProceed); });
    dialog->contentLayout()->addWidget(proceed, 0, Qt::AlignLeft);
    // Cancel closes with QDialog::Rejected, which is 0 and so falls to the default case below.
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"contractForOrderCancel"_s);
    dialog
        ->addAction(pending ? texts::resendContract(l10n) : texts::sendContract(l10n),
            ui::Dialog::ActionRole::Primary, kContractMain)
        ->setObjectName(u"contractForOrderMain"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    // Execution pauses here until the dialog finishes. For example, the main button gives 11,
    // which becomes "resend" when a contract is pending and "create" when not.
    switch (co_await std::move(answering)) {
    case kContractView:
        co_return u"view"_s;
    case kContractMain:
        co_return pending ? u"resend"_s : u"create"_s;
    case kContractProceed:
        co_return u"proceed"_s;
    // Any other code, such as 0 from cancel or 2 from a click outside, means that no choice was
    // made.
    default:
        co_return std::nullopt;
    }
}
