/*
 * Stacks the actions open to staff while a quote's deposit is awaited, each present only when the
 * options, the user's rights or the QuickBooks connection call for it. The constructor adds the
 * parts from top to bottom, so the order of its blocks is the order on screen. Only the QuickBooks
 * button changes after construction, following the watched connection. Actions that wait for a
 * dialog or a page run as coroutines started for the card as their owner.
 */
#include "presentation/common/quotes/quote_deposit_pending_card.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/portal_url_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_link_pickers.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"
#include "presentation/common/quotes/record_quote_manual_deposit.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPendingOrange = argb(fixedcolors::kOrange700);

// The horizontal policy lets each action fill the card's width, while its height stays at the
// button's own hint.
ui::Button *actionButton(
    const QString &text, const QString &icon, ui::Button::Variant variant, QWidget *parent)
{
    auto *button = new ui::Button(text, variant, parent);
    button->setIconName(icon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

QuoteDepositPendingCard::QuoteDepositPendingCard(
    state::Scope &scope, Options options, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _options(std::move(options))
{
    setObjectName(u"quoteDepositPendingCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Installed on the card before anything else, because addHeader and addPaymentLink append
    // through layout() and would find a null pointer without it.
    auto *layout = new QVBoxLayout(this);
    // Default margins are all zero, so without the card look the content lines up with the edges
    // of its surroundings.
    layout->setContentsMargins(_options.asCard
            ? QMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
                ui::theme().spacing.lg)
            : QMargins());
    layout->setSpacing(ui::theme().spacing.sm);
    if (_options.showHeader)
        addHeader();

    // The right is looked up while the card is built, and without it the button is not created at
    // all. A later change of rights shows only in a newly built card.
    if (signedInMay(scope, u"payments.create"_s)) {
        auto *record = actionButton(
            texts::recordManualDeposit(l10n), u"savings"_s, ui::Button::Variant::Filled, this);
        record->setObjectName(u"recordManualDepositButton"_s);
        connect(record, &ui::Button::clicked, this, &QuoteDepositPendingCard::recordManualDeposit);
        layout->addWidget(record);
    }

    // Linking needs a payment to attach to, so without an id neither the button nor the watch
    // exists, and _quickBooks must not be used outside this block.
    if (_options.depositPaymentId) {
        _quickBooks = actionButton(texts::linkToExistingQuickbooksPayment(l10n), u"link"_s,
            ui::Button::Variant::Outlined, this);
        _quickBooks->setObjectName(u"linkQuickBooksPaymentButton"_s);
        // Hidden until the watch reports a connection, so that the button does not flash up while
        // the state is still loading.
        _quickBooks->hide();
        connect(_quickBooks, &ui::Button::clicked, this, &QuoteDepositPendingCard::linkQbPayment);
        layout->addWidget(_quickBooks);
        // The button is created first because the callback uses it. The subscription is kept in a
        // member so that it lasts beyond the constructor.
        _connection = state::watch(scope, quickBooksConnectionProvider, this,
            [this](const state::AsyncValue<std::optional<QuickBooksConnection>> &connection) {
                // Two conditions are needed: a state without a value, as while loading, hides the
                // button, and so does a loaded state that holds no connection. Testing hasValue
                // first also keeps value() from being called when there is nothing to return.
                _quickBooks->setVisible(connection.hasValue() && connection.value().has_value());
            });
    }
    if (_options.showPaymentLink)
        addPaymentLink();
    if (_options.onSendEmail) {
        auto *send
            = actionButton(texts::sendEmail(l10n), u"email"_s, ui::Button::Variant::Outlined, this);
        send->setObjectName(u"depositSendEmailButton"_s);
        // Goes through the card's own copy of the options, so the callback stays valid after the
        // constructor's argument is gone.
        connect(send, &ui::Button::clicked, this, [this] { _options.onSendEmail(); });
        layout->addWidget(send);
    }
}

// Appends to the card's layout, so it has to run before the buttons are added to stand above them.
void QuoteDepositPendingCard::addHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.md);
    // The colour functions capture nothing, since the orange is a constant of this file that lives
    // as long as the program.
    auto *icon = new PillLabel(
        [] { return ui::withAlpha(kPendingOrange, 0.12); }, [] { return kPendingOrange; }, header);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(ui::icon(u"payments"_s, kPendingOrange, 24).pixmap(24, 24));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::depositAwaitingTitle(l10n), header);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    column->addWidget(title);
    auto *description = new QLabel(header);
    description->setTextFormat(Qt::PlainText);
    // A description given in the options replaces the standard text. Plain text format keeps any
    // markup in it from being rendered.
    description->setText(
        _options.description.value_or(texts::orderDepositPendingDescription(l10n)));
    description->setWordWrap(true);
    keepMutedText(description);
    column->addWidget(description);
    // A zero or negative amount leaves the line out, even when amounts may be shown.
    if (_options.showAmount && _options.depositAmount > 0) {
        // In the quote's own money, as its page and its PDF write it.
        const DisplayCurrency currency
            = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull(), _options.currency);
        auto *amount = new QLabel(
            texts::sortByAmount(l10n) + u": "_s + currency.format(_options.depositAmount), header);
        amount->setObjectName(u"depositPendingAmount"_s);
        column->addWidget(amount);
    }
    row->addLayout(column, 1);
    layout()->addWidget(header);
}

