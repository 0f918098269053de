/*
 * Helpers for lists whose rows can be selected: one puts the select-all and close buttons in the
 * header, the other two change a selection against the ids now on display. The header functions
 * only forward clicks; the caller's callbacks decide what happens to the selection.
 */
#include "presentation/features/clients/shared/list_selection.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/widgets/page/list_page_header.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

void addSelectionActions(ListPageHeader &header, const AppLocalizations &l10n, const QString &name,
    std::function<void()> selectAll, std::function<void()> close)
{
    auto *all = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    all->setObjectName(name + u"SelectAllAction"_s);
    all->setIconName(u"select_all"_s);
    // With the header as context, the connection ends when the header is destroyed. The name
    // "clients" would give this button the object name "clientsSelectAllAction".
    QObject::connect(all, &ui::Button::clicked, &header, std::move(selectAll));
    header.addSelectionWidget(all);
    auto *closing = new ui::IconButton(u"close"_s);
    closing->setObjectName(name + u"CloseSelection"_s);
    closing->setToolTip(texts::close(l10n));
    QObject::connect(closing, &ui::IconButton::clicked, &header, std::move(close));
    header.addSelectionWidget(closing);
}

void toggleAllShown(ProjectSelection &selection, const QStringList &shownIds)
{
    if (selection.coversShown(shownIds))
        selection.deselectAll();
    else
        selection.selectAll(shownIds);
}

void checkAllShown(ProjectSelection &selection, const QStringList &shownIds, bool checked)
{
    // Only the ids on display are touched, and an id already present is not added twice. With a
    // and b selected and b and c shown, checking gives a, b, c, while unchecking leaves a.
    for (const QString &id : shownIds) {
        if (checked && !selection.contains(id))
            selection.ids.append(id);
        if (!checked)
            selection.ids.removeAll(id);
    }
    // The mode follows the box itself and not the number of ids, so checking an empty list still
    // starts the selection.
    selection.selectionMode = checked;
}
