/*
 * Puts the trash page together: a header with a refresh button over a card whose tab strip
 * switches between one TrashTab per kind. The strip and the pages share the index into
 * trashKinds(), so a tab's number means the same kind in both. The route only chooses the first
 * tab; after that the strip's signal drives the pages. The counts on the strip come from the
 * summary provider, apart from the lists in the tabs.
 */
#include "presentation/features/administration/trash/trash_screen.h"

#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/tables/kept_tab_pages.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/administration/trash/trash_kinds.h"
#include "presentation/features/administration/trash/trash_summary_provider.h"
#include "presentation/features/administration/trash/trash_tab.h"
#include "presentation/features/administration/trash/trash_tab_strip.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

std::optional<TrashEntityType> TrashScreen::initialKind(const router::RouteState &route)
{
    return trashKindNamed(route.queryParameters.value(u"tab"_s));
}

// The page factory reads _scope, which is declared before _pages and so is already bound when the
// factory is made.
TrashScreen::TrashScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _pages(new KeptTabPages(int(trashKinds().size()),
          [this](int index) { return new TrashTab(_scope, trashKinds().at(index)); }))
{
    setObjectName(u"trashScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        u"trash"_s, new SettingsScopeTitle(texts::trash, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"trashRefresh"_s, texts::refresh(l10n));
    // The counts are read again; the tabs keep their lists.
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(trashSummaryProvider); });

    const std::optional<TrashEntityType> initial = initialKind(route);
    // An absent or unknown `tab` opens index 0, clients; `?tab=orders` opens index 3.
    const int first = initial ? trashTabIndex(*initial) : 0;
    _strip = new TrashTabStrip(l10n, first);
    auto *card = new TabbedListCard(_strip, _pages);
    ui::column(this, theme.spacing.sm, { header, card }, theme.spacing.page)
        ->setStretchFactor(card, 1);
    connect(_strip, &TrashTabStrip::currentChanged, _pages, &KeptTabPages::showPage);
    // The strip got its starting tab in its constructor, before the connection above existed, so
    // the matching page has to be shown by hand.
    _pages->showPage(first);
    _summary = state::watch(scope, trashSummaryProvider, this, [this](const auto &summary) {
        // Counts left from before a reload or a failure are not shown: until the summary settles,
        // the strip is told there are none.
        const bool settled = summary.hasValue() && !summary.isLoading() && !summary.hasError();
        _strip->setCounts(settled ? std::optional(summary.value()) : std::nullopt);
    });
}
