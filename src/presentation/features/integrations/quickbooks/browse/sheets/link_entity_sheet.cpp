/*
 * Adapts a caller's set of row callbacks to the shared pick sheet, adding the search hint, the
 * icons and the rule that a linked record is disabled. The callbacks are used by reference while
 * the sheet is open, and the result is the record's own index, whatever the search has hidden.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"

#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include <QWidget>

using namespace Qt::StringLiterals;

std::optional<int> pickRecordToLink(
    QWidget *context, const QString &title, const QString &subtitle, const LinkEntityRows &rows)
{
    if (!context)
        return std::nullopt;
    const AppLocalizations &l10n = pageTexts(context);
    LinkSheetContent content { .name = u"linkRecord"_s,
        .title = title,
        .subtitle = subtitle,
        .searchHint = texts::quickbooksSearchEntity(l10n),
        .count = rows.count,
        .rowOf =
            [&rows](int index) {
                // isLinked and linkedLabel may be left unset: without the first no record counts
                // as linked, without the second a linked one has no chip. title, subtitle and
                // matches have to be set, as calling an empty std::function throws.
                const bool linked = rows.isLinked && rows.isLinked(index);
                return LinkRow { .title = rows.title(index),
                    .subtitle = rows.subtitle(index),
                    .leadingIcon = u"description"_s,
                    .chip = linked && rows.linkedLabel ? rows.linkedLabel(index) : QString(),
                    .enabled = !linked };
            },
        .matches = [&rows](int index, const QString &query) { return rows.matches(index, query); },
        .empty = { .icon = u"search_off"_s, .title = texts::quickbooksNoItemsFound(l10n) } };
    return pickInLinkSheet(context, std::move(content)).row;
}
