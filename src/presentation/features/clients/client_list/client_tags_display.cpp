/*
 * Lays out a client's tags as a flow of compact chips, built once in the constructor, so a changed
 * tag list needs a new widget.
 */
#include "presentation/features/clients/client_list/client_tags_display.h"

#include "presentation/common/clients/client_tag.h"
#include "presentation/common/widgets/info_chip.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

ClientTagsDisplay::ClientTagsDisplay(
    const AppLocalizations &l10n, const QStringList &tags, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientTagsDisplay"_s);
    auto *flow = new ui::FlowLayout(this, 4);
    flow->setContentsMargins({});
    for (const QString &tag : tags) {
        const std::optional<ClientTag> preset = clientTagFromString(tag);
        auto *chip = new InfoChip({ .label = preset ? clientTagLabel(l10n, *preset) : tag,
            .color = preset ? clientTagColor(*preset) : ui::theme().colors.primary,
            .compact = true });
        // A preset chip is named after its tag, while custom chips share one name: two custom tags
        // give two chips called clientCustomTagChip.
        chip->setObjectName(preset ? u"clientTagChip_"_s + tag : u"clientCustomTagChip"_s);
        flow->addWidget(chip);
    }
    // Shown with its parent: shown without one, it would open as a window of its own.
    if (tags.isEmpty())
        hide();
}
