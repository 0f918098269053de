#include "presentation/features/quotes/quote_page/orders/order_dialogs.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"

#include "core/errors/app_exception.h"
#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// One label and value row of a summary; the value on the right.
void summaryRow(QGridLayout *grid, const QString &label, const QString &value, const QString &name,
    QWidget *after = nullptr, QColor (*valueColor)() = nullptr)
{
    const int row = grid->rowCount();
    auto *caption = new QLabel(label);
    caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
    grid->addWidget(caption, row, 0);
    auto *shown = new QLabel(value);
    shown->setObjectName(name);
    shown->setFont(ui::theme().font(ui::theme().text.bodySmall.withWeight(600)));
    if (valueColor)
        keepTextColor(shown, valueColor);
    auto *right = new QHBoxLayout;
    right->addStretch(1);
    right->addWidget(shown);
    if (after)
        right->addWidget(after);
    grid->addLayout(right, row, 1);
}

QWidget *tintedNote(const QString &icon, QRgb tint, const QString &text, const QString &name)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(icon, 20, GlassAlert::foreground(QColor(tint))), 0, Qt::AlignTop);
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return new GlassAlert(content, QColor(tint));
}

/// Waits for `dialog` and tells whether it closed with `accepted`.
QCoro::Task<bool> closedWith(QPointer<ui::Dialog> dialog, int accepted)
{
    auto answering = answerOf<bool>(
        dialog.data(), [accepted](const QDialog &, int result) { return result == accepted; });
    co_return co_await std::move(answering);
}

QString invoicingNote(const AppLocalizations &l10n, const OrderTerms &terms)
{
    if (terms.deferInvoice)
        return texts::createOrderInvoiceOnCompletionNote(l10n);
    if (terms.paymentTerms == u"installments")
        return texts::createOrderInstallmentsInvoiceNote(l10n);
    return texts::createOrderSingleInvoiceNote(l10n);
}

} // namespace

QCoro::Task<bool> confirmOrderCreation(
    QWidget *page, state::Scope &scope, Quote quote, OrderTerms terms, QuoteMoneyFormat money)
{
    const QPointer<QWidget> alive(page);
    // A sent quote is accepted by its order, and the acceptance's rule runs first.
    QStringList triggers { kOrderCreatedRule.toString() };
    if (quote.status == QuoteStatus::Sent)
        triggers.prepend(kQuoteAcceptedInternallyRule.toString());
    const std::optional<KanbanStage> target
        = co_await readRuleTargetStage(scope, std::move(triggers), quote.project);
    if (!alive)
        co_return false;
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::createOrder(l10n), page->window());
    dialog->setObjectName(u"createOrderDialog"_s);
    QPointer<ui::Dialog> closing = dialog;
    dialog->setTitleTrailing(
        new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::paymentTerms, [closing] {
            if (closing)
                closing->done(QDialog::Rejected);
        }));
    QVBoxLayout *column = dialog->contentLayout();
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(new InfoBanner({ .message = orderCreationExplanation(target, l10n),
        .title = texts::whatHappensNext(l10n),
        .type = InfoBannerType::info }));
    if (quote.status == QuoteStatus::Sent) {
        auto *accepted = new InfoBanner(
            { .message = texts::quoteWillBeAccepted(l10n), .type = InfoBannerType::info });
        accepted->setObjectName(u"createOrderWillAccept"_s);
        column->addWidget(accepted);
    }
    auto *summary = new QGridLayout;
    // The same word in every language.
    summaryRow(summary, u"Total"_s, money(quote.total), u"createOrderTotal"_s);
    summaryRow(summary, texts::paymentTerms(l10n), paymentTermsLabel(terms.paymentTerms, l10n),
        u"createOrderTerms"_s);
    if (terms.depositRequired) {
        StatusBadge *paid = nullptr;
        if (terms.depositPaid) {
            paid = new StatusBadge({ .label = texts::depositPaid(l10n),
                .variant = BadgeVariant::success,
                .color = QColor(fixedcolors::kGreen500) });
        }
        summaryRow(summary, texts::depositAmount(l10n),
            QString::number(std::round(terms.depositPercentage), 'f', 0) + u"% ("_s
                + money(terms.depositAmount.value_or(0)) + u")"_s,
            u"createOrderDeposit"_s, paid);
        if (terms.depositPaid) {
            summaryRow(summary, texts::depositReceived(l10n), money(terms.depositReceived),
                u"createOrderDepositReceived"_s);
        }
    }
    if (terms.paymentTerms == u"installments") {
        summaryRow(summary, texts::numberOfInstallments(l10n),
            QString::number(terms.installmentsCount) + u"x"_s, u"createOrderInstallments"_s);
    }
    if (terms.depositRequired && terms.depositPaid && terms.depositAmount.value_or(0) > 0) {
        summaryRow(summary, texts::balanceDue(l10n), money(orderBalanceDue(quote.total, terms)),
            u"createOrderBalance"_s);
    }
    column->addLayout(summary);
    if (terms.depositRequired) {
        column->addWidget(terms.depositPaid
                ? tintedNote(u"check_circle"_s, fixedcolors::kGreen500,
                    texts::createOrderDepositAppliedNote(l10n, money(terms.depositReceived)),
                    u"createOrderDepositNote"_s)
                : tintedNote(u"schedule"_s, fixedcolors::kOrange500,
                    depositPaidInPart(terms) ? texts::createOrderDepositPartlyNote(l10n,
                        money(terms.depositAmount.value_or(0) - *terms.depositDue),
                        money(*terms.depositDue))
                                             : texts::createOrderDepositPendingNote(l10n),
                    u"createOrderDepositNote"_s));
    }
    column->addWidget(tintedNote(u"info"_s, fixedcolors::kBlue500, invoicingNote(l10n, terms),
        u"createOrderInvoicingNote"_s));
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"createOrderCancel"_s);
    dialog->addAction(texts::createOrder(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"createOrderConfirm"_s);
    co_return co_await closedWith(dialog, QDialog::Accepted);
}

