/*
 * Builds one block of search results: a coloured heading and a panel of rows. All of it happens in
 * the constructor, which goes through the items once, adding the live ones as rows and gathering
 * the deleted ones for a folded tile after them. Each row's activated signal is passed on as
 * itemActivated, so the screen connects to the section alone.
 */
#include "presentation/features/dashboard/search/search_result_section.h"

#include "core/theme/argb.h"
#include "l10n/texts/activity_types_back_office.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/search/search_result_formats.h"
#include "presentation/features/dashboard/search/search_result_row.h"

#include "ui/divider.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchResultSection::SearchResultSection(const GlobalSearchSection &section, bool moneyShown,
    const CurrencyFormatContext &money, const std::optional<QString> &country,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"searchResultSection"_s);
    const SearchSectionLook look = searchSectionLook(section.type, l10n);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(look.icon, 20, readableAccent(argb(look.color)), this));
    // Counts live and deleted results together: with five live and two deleted the heading says 7
    // and the fold says 2.
    auto *title = new QLabel(u"%1 (%2)"_s.arg(look.label).arg(section.items.size()), this);
    title->setObjectName(u"searchSectionTitle"_s);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    keepAccentText(title, argb(look.color));
    header->addWidget(title, 1);
    column->addLayout(header);

    // Filled without a parent and handed to the panel at the end.
    auto *rows = new QWidget;
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    // Serves the panel and the fold alike. It captures by reference, so it must not be kept beyond
    // this constructor.
    const auto addRow = [&](const GlobalSearchItem &item, QVBoxLayout *into, QWidget *owner) {
        // The divider goes before a row and not after it: three live rows get two, and none is
        // left hanging at the end.
        if (into->count() > 0) {
            auto *divider = new ui::Divider(Qt::Horizontal, owner);
            divider->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
            into->addWidget(divider);
        }
        auto *row = new SearchResultRow(item, moneyShown, money, country, l10n, owner);
        connect(row, &SearchResultRow::activated, this, &SearchResultSection::itemActivated);
        into->addWidget(row);
    };
    QList<GlobalSearchItem> deleted;
    // Both groups keep the order of the section's items.
    for (const GlobalSearchItem &item : section.items) {
        if (item.isDeleted)
            deleted.append(item);
        else
            addRow(item, list, rows);
    }
    if (!deleted.isEmpty()) {
        auto *fold = new ui::ExpansionTile(
            u"%1 (%2)"_s.arg(texts::deleted(l10n)).arg(deleted.size()), {}, rows);
        fold->setObjectName(u"searchDeletedFold"_s);
        fold->header()->setLeadingIcon(u"delete"_s);
        for (const GlobalSearchItem &item : deleted)
            addRow(item, fold->contentLayout(), fold);
        fold->setExpanded(false);
        list->addWidget(fold);
    }
    column->addWidget(new GlassPanel(rows, QMargins(0, 4, 0, 4), 16, this));
}
