/*
 * Fills the outlined card's own layout with a header and, below it, the given widgets in list
 * order, with no margins or gaps between them.
 */
#include "presentation/common/widgets/cards/settings_card.h"

#include "presentation/common/widgets/cards/subsection_header.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsCard::SettingsCard(const QString &title, const QString &icon, QList<QWidget *> children,
    std::optional<SettingsScope> scope, QWidget *parent)
    : ui::Card(Variant::Outlined, parent)
{
    setObjectName(u"settingsCard"_s);
    QVBoxLayout *column = contentLayout();
    column->setContentsMargins({});
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    SubsectionHeaderOptions header {
        .title = title, .icon = icon, .padding = { 16, 16, 16, 8 }, .iconSize = 20
    };
    // Without a scope the pointer stays null, and the header ends its row with a stretch instead
    // of the chip.
    if (scope)
        header.scopeChip = new SettingsScopeChip(*scope, false, this);
    column->addWidget(new SubsectionHeader(header, this));
    for (QWidget *child : children)
        column->addWidget(child);
}