void QuoteDepositPendingCard::addPaymentLink()
{
    // The same helper builds the link inside the actions widget, so testing its result here means
    // the pair is added only when there is a link for its buttons to use. Otherwise a warning and
    // a way to the settings take its place.
    if (!buildQuoteDepositPaymentUrl(_options.depositPaymentUrl).isEmpty()) {
        layout()->addWidget(
            new QuoteDepositPaymentLinkActions(_options.quoteId, _options.depositPaymentUrl, this));
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    InfoBanner::Options banner;
    banner.message = texts::onlinePaymentsNotConfigured(l10n);
    banner.type = InfoBannerType::warning;
    auto *notice = new InfoBanner(banner, nullptr, this);
    notice->setObjectName(u"onlinePaymentsNotConfigured"_s);
    layout()->addWidget(notice);
    auto *setUp = actionButton(
        texts::setUpOnlinePayments(l10n), u"settings"_s, ui::Button::Variant::Outlined, this);
    setUp->setObjectName(u"setUpOnlinePaymentsButton"_s);
    connect(setUp, &ui::Button::clicked, this, [this] {
        // Looked up at the click instead of at construction, so the router is the one the card
        // sits under at that moment. Without one the click does nothing.
        router::Router *router = routerOf(this);
        if (!router)
            return;
        runForOwner(this, [router]() -> QCoro::Task<void> {
            auto pending = router->push(locationOf(routeids::clientPortalSettings));
            co_await std::move(pending);
        });
    });
    layout()->addWidget(setUp);
}

void QuoteDepositPendingCard::recordManualDeposit()
{
    // The card can be destroyed while the dialog is open. The guarded pointer then turns null
    // instead of dangling, and the options are copied into the closure so that the coroutine does
    // not read them through the card.
    QPointer<QuoteDepositPendingCard> self(this);
    runForOwner(this, [self, &scope = _scope, options = _options]() -> QCoro::Task<void> {
        auto recording = recordQuoteManualDeposit(self, scope,
            { .quoteId = options.quoteId,
                .depositAmount = options.depositAmount,
                .currency = options.currency,
                .quoteNumber = options.quoteNumber,
                .orderId = options.orderId });
        co_await std::move(recording);
    });
}

void QuoteDepositPendingCard::linkQbPayment()
{
    // The capture below dereferences the optional, which would be undefined behaviour when it is
    // empty.
    if (!_options.depositPaymentId)
        return;
    QPointer<QuoteDepositPendingCard> self(this);
    runForOwner(this,
        [self, &scope = _scope, paymentId = *_options.depositPaymentId]() -> QCoro::Task<void> {
            // The link marks the payment: the quote's and the order's pages, which read their
            // payments, are read again by the write's notice.
            auto picking = showLinkQbPaymentPicker(self, scope, paymentId);
            co_await std::move(picking);
        });
}

void QuoteDepositPendingCard::paintEvent(QPaintEvent *)
{
    // Without the card look nothing is drawn, and whatever lies behind the widget shows through,
    // matching the zero margins set in the constructor.
    if (!_options.asCard)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Colours are taken from the theme at every paint, so a repaint after a theme change picks up
    // the new ones.
    const ui::ColorScheme &colors = ui::theme().colors;
    painter.setPen(QPen(colors.outlineVariant, 1));
    painter.setBrush(colors.surfaceContainerLow);
    // The half-pixel inset keeps the 1 px outline inside the widget; on the bare rectangle its
    // outer half would be clipped at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}
