/*
 * Builds one card for a sync operation: a tinted header with icon and title, and below it either
 * the reason it is unavailable or the body handed in. Two separate facts steer it: availability,
 * read from the section, picks a switch or a chip, and `switchedOn` picks the colours. The body
 * appears only when both hold. The card stores no choice itself; a turned switch is reported
 * through `onSwitch`.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/sync_operation_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kHeaderIcon = 24;
constexpr int kTintAlpha = 26;

// Empty when the section is no object or has no "error" entry; the card then gets no reason line.
QString unavailableReason(const Json &section)
{
    if (!section.is_object())
        return {};
    const auto found = section.find("error");
    return found == section.end() ? QString() : previewText(*found);
}

} // namespace

// Takes over `body`, which may be null: it ends up in the card or is deleted, so the caller must
// not use it afterwards.
QWidget *syncOperationCard(const SyncOperationInfo &info, const Json &section, bool switchedOn,
    std::function<void(bool)> onSwitch, QWidget *body, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QString name = QString::fromLatin1(info.section);
    // syncSectionAvailable() takes a preview and a key, so the lone section is wrapped again as an
    // object under its own name.
    const bool available = syncSectionAvailable(Json { { info.section, section } }, info.section);
    auto *card = new ui::Card;
    card->setObjectName(u"syncOperation_"_s + name);

    auto *header = new QWidget;
    header->setObjectName(u"syncOperationHeader_"_s + name);
    auto *icon = new QLabel;
    keepAccentIcon(icon, QString::fromLatin1(info.icon), kHeaderIcon,
        argb(switchedOn ? info.colour : fixedcolors::kGrey500));
    auto *title = styledLabel(info.title(l10n), theme.text.titleSmall);
    title->setWordWrap(true);
    if (!switchedOn)
        keepMutedText(title);
    QWidget *trailing = nullptr;
    if (available) {
        auto *toggle = new ui::Switch;
        toggle->setObjectName(u"syncOperationSwitch_"_s + name);
        toggle->setChecked(switchedOn);
        // Connected after setChecked(), so that setting the initial state isn't reported as a
        // change by the user.
        QObject::connect(toggle, &ui::Switch::toggled, toggle, std::move(onSwitch));
        trailing = toggle;
    } else {
        auto *chip = new PillLabel([] { return ui::theme().colors.errorContainer; },
            [] { return ui::theme().colors.onErrorContainer; });
        chip->setText(texts::unavailable(l10n));
        chip->setObjectName(u"syncOperationUnavailable_"_s + name);
        trailing = chip;
    }
    auto *headerRow = ui::row(header, theme.spacing.sm, { icon, title, trailing });
    headerRow->setStretchFactor(title, 1);
    headerRow->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    card->setHeaderStrip(
        header, argb(switchedOn ? info.colour : fixedcolors::kGrey500, kTintAlpha));

    const QString reason = available ? QString() : unavailableReason(section);
    if (!reason.isEmpty()) {
        auto *why = styledLabel(reason, theme.text.bodySmall);
        why->setObjectName(u"syncOperationReason_"_s + name);
        why->setWordWrap(true);
        keepAccentText(why, argb(fixedcolors::kRed500));
        card->contentLayout()->addWidget(why);
    }
    if (available && switchedOn && body)
        card->contentLayout()->addWidget(body);
    else
        delete body;
    // With neither reason nor body, the margins would leave an empty band under the header.
    if (card->contentLayout()->isEmpty())
        card->contentLayout()->setContentsMargins({});
    return card;
}
