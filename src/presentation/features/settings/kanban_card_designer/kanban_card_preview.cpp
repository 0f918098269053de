/*
 * Draws a sample card from the board's projects, the field choices and the styles, and redraws it
 * when one of these three providers reports a change. A change goes through follow(), which
 * switches the hint and asks for new geometry and a repaint. Sizing and painting each read the
 * scope afresh and build a short-lived card, so no project or preference is kept between calls.
 */
#include "presentation/features/settings/kanban_card_designer/kanban_card_preview.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"
#include "presentation/common/projects/kanban_card/project_kanban_card.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first project of the first column holding one, in the columns' own order.
std::optional<Project> firstPreviewProject(state::Scope &scope)
{
    // Columns without a value count the same as columns without projects: both give nullopt, and
    // the hint shows.
    const auto columns = scope.read(projectsByKanbanStageProvider);
    if (!columns.hasValue())
        return std::nullopt;
    for (const auto &[stage, projects] : columns.value()) {
        // Empty columns are skipped: with an empty first column and two projects in the second,
        // the result is the first of those two.
        if (!projects.isEmpty())
            return projects.constFirst();
    }
    return std::nullopt;
}

} // namespace

KanbanCardPreview::KanbanCardPreview(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _hint(new QLabel(texts::cardPreviewNeedsProject(pageTexts(parent))))
{
    setObjectName(u"kanbanCardPreview"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    _hint->setObjectName(u"kanbanCardPreviewHint"_s);
    keepMutedText(_hint);
    layout->addWidget(_hint, 0, Qt::AlignCenter);
    // The reported value is ignored because follow() and the painting read the scope themselves.
    // The generic parameter lets one lambda serve providers of different value types.
    const auto redraw = [this](const auto &) { follow(); };
    _subscriptions.push_back(state::watch(scope, projectsByKanbanStageProvider, this, redraw));
    _subscriptions.push_back(state::watch(scope, kanbanCardFieldsProvider, this, redraw));
    _subscriptions.push_back(state::watch(scope, kanbanCardStylesProvider, this, redraw));
}

bool KanbanCardPreview::showsCard() const
{
    return firstPreviewProject(_scope).has_value();
}

void KanbanCardPreview::follow()
{
    _hint->setVisible(!showsCard());
    // The card's height depends on the project and the preferences, so the parent layout must ask
    // for sizeHint() again. The separate update() is needed as well, since the content may change
    // while the size stays the same.
    updateGeometry();
    update();
}

QSize KanbanCardPreview::sizeHint() const
{
    const std::optional<Project> project = firstPreviewProject(_scope);
    if (!project)
        return _hint->sizeHint();
    const KanbanCardPreferences prefs = readKanbanCardPreferences(_scope);
    const AppLocalizations l10n = pageTexts(this);
    // Build this card from the same inputs as the one in paintEvent(), or the reserved height will
    // no longer match what is drawn.
    return { kCardWidth,
        ProjectKanbanCard(
            *project, prefs, KanbanCardOptions {}, l10n, DateTime::fromQDateTime(userNow(_scope)))
            .heightForWidth(kCardWidth) };
}

void KanbanCardPreview::paintEvent(QPaintEvent *)
{
    const std::optional<Project> project = firstPreviewProject(_scope);
    // Nothing to draw here: the hint is a child label and paints itself.
    if (!project)
        return;
    const KanbanCardPreferences prefs = readKanbanCardPreferences(_scope);
    const AppLocalizations l10n = pageTexts(this);
    const ProjectKanbanCard card(
        *project, prefs, KanbanCardOptions {}, l10n, DateTime::fromQDateTime(userNow(_scope)));
    const int height = card.heightForWidth(kCardWidth);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the card horizontally: in a widget 500 wide it starts at (500 - 320) / 2 = 90. Below
    // 320 the start is negative, and both sides are cut equally.
    card.paint(painter, QRectF((width() - kCardWidth) / 2.0, 0, kCardWidth, height), nullptr);
}
