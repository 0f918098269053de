/*
 * Turns one snapshot of a client into its credit limit card. The constructor builds everything
 * once: body() makes the figures, usage bar and notes, or an empty state when no limit applies,
 * and trailing() makes the badge and menu beside the title. The figures and the used share come
 * from free functions that need no widget. Nothing here watches the client or writes to it: menu
 * choices go out through the callbacks in _actions, and a changed client needs a new card.
 */
#include "presentation/features/clients/client_page/client_credit_limit_card.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kUsageBarHeight = 8;

// Reads the theme at each call. It is handed over by name, not called, where a figure or label
// takes its colour, so the colour is looked up when needed rather than fixed at build time.
QColor errorColor()
{
    return ui::theme().colors.error;
}

// Has the same signature as errorColor, which lets clientCreditFigures pick either one in a single
// conditional.
QColor primaryColor()
{
    return ui::theme().colors.primary;
}

/// An icon beside a wrapping muted line (the outline colour is too faint to read on the card).
QWidget *creditIconLine(const QString &icon, const QString &text, const QString &name)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Aligned to the top so that the icon stays beside the first line when a long text wraps.
    layout->addWidget(new IconView(icon, 16, ui::theme().colors.outline), 0, Qt::AlignTop);
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // The notes are free text: as plain text, anything in them that looks like markup is shown as
    // typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    keepMutedText(label);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

// Both parts count: an amount of 5000 with the limit switched off is no limit, so the card shows
// its empty state and the menu offers no removal. An amount of 0 that is switched on still counts
// as a limit.
bool clientHasCreditLimit(const Client &client)
{
    return client.creditLimitEnabled && client.creditLimit.has_value();
}

// A pending amount of 1520 against a limit of 4000 gives 0.38 and "38%"; 5000 against 4000 is
// clamped to 1 and "100%", so an overrun can't be told from this result. A limit of 0 or less
// gives 0, which also avoids the division. The text is rounded, the fraction is not: 0.004 reads
// "0%" but still fills a sliver of the bar.
ClientCreditUsage clientCreditUsage(const Client &client)
{
    const double limit = client.creditLimit.value_or(1);
    const double fraction = limit > 0 ? std::clamp(client.pendingAmount / limit, 0.0, 1.0) : 0.0;
    return { fraction, QString::number(qRound(fraction * 100)) + u'%' };
}

// The order of the list is what the card shows: body() fills its grid and numbers the object names
// by index.
QList<ClientCommissionFigure> clientCreditFigures(const AppLocalizations &l10n,
    const Client &client, bool showMoney, const CurrencyFormatContext &money)
{
    const auto shown = [&](double amount) { return showMoney ? money.format(amount) : u"***"_s; };
    // A missing limit or available credit is formatted as 0. The available credit alone carries a
    // colour function, picked by the client's own over-limit flag rather than by comparing the
    // amounts here.
    return { { u"account_balance_wallet"_s, texts::creditLimit(l10n),
                 shown(client.creditLimit.value_or(0)) },
        { u"pending"_s, texts::pendingAmount(l10n), shown(client.pendingAmount) },
        { u"savings"_s, texts::availableCredit(l10n), shown(client.availableCredit.value_or(0)),
            client.isOverCreditLimit ? errorColor : primaryColor },
        { u"trending_up"_s, texts::totalRevenue(l10n), shown(client.totalRevenue) } };
}

// _actions has to be set before the body runs, because trailing() looks at it to decide whether
// there is a menu.
ClientCreditLimitCard::ClientCreditLimitCard(const Client &client, bool showMoney,
    const CurrencyFormatContext &money, ClientCreditLimitActions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
{
    setObjectName(u"clientCreditCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool over = client.isOverCreditLimit;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = body(l10n, client, showMoney, money),
        .title = texts::creditLimit(l10n),
        .icon = u"account_balance_wallet"_s,
        .trailing = trailing(l10n, clientHasCreditLimit(client), over),
        .titleColor = over ? ui::theme().colors.error : QColor() }));
}

