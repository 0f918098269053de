/*
 * Draws a payment's QuickBooks state and reports what the user asks for. paymentQuickBooksCard
 * decides whether there is a card at all, and the constructor then takes the synced or the
 * unsynced layout by the payment's QuickBooks id. The buttons only emit signals; the work and the
 * busy flags belong to the owner, which builds a new card with a new PaymentQuickBooksState when
 * something changes.
 */
#include "presentation/features/billing/payment_detail/payment_quickbooks_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/payment_detail/payment_detail_cards.h"
#include "presentation/features/billing/payment_detail/payment_detail_rules.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace paymentquickbookscard {
namespace {

constexpr int kTitleIcon = 20;

// The row and its labels have no parent until the caller adds the row to a widget's layout, which
// then takes them over. A null trailing widget leaves the title alone in the row.
QHBoxLayout *titleRow(const QString &icon, const QColor &colour, QWidget *trailing)
{
    auto *row = new QHBoxLayout;
    auto *mark = new QLabel;
    mark->setPixmap(ui::icon(icon, colour, kTitleIcon).pixmap(kTitleIcon, kTitleIcon));
    row->addWidget(mark);
    auto *title = new QLabel(u"QuickBooks"_s);
    QFont font = ui::theme().font(ui::theme().text.titleMedium);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    row->addWidget(title, 1);
    if (trailing)
        row->addWidget(trailing);
    return row;
}

ui::Button *sectionButton(const QString &text, const QString &icon, const QString &name,
    ui::Button::Variant variant = ui::Button::Variant::Outlined)
{
    auto *button = new ui::Button(text, variant);
    button->setObjectName(name);
    button->setIconName(icon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace
} // namespace paymentquickbookscard

PaymentQuickBooksCard::PaymentQuickBooksCard(const Payment &payment,
    const PaymentQuickBooksState &state, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"paymentQuickBooksCard"_s);
    auto *body = new QWidget;
    QVBoxLayout *layout = ui::column(body, ui::theme().spacing.sm, {});
    // addSynced reads the id without a test of its own and relies on this choice.
    if (payment.quickbooksPaymentId)
        addSynced(layout, payment, state, l10n);
    else
        addNotSynced(layout, payment, state, l10n);
    ui::column(this, 0, { new SectionCard({ .child = body }) });
}

void PaymentQuickBooksCard::addSynced(QVBoxLayout *layout, const Payment &payment,
    const PaymentQuickBooksState &state, const AppLocalizations &l10n)
{
    using namespace paymentquickbookscard;
    const QColor green = argb(fixedcolors::kForest);
    QLabel *chip = paymentStatusPill({ green, {}, texts::quickbooksSynced(l10n) }, false);
    chip->setObjectName(u"paymentQuickBooksSynced"_s);
    layout->addLayout(titleRow(u"cloud_done"_s, green, chip));
    layout->addWidget(
        paymentPageRow(u"cloud_done"_s, u"QB Payment ID"_s, *payment.quickbooksPaymentId, true));
    // The payment's field decides, while the text comes ready from the state. Whoever fills the
    // state must set syncedAt whenever the payment has a sync time.
    if (payment.quickbooksSyncedAt)
        layout->addWidget(paymentPageRow(u"sync"_s, texts::lastSyncedAt(l10n), state.syncedAt));
    ui::Button *view = sectionButton(
        texts::viewInQuickBooks(l10n), u"open_in_new"_s, u"paymentViewInQuickBooks"_s);
    // Signal to signal: the click is passed on and the card itself does nothing with it.
    connect(view, &ui::Button::clicked, this, &PaymentQuickBooksCard::viewAsked);
    layout->addWidget(view);
    if (isQuickBooksCardCharge(payment)) {
        ui::Button *check = sectionButton(texts::checkRefundStatusInQuickBooks(l10n),
            state.checkingRefund ? u"hourglass_empty"_s : u"sync"_s, u"paymentCheckRefundStatus"_s);
        // The card does not follow the flag while it lives; the button is enabled again by the
        // card built after the check ends.
        check->setEnabled(!state.checkingRefund);
        connect(check, &ui::Button::clicked, this, &PaymentQuickBooksCard::refundCheckAsked);
        layout->addWidget(check);
    }
}

void PaymentQuickBooksCard::addNotSynced(QVBoxLayout *layout, const Payment &payment,
    const PaymentQuickBooksState &state, const AppLocalizations &l10n)
{
    using namespace paymentquickbookscard;
    layout->addLayout(titleRow(u"cloud"_s, ui::theme().colors.onSurfaceVariant, nullptr));
    auto *notSynced = new QLabel(texts::quickbooksNotSynced(l10n));
    notSynced->setObjectName(u"paymentQuickBooksNotSynced"_s);
    keepMutedText(notSynced);
    layout->addWidget(notSynced);
    // Without the right to change payments the card stops at the note and offers no button.
    if (!state.mayChange)
        return;
    // Either operation disables both buttons, so an export cannot be started from here while a
    // link is being made, nor the reverse.
    const bool busy = state.exporting || state.linking;
    // A pending payment gets only the link button below; a completed one gets both.
    if (payment.status == PaymentStatus::Completed) {
        ui::Button *sync
            = sectionButton(state.exporting ? texts::syncing(l10n) : texts::syncToQuickbooks(l10n),
                u"cloud_upload"_s, u"paymentSyncToQuickBooks"_s);
        sync->setEnabled(!busy);
        connect(sync, &ui::Button::clicked, this, &PaymentQuickBooksCard::exportAsked);
        layout->addWidget(sync);
    }
    ui::Button *link = sectionButton(texts::linkToExistingQuickbooksPayment(l10n), u"link"_s,
        u"paymentLinkQuickBooks"_s, ui::Button::Variant::Text);
    link->setEnabled(!busy);
    connect(link, &ui::Button::clicked, this, &PaymentQuickBooksCard::linkAsked);
    layout->addWidget(link);
}

// May return null, which callers must test. A payment with a QuickBooks id gets its card even when
// the connection is gone. Without an id, a pending payment on a connected company gets one, while
// a refunded payment gets none.
PaymentQuickBooksCard *paymentQuickBooksCard(
    const Payment &payment, const PaymentQuickBooksState &state, const AppLocalizations &l10n)
{
    if (!payment.quickbooksPaymentId) {
        const bool open = payment.status == PaymentStatus::Completed
            || payment.status == PaymentStatus::Pending;
        if (!state.connected || !open)
            return nullptr;
    }
    // Made without a parent; the layout the caller adds it to takes ownership.
    return new PaymentQuickBooksCard(payment, state, l10n);
}
