/*
 * Turns the layout summary's warnings about freestanding runs into a row of underlined links, each
 * of which emits its wall's id when clicked. refresh() recomputes the summary from the editor
 * state, builds a text key from the warnings and replaces the links only when that key differs
 * from the one last shown. The owner has to call refresh() after the drawing changes; this widget
 * itself listens only to the theme.
 */
#include "presentation/features/layout/islands/island_summary_line.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_design_checks.h"
#include "l10n/texts/layout_islands_checks.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

using namespace Qt::StringLiterals;

namespace {

// This number only fills the message. Which distances count as too small is decided where the
// summary is made, so changing it here alters the text but not the warnings.
constexpr double kWalkwayIn = 36;

// (wall id, text) of each warning, in the summary's order.
QList<std::pair<QString, QString>> islandWarningTexts(const AppLocalizations &l10n,
    const layout::LayoutDocument &doc, const layout::LayoutSummary &summary)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QList<std::pair<QString, QString>> warnings;
    for (const layout::Clearance &clearance : summary.islandWarnings) {
        const auto run
            = std::ranges::find_if(doc.runs(), [&](const layout::FreestandingRun &candidate) {
                  return candidate.id == clearance.runId;
              });
        // A warning whose run is not found in the document still appears, with the bare run id as
        // its label.
        const QString label = run != doc.runs().end() ? runLabel(l10n, doc, *run) : clearance.runId;
        warnings.append({ clearance.wallId,
            texts::layIslandClearance(l10n, label,
                layout::formatInches(clearance.distanceIn, false, units),
                areaName(l10n, doc, clearance.wallId),
                layout::formatInches(kWalkwayIn, false, units)) });
    }
    // Several conflicts on one wall make a single link, as the text names only the wall: conflicts
    // on walls A, A and B give two warnings.
    QStringList walls;
    for (const layout::RunConflict &conflict : summary.peninsulaConflicts) {
        if (walls.contains(conflict.wallId))
            continue;
        walls.append(conflict.wallId);
        warnings.append({ conflict.wallId,
            texts::layPeninsulaConflict(l10n, areaName(l10n, doc, conflict.wallId)) });
    }
    return warnings;
}

} // namespace

IslandSummaryLine::IslandSummaryLine(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
{
    setObjectName(u"layout-island-warnings"_s);
    new ui::FlowLayout(this, ui::theme().spacing.xs);
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // The links have the old theme's colour and font built in. Clearing the key makes
        // refresh() rebuild them although the warnings are the same.
        _shown.clear();
        refresh();
    });
}

void IslandSummaryLine::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    const layout::LayoutSummary summary = _state.planner().summarize(doc, _state.wallHeight());
    const QList<std::pair<QString, QString>> warnings = islandWarningTexts(l10n, doc, summary);
    QStringList parts;
    // The wall id is part of the key because two walls could share a text, and a link that kept
    // the old id would select the wrong wall.
    for (const auto &[wallId, text] : warnings)
        parts.append(wallId + u'|' + text);
    const QString key = parts.join(u'\n');
    // Visibility is set ahead of the early return: with no warnings on the first call the key
    // equals the empty initial one, and the line must still be hidden.
    setVisible(!warnings.isEmpty());
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(layout());
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        // The click handler needs its own copy of the id, since the list is gone once this method
        // returns.
        const QString wallId = warnings.at(i).first;
        auto *link = new ui::Button(warnings.at(i).second, ui::Button::Variant::Text, this);
        link->setObjectName(u"layoutIslandWarning"_s + QString::number(i));
        link->setContentColor(ui::theme().colors.error);
        QFont font = ui::theme().font(ui::theme().text.bodySmall);
        font.setUnderline(true);
        link->setFont(font);
        connect(link, &ui::Button::clicked, this, [this, wallId] { emit areaChosen(wallId); });
        layout()->addWidget(link);
    }
}