QCoro::Task<std::optional<QString>> askPurchaseOrderNumber(QWidget *page)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::poRequired(l10n), page->window());
    dialog->setObjectName(u"poNumberDialog"_s);
    dialog->setDismissible(false);
    dialog->setIconName(u"receipt_long"_s);
    dialog->setMessage(texts::poNumberRequired(l10n));
    auto *field = new ui::TextField(texts::poNumber(l10n));
    field->setObjectName(u"poNumberField"_s);
    field->setHint(texts::poNumberHint(l10n));
    field->setPrefixIcon(u"tag"_s);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"poNumberCancel"_s);
    ui::Button *confirm = dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Primary);
    confirm->setObjectName(u"poNumberConfirm"_s);
    auto answer = std::make_shared<QString>();
    const auto answerWith = [dialog, answer](const QString &text) {
        if (text.trimmed().isEmpty())
            return;
        *answer = text;
        dialog->accept();
    };
    QObject::connect(confirm, &ui::Button::clicked, dialog,
        [field, answerWith] { answerWith(field->text().trimmed()); });
    // Trimmed however it is confirmed: a number typed with blanks around it is still that number.
    QObject::connect(field, &ui::TextField::returnPressed, dialog,
        [field, answerWith] { answerWith(field->text().trimmed()); });
    field->lineEdit()->setFocus();
    const bool given = co_await closedWith(dialog, QDialog::Accepted);
    co_return given ? std::optional(*answer) : std::nullopt;
}

QCoro::Task<bool> askCreditLimitOverride(
    QWidget *page, CreditFigures figures, QuoteMoneyFormat money, bool mayOverride)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::creditLimitExceeded(l10n), page->window());
    dialog->setObjectName(u"creditLimitDialog"_s);
    dialog->setIconName(u"warning_amber"_s, ui::theme().colors.error);
    dialog->setMessage(texts::creditLimitExceededDescription(l10n));
    if (figures.creditLimit || figures.availableCredit) {
        auto *box = new QWidget;
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        if (figures.creditLimit)
            summaryRow(
                grid, texts::creditLimit(l10n), money(*figures.creditLimit), u"creditLimit"_s);
        if (figures.pendingAmount) {
            summaryRow(grid, texts::pendingAmount(l10n), money(*figures.pendingAmount),
                u"creditPending"_s);
        }
        if (figures.orderTotal)
            summaryRow(grid, u"Total"_s, money(*figures.orderTotal), u"creditOrderTotal"_s);
        if (figures.availableCredit) {
            summaryRow(grid, texts::availableCredit(l10n), money(*figures.availableCredit),
                u"creditAvailable"_s, nullptr, [] { return ui::theme().colors.error; });
        }
        QColor tint = ui::theme().colors.errorContainer;
        tint.setAlphaF(0.3);
        dialog->contentLayout()->addWidget(new GlassAlert(box, tint));
    }
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"creditLimitCancel"_s);
    if (mayOverride) {
        dialog
            ->addAction(texts::proceedWithOverride(l10n), ui::Dialog::ActionRole::Destructive,
                QDialog::Accepted)
            ->setObjectName(u"creditLimitProceed"_s);
    }
    co_return co_await closedWith(dialog, QDialog::Accepted);
}

QCoro::Task<bool> askProceedWithoutDeposit(QWidget *page)
{
    const AppLocalizations l10n = pageTexts(page);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::proceedAnyway(l10n);
    const std::optional<bool> answer = co_await ConfirmationDialog::ask(
        page, texts::depositPaymentTitle(l10n), texts::proceedWithoutDeposit(l10n), options);
    co_return answer == true;
}
