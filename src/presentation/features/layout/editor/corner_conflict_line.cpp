/*
 * Turns the corner conflicts of a layout summary into a wrapping row of text buttons, each
 * reporting the first wall of its corner through the callback given at construction. setContent
 * flattens the conflicts into strings, joins those into a key and rebuilds the buttons only when
 * the key differs from the one last shown.
 */
#include "presentation/features/layout/editor/corner_conflict_line.h"

#include "features/layout/domain/layout_planner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

using namespace Qt::StringLiterals;

namespace {

QString wallNameOf(
    const AppLocalizations &l10n, const layout::LayoutDocument &doc, const QString &wallId)
{
    const auto &walls = doc.walls();
    const auto wall = std::ranges::find_if(
        walls, [&](const layout::LayoutWall &candidate) { return candidate.id == wallId; });
    // A wall is named by its place in walls(), counted from one, so the wall at index 0 becomes
    // wall 1.
    return texts::layWallName(l10n, int(wall - walls.begin()) + 1);
}

} // namespace

CornerConflictLine::CornerConflictLine(WallChosen onWall, QWidget *parent)
    : QWidget(parent)
    , _onWall(std::move(onWall))
{
    setObjectName(u"layoutCornerConflicts"_s);
    new ui::FlowLayout(this, ui::theme().spacing.xs);
    hide();
    // An unchanged key makes setContent return before it colours anything, so a theme change has
    // to recolour the links that already exist.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        for (ui::Button *link : findChildren<ui::Button *>())
            link->setContentColor(readableAccent(ui::theme().colors.error));
    });
}

void CornerConflictLine::setContent(
    const layout::LayoutDocument &doc, const layout::LayoutSummary &summary)
{
    const AppLocalizations l10n = pageTexts(this);
    QStringList entries;
    for (const layout::CornerCheck &check : summary.cornerConflicts) {
        if (check.conflicts.isEmpty())
            continue;
        entries.append(check.corner.fromWallId + u'|'
            + texts::layCornerConflict(l10n, wallNameOf(l10n, doc, check.corner.fromWallId),
                wallNameOf(l10n, doc, check.corner.toWallId)));
    }
    setVisible(!entries.isEmpty());
    const QString key = entries.join(u'\n');
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(layout());
    for (const QString &entry : std::as_const(entries)) {
        // The id ends at the first bar and everything after it is the label: "w1|a|b" gives "w1"
        // and "a|b". A wall id must therefore hold no bar itself.
        const QString wallId = entry.section(u'|', 0, 0);
        auto *link = new ui::Button(entry.section(u'|', 1), ui::Button::Variant::Text, this);
        link->setObjectName(u"layoutCornerConflict-"_s + wallId);
        link->setContentColor(readableAccent(ui::theme().colors.error));
        layout()->addWidget(link);
        connect(link, &ui::Button::clicked, this, [this, wallId] { _onWall(wallId); });
    }
}
