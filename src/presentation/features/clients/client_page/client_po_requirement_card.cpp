/*
 * Builds a section card with a description and a switch for the purchase-order requirement, all
 * within the constructor. The card keeps no copy of the value; changes go straight from the switch
 * to the callback.
 */
#include "presentation/features/clients/client_page/client_po_requirement_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/switch.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ClientPoRequirementCard::ClientPoRequirementCard(
    bool required, std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientPoCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"clientPoRequiredSwitch"_s);
    // Set before the signal is connected, so showing a stored `true` does not call `onChanged` as
    // if the user had switched it.
    toggle->setChecked(required);
    // An empty `std::function` converts to false. Calling one would throw
    // `std::bad_function_call`, hence the same condition on the connection below.
    toggle->setEnabled(bool(onChanged));
    if (onChanged)
        connect(toggle, &ui::Switch::toggled, this, [onChanged](bool on) { onChanged(on); });
    auto *description = new QLabel(texts::poRequiredDescription(l10n));
    description->setWordWrap(true);
    // Muted rather than the outline colour, which is too faint to read on the card.
    keepMutedText(description);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = description,
        .title = texts::poRequired(l10n),
        .icon = u"receipt"_s,
        .trailing = toggle }));
}
