/*
 * Fills a scroll area with either the empty view or a column of mapping cards built in batches.
 * Each card's removal request is passed to the callback in the arguments, along with the id of its
 * mapping.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_tab.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/batched_build.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Cards built before the tab first shows; the rest follow a few at a time.
constexpr int kMappingCardsAtOnce = 30;
// With 75 mappings, 30 cards are built at once, then 20, 20 and the last 5.
constexpr int kMappingCardsPerTurn = 20;

} // namespace

QuickBooksMappingsTab::QuickBooksMappingsTab(
    Args args, const AppLocalizations &l10n, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(args.name);
    // Lets the page take the width of the view and not just its own preferred size.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    auto *column = ui::column(page, theme.spacing.sm, {},
        QMargins(theme.spacing.sm, theme.spacing.md, theme.spacing.sm, theme.spacing.md));
    setWidget(page);
    if (args.mappings.isEmpty()) {
        column->addWidget(new EmptyState({ .icon = args.emptyIcon,
            .title = args.emptyTitle,
            .message = texts::quickbooksMappingsAutoCreated(l10n) }));
        return;
    }
    // The stretch has to be the last item before any card comes: with three cards in place the
    // count is 4, and the next card goes in at index 3.
    column->addStretch(1);
    // Batches can run after the constructor has returned and its arguments are gone, so the step
    // below holds its own copies.
    const auto mappings = args.mappings;
    buildInBatches(page,
        { .count = int(mappings.size()),
            .atOnce = kMappingCardsAtOnce,
            .perTurn = kMappingCardsPerTurn,
            .step
            = [column, mappings, kind = args.kind, onRemove = args.onRemove, l10n](int index) {
                  const QuickBooksMappingLines &lines = mappings.at(index);
                  auto *card = new QuickBooksMappingCard(kind, lines, l10n);
                  // The id is copied into the connection, which lasts as long as the card.
                  QObject::connect(card, &QuickBooksMappingCard::removeRequested, card,
                      [onRemove, id = lines.id] { onRemove(id); });
                  // Above the stretch that keeps the cards at the top.
                  column->insertWidget(column->count() - 1, card);
              } });
}
