/*
 * Builds a client's header card from a Client and a set of optional callbacks. The card's
 * constructor stacks the avatar beside the name block, then tag chips, then a ruled-off sync line,
 * leaving out parts that have no data. An empty callback is a valid input: it turns an account or
 * projects line into muted text, drops the QuickBooks button or leaves the avatar unconnected. The
 * card takes its data once, at construction, and has no method to refresh it.
 */
#include "presentation/features/clients/client_page/client_header_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/clients/client_tag.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/copyable_text.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeaderLinkRadius = 8;

QColor headerLinkColor(bool link)
{
    return link ? ui::theme().colors.primary : ui::theme().colors.onSurfaceVariant;
}

// Stacks the name over up to two link lines. The account line needs a non-empty account name, the
// projects line a count above zero.
QWidget *nameBlock(const Client &client, const ClientHeaderActions &actions)
{
    const AppLocalizations l10n = pageTexts(nullptr);
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xs);
    QFont font = ui::theme().font(ui::theme().text.headlineSmall);
    font.setWeight(QFont::Bold);
    auto *name = new CopyableText(client.name, font);
    name->setObjectName(u"clientHeaderName"_s);
    // A long name takes a second line rather than widening the card past its column.
    name->setWordWrap(true);
    column->addWidget(name);
    if (client.accountName && !client.accountName->isEmpty()) {
        // A name without an account id has nothing to open, so it is passed a null action and
        // shows as plain muted text even when `openAccount` is set.
        const bool linked = client.accountId && !client.accountId->isEmpty();
        auto *account = new ClientHeaderLink(
            u"business"_s, *client.accountName, linked ? actions.openAccount : nullptr);
        account->setObjectName(u"clientHeaderAccount"_s);
        column->addWidget(account);
    }
    if (client.projectsCount > 0) {
        auto *projects = new ClientHeaderLink(
            u"folder"_s, texts::nProjects(l10n, int(client.projectsCount)), actions.openProjects);
        projects->setObjectName(u"clientHeaderProjects"_s);
        column->addWidget(projects);
    }
    return block;
}

QWidget *tagChips(const QStringList &tags)
{
    const AppLocalizations l10n = pageTexts(nullptr);
    auto *holder = new QWidget;
    holder->setObjectName(u"clientHeaderTags"_s);
    auto *flow = new ui::FlowLayout(holder, 6);
    flow->setContentsMargins({});
    for (const QString &tag : tags) {
        // A tag that matches a preset shows that preset's localized label; any other tag is shown
        // exactly as stored.
        const std::optional<ClientTag> preset = clientTagFromString(tag);
        flow->addWidget(new InfoChip({ .label = preset ? clientTagLabel(l10n, *preset) : tag,
            .color = ui::theme().colors.secondary,
            .compact = true }));
    }
    return holder;
}

// Called only when the client has a sync status, so the empty-string fallback below is just a
// guard. A status that is set but empty still gets its line.
QWidget *syncLine(const Client &client, const ClientHeaderActions &actions)
{
    const AppLocalizations l10n = pageTexts(nullptr);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->addWidget(new QuickBooksSyncRow(
        client.quickbooksSyncStatus.value_or(QString()), client.quickbooksLastSyncedAt, false));
    row->addStretch(1);
    // The button needs both a QuickBooks customer id and a callback; with either one lacking, the
    // row shows the sync state alone.
    if (client.quickbooksCustomerId && actions.openOnQuickBooks) {
        auto *open = new ui::Button(texts::viewOnQuickbooks(l10n), ui::Button::Variant::Text);
        open->setObjectName(u"clientHeaderViewOnQuickBooks"_s);
        // With `holder` as the context object, the connection ends when the row is destroyed.
        QObject::connect(open, &ui::Button::clicked, holder, actions.openOnQuickBooks);
        row->addWidget(open);
    }
    return holder;
}

} // namespace

ClientHeaderLink::ClientHeaderLink(
    const QString &icon, const QString &label, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    // `onTap` has already been moved into `_onTap`, so from here on the test for a link has to go
    // through isLink(), not the parameter.
    const QColor color = headerLinkColor(isLink());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xxs, ui::theme().spacing.xs,
        ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(icon, 15, color));
    auto *text = new QLabel(label);
    // Labels can carry names from client data; plain text keeps QLabel from reading markup in
    // them.
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(u"clientHeaderLinkLabel"_s);
    if (isLink()) {
        QFont font = text->font();
        font.setWeight(QFont::DemiBold);
        text->setFont(font);
        keepTextColor(text, [] { return ui::theme().colors.primary; });
    } else {
        keepMutedText(text);
    }
    row->addWidget(text);
    if (isLink()) {
        row->addWidget(new IconView(u"chevron_right"_s, 16, color));
        setCursor(Qt::PointingHandCursor);
    }
    // The stretch keeps icon, label and chevron together at the left while the widget, and with it
    // the clickable area, may be wider.
    row->addStretch(1);
}

// Runs the action on release rather than press, so dragging off the line before letting go cancels
// the click. `_onTap` is tested first because calling an empty std::function throws.
void ClientHeaderLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

// Draws a faint primary-colour fill, at 0.08 alpha, behind the icon and label while the pointer is
// over a link. Muted lines track hover too but return early and paint nothing.
void ClientHeaderLink::paintEvent(QPaintEvent *)
{
    if (!_hovered || !isLink())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(ui::theme().colors.primary, 0.08));
    painter.drawRoundedRect(rect(), kHeaderLinkRadius, kHeaderLinkRadius);
}

void ClientHeaderLink::enterEvent(QEnterEvent *event)
{
    _hovered = true;
    // Changing the flag does not repaint by itself; update() schedules the paintEvent() that reads
    // it.
    update();
    QWidget::enterEvent(event);
}

void ClientHeaderLink::leaveEvent(QEvent *event)
{
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}

ClientHeaderCard::ClientHeaderCard(
    const Client &client, ClientHeaderActions actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientHeaderCard"_s);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    auto *top = new QHBoxLayout;
    top->setSpacing(ui::theme().spacing.lg);
    auto *avatar = new ClientAvatarButton(40);
    avatar->setObjectName(u"clientHeaderAvatar"_s);
    // A client without a picture passes an empty URL, with the name alongside it.
    avatar->setAvatar(client.avatarUrl.value_or(QString()), client.name);
    // Connected only when there is an action, since a click would otherwise call an empty
    // std::function.
    if (actions.editAvatar)
        connect(avatar, &ClientAvatarButton::clicked, this, actions.editAvatar);
    top->addWidget(avatar, 0, Qt::AlignTop);
    // Stretch 1 against the avatar's 0 gives the name block all the remaining width, which is
    // where a long name wraps.
    top->addWidget(nameBlock(client, actions), 1);
    column->addLayout(top);
    if (!client.tags.isEmpty())
        column->addWidget(tagChips(client.tags));
    // Tests whether a status is present, not what it says; rule and sync line appear or vanish
    // together.
    if (client.quickbooksSyncStatus) {
        auto *rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        column->addWidget(rule);
        column->addWidget(syncLine(client, actions));
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = body }));
}