QWidget *ClientCreditLimitCard::trailing(const AppLocalizations &l10n, bool hasLimit, bool over)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xs);
    if (over) {
        auto *badge = new StatusBadge({ .label = texts::overCreditLimit(l10n),
            .variant = BadgeVariant::error,
            .uppercase = true });
        badge->setObjectName(u"clientOverCreditLimit"_s);
        row->addWidget(badge);
    }
    // Without a set callback the card is read-only: the badge can still appear, the menu button
    // can't.
    if (!_actions.set)
        return holder;
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"clientCreditMenu"_s);
    connect(menu, &ui::IconButton::clicked, this, [this, menu, hasLimit] {
        const AppLocalizations shown = pageTexts(this);
        // The page may draw its cards anew while the menu is open: the menu belongs to the
        // window, not to this card.
        ui::PopupMenu popup(window());
        popup.addItem(u"edit"_s, texts::setCreditLimit(shown), u"set"_s);
        if (hasLimit)
            popup.addDestructiveItem(u"delete"_s, texts::removeCreditLimit(shown), u"remove"_s);
        // choose() returns after the user has answered, and by then this card may be deleted. The
        // pointer is therefore checked before _actions, a member, is touched.
        const QPointer<ClientCreditLimitCard> alive(this);
        const auto chosen = popup.choose(menu->mapToGlobal(QPoint(0, menu->height())));
        if (!alive || !chosen)
            return;
        // The menu has two entries at most, so whatever isn't "set" is the removal; with no remove
        // callback that choice does nothing.
        if (chosen->toString() == u"set")
            _actions.set();
        else if (_actions.remove)
            _actions.remove();
    });
    row->addWidget(menu);
    return holder;
}

QWidget *ClientCreditLimitCard::body(const AppLocalizations &l10n, const Client &client,
    bool showMoney, const CurrencyFormatContext &money)
{
    // A limit that is stored but switched off ends here too, so the figures below can count on an
    // amount being present.
    if (!clientHasCreditLimit(client)) {
        auto *empty = new EmptyState({ .icon = u"credit_score"_s,
            .title = texts::noCreditLimitSet(l10n),
            .message = texts::creditUnlimited(l10n),
            .compact = true });
        empty->setObjectName(u"clientNoCreditLimit"_s);
        return empty;
    }
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    auto *tiles = new QGridLayout;
    tiles->setHorizontalSpacing(ui::theme().spacing.md);
    tiles->setVerticalSpacing(ui::theme().spacing.sm);
    const QList<ClientCommissionFigure> figures
        = clientCreditFigures(l10n, client, showMoney, money);
    // Two tiles to a row: indexes 0 and 1 go to the first row, 2 and 3 to the second.
    for (qsizetype index = 0; index < figures.size(); ++index) {
        auto *tile = new ClientCommissionInfoChip(figures.at(index));
        tile->setObjectName(u"clientCreditFigure%1"_s.arg(index));
        tiles->addWidget(tile, int(index / 2), int(index % 2));
    }
    column->addLayout(tiles);
    const ClientCreditUsage usage = clientCreditUsage(client);
    // The error colour follows the client's flag, not the fraction, which stops at 1 and can't
    // show an overrun.
    const bool over = client.isOverCreditLimit;
    auto *bar = new ClientCreditUsageBar(usage.fraction, over);
    bar->setObjectName(u"clientCreditUsageBar"_s);
    auto *usageBlock = new QVBoxLayout;
    usageBlock->setSpacing(ui::theme().spacing.xs);
    usageBlock->addWidget(bar);
    auto *percent = new QLabel(usage.percent);
    percent->setObjectName(u"clientCreditUsage"_s);
    QFont font = ui::theme().font(ui::theme().text.labelSmall);
    font.setWeight(QFont::Medium);
    percent->setFont(font);
    if (over)
        keepTextColor(percent, errorColor);
    else
        keepMutedText(percent);
    usageBlock->addWidget(percent);
    column->addLayout(usageBlock);
    if (client.creditLimitNotes && !client.creditLimitNotes->isEmpty())
        column->addWidget(
            creditIconLine(u"notes"_s, *client.creditLimitNotes, u"clientCreditNotes"_s));
    if (client.creditLimitApprovedByUser)
        column->addWidget(creditIconLine(u"verified"_s,
            texts::approvedBy(l10n) + u": "_s
                + clientPageUserName(client.creditLimitApprovedByUser).value_or(QString()),
            u"clientCreditApprover"_s));
    return holder;
}

// Keeps the fraction as given. paintEvent multiplies the width by it, so it must not exceed 1;
// clientCreditUsage sees to that.
ClientCreditUsageBar::ClientCreditUsageBar(double fraction, bool over, QWidget *parent)
    : QWidget(parent)
    , _fraction(fraction)
    , _over(over)
{
    // Takes the width it is offered but keeps the height from sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ClientCreditUsageBar::sizeHint() const
{
    return { 120, kUsageBarHeight };
}

void ClientCreditUsageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half the bar's height, 4 for a height of 8, which makes both ends half circles.
    const qreal radius = kUsageBarHeight / 2.0;
    painter.setBrush(ui::theme().colors.surfaceContainerHighest);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // With nothing used, the track alone is drawn.
    if (_fraction <= 0)
        return;
    painter.setBrush(_over ? ui::theme().colors.error : ui::theme().colors.primary);
    // The fill lies over the track from the left: at 0.38 a bar 200 wide is filled for 76.
    painter.drawRoundedRect(QRectF(0, 0, width() * _fraction, height()), radius, radius);
}
