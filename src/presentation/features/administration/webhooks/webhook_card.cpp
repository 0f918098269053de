/*
 * Lays out one webhook as an outlined card and turns its menu into a single callback. The
 * constructor builds everything once from the webhook it is given, and no method here updates the
 * labels later, so changed data needs a new card. The card carries out none of the menu's actions:
 * openMenu passes the chosen word to the handler, and the owner acts on it.
 */
#include "presentation/features/administration/webhooks/webhook_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/administration/shared/role_badge.h"
#include "presentation/features/administration/webhooks/webhook_lines.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Takes just the pixel size from the theme's text style; family and weight stay those of the
// system's fixed-width font.
QFont monospace(const ui::TextStyle &size)
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(ui::theme().font(size).pixelSize());
    return mono;
}

// An active webhook gets the ready-made badge, while the other two tones show the status word as
// received. A status unknown to webhookBadgeTone therefore still appears, in the error colours.
QWidget *statusBadge(const QString &status)
{
    switch (webhookBadgeTone(status)) {
    case WebhookBadgeTone::active:
        return StatusBadge::active();
    case WebhookBadgeTone::failing:
        return roleBadge(
            status, [] { return ui::theme().colors.tertiaryContainer; },
            [] { return ui::theme().colors.onTertiaryContainer; });
    case WebhookBadgeTone::other:
        break;
    }
    return roleBadge(
        status, [] { return ui::theme().colors.errorContainer; },
        [] { return ui::theme().colors.onErrorContainer; });
}

} // namespace

WebhookCard::WebhookCard(const Webhook &webhook, ChoiceHandler onChosen, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _webhook(webhook)
    , _onChosen(std::move(onChosen))
{
    setObjectName(u"webhookCard_"_s + webhook.id);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    auto *name = new QLabel(webhook.name);
    name->setObjectName(u"webhookName"_s);
    // The name is typed by users; without this QLabel would guess the format and could render
    // markup in it. The address and the event chips are set to plain text for the same reason.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setFont(theme.font(theme.text.titleMedium));
    row->addWidget(name, 1);
    QWidget *badge = statusBadge(webhook.status);
    badge->setObjectName(u"webhookStatus"_s);
    row->addWidget(badge, 0, Qt::AlignVCenter);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"webhookMenu"_s);
    row->addWidget(menu, 0, Qt::AlignVCenter);
    connect(menu, &ui::IconButton::clicked, this, &WebhookCard::openMenu);
    contentLayout()->addLayout(row);

    auto *url = new QLabel(webhook.url);
    url->setObjectName(u"webhookUrl"_s);
    url->setTextFormat(Qt::PlainText);
    url->setWordWrap(true);
    url->setFont(monospace(theme.text.bodySmall));
    keepMutedText(url);
    contentLayout()->addWidget(url);

    // Without events the whole area is left out, so no empty widget adds spacing at the card's
    // foot.
    if (!webhook.events.isEmpty()) {
        auto *events = new QWidget;
        events->setObjectName(u"webhookEvents"_s);
        auto *flow = new ui::FlowLayout(events, theme.spacing.xs);
        for (const QString &event : webhook.events) {
            auto *chip = new PillLabel([] { return ui::theme().colors.surfaceContainerHigh; },
                [] { return ui::theme().colors.onSurfaceVariant; });
            chip->setTextFormat(Qt::PlainText);
            chip->setText(event);
            chip->setFont(monospace(theme.text.labelSmall));
            flow->addWidget(chip);
        }
        contentLayout()->addWidget(events);
    }
}

void WebhookCard::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    // The last argument of each entry is the word the handler receives, so "send" leads to "test"
    // and "key" to "rotate". Whoever supplies the handler compares these words, so change them on
    // both sides together.
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addItem(u"send"_s, texts::sendTestWebhook(l10n), u"test"_s);
    menu.addItem(u"history"_s, texts::webhookDeliveriesLabel(l10n), u"deliveries"_s);
    menu.addItem(u"key"_s, texts::rotateSecret(l10n), u"rotate"_s);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    auto *button = findChild<ui::IconButton *>(u"webhookMenu"_s);
    // A reload may rebuild the list, this card with it, while the menu is open: the choice
    // still counts, through a handler of its own.
    const ChoiceHandler handler = _onChosen;
    // When the menu gives back no value, the handler is not called. After the choice just the
    // local handler is used, no field of the card.
    if (const std::optional<QVariant> value
        = menu.choose(button->mapToGlobal(button->rect().bottomLeft())))
        handler(value->toString());
}
