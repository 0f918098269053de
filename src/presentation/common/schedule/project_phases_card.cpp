/*
 * Shows a project's phases as rows in a card and rebuilds that card whenever the project bundle,
 * the financial visibility or the user settings notify. render() reads the providers afresh, drops
 * the old card and asks phaseRow() for one row per phase; phaseRow() gets the amount from
 * moneyOf() and the size from phaseSqft(). The edit and delete buttons start coroutines that work
 * on copies of the phase, so they do not depend on the row that started them.
 */
#include "presentation/common/schedule/project_phases_card.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_phase_actions_provider.h"
#include "presentation/common/schedule/edit_phase_dialog.h"
#include "presentation/common/schedule/phase_size.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Without a drawing the list is empty, and phaseSqft() can then still return the stored total of a
// phase that groups shapes.
QList<DrawingAreaSummary> phaseCardAreas(const Project &project)
{
    return project.latestCountertopDrawing ? project.latestCountertopDrawing->areas()
                                           : QList<DrawingAreaSummary> {};
}

// The kanban stage supplies both name and colour when present; otherwise the phase's plain stage
// text is shown in blue.
QWidget *phaseStageBadge(const ProjectPhase &phase)
{
    const QString label = phase.kanbanStage ? phase.kanbanStage->name : phase.stage;
    const QColor color = QColor::fromRgba(
        phase.kanbanStage ? QRgb(phase.kanbanStage->color()) : fixedcolors::kBlue500);
    auto *badge = new StatusBadge({ .label = label, .color = color });
    badge->setObjectName(u"phaseStage"_s);
    return badge;
}

} // namespace

ProjectPhasesCard::ProjectPhasesCard(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectPhasesCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // One handler serves all three watches, because render() reads the current values itself and
    // ignores the one passed in.
    const auto again = [this](const auto &) { render(); };
    _bundle = state::watch(scope, projectDetailsBundleProvider(_projectId), this, again);
    _visibility = state::watch(scope, financialVisibilityProvider, this, again);
    _settings = state::watch(scope, userSettingsProvider, this, again);
}

void ProjectPhasesCard::render()
{
    // deleteLater() puts the deletion off until control is back in the event loop, so a row's
    // signal handler that is still running keeps its widgets. Hiding the card first keeps it from
    // showing beside the new one until then.
    if (_card) {
        _layout->removeWidget(_card);
        _card->hide();
        _card->deleteLater();
        _card = nullptr;
    }
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    // Loading, failure without a value and an empty phase list are treated alike: the whole widget
    // is hidden, so the page's layout gives it no space.
    if (!bundle.hasValue() || bundle.value().project.phases.isEmpty()) {
        setVisible(false);
        return;
    }
    const Project &project = bundle.value().project;
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < project.phases.size(); ++i) {
        // Dividers go between rows: three phases get two.
        if (i > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(phaseRow(project, project.phases.at(i)));
    }
    _card = new SectionCard(
        { .child = rows, .title = texts::phasesTitle(pageTexts(this)), .icon = u"call_split"_s });
    _card->setObjectName(u"projectPhasesSection"_s);
    _layout->addWidget(_card);
    setVisible(true);
}

QWidget *ProjectPhasesCard::phaseRow(const Project &project, const ProjectPhase &phase)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"phaseRow_"_s + phase.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    line->setSpacing(ui::theme().spacing.sm);

    auto *main = new QVBoxLayout;
    main->setSpacing(ui::theme().spacing.xs);
    auto *name = new QLabel(phase.name);
    name->setObjectName(u"phaseName"_s);
    // Phase names are user text, so markup characters in them are shown as typed.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    // Caps the wrapped name at two lines plus 2 pixels: a line spacing of 17 gives 36.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    name->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    main->addWidget(name);
    auto *meta = new QHBoxLayout;
    meta->setSpacing(ui::theme().spacing.sm);
    meta->addWidget(phaseStageBadge(phase));
    QStringList parts { texts::phaseAreaCount(l10n, int(phase.areaIds.size())) };
    // A phase without a known size shows just its area count.
    if (const std::optional<double> size = phaseSqft(phase, phaseCardAreas(project)))
        parts.append(areaText(*size, usesMetric(_scope), l10n));
    auto *details = new QLabel(parts.join(u" · "_s));
    details->setObjectName(u"phaseDetails"_s);
    details->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(details);
    meta->addWidget(details, 1);
    main->addLayout(meta);
    line->addLayout(main, 1);

    auto *money = new QLabel(moneyOf(phase));
    money->setObjectName(u"phaseTotal"_s);
    money->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    line->addWidget(money);

    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"phaseEdit"_s);
    edit->setToolTip(texts::edit(l10n));
    // The lambda holds copies of phase and project, as the references passed to phaseRow() point
    // into a bundle value that is not kept after render().
    connect(edit, &ui::IconButton::clicked, this, [this, phase, project] {
        runForOwner(this,
            [this, phase, project] { return EditPhaseDialog::show(this, _scope, phase, project); });
    });
    line->addWidget(edit);
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"phaseDelete"_s);
    remove->setToolTip(texts::delete_(l10n));
    connect(remove, &ui::IconButton::clicked, this,
        [this, phase] { runForOwner(this, [this, phase] { return removePhase(phase); }); });
    line->addWidget(remove);
    return row;
}

QString ProjectPhasesCard::moneyOf(const ProjectPhase &phase) const
{
    // The amount is masked rather than left out, so the row keeps its shape. The watch on this
    // provider redraws the rows when the permission changes.
    if (!_scope.read(financialVisibilityProvider))
        return u"***"_s;
    // The settings may not have loaded yet; the formatter is then resolved without them, and the
    // settings watch renders again later.
    const auto settings = _scope.read(userSettingsProvider);
    return CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings.valueOrNull())
        .format(phase.total);
}

// The phase is a by-value parameter so that its id and name outlive the row, which may be rebuilt
// while the question or the request is open.
QCoro::Task<> ProjectPhasesCard::removePhase(ProjectPhase phase)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ProjectPhasesCard> self(this);
    auto asking = ConfirmationDialog::ask(this, texts::delete_(l10n),
        texts::deletePhaseConfirm(l10n, phase.name), ConfirmationDialog::deleteOptions(this));
    const std::optional<bool> confirmed = co_await std::move(asking);
    // An empty optional also differs from true, so closing the question without an answer counts
    // as a no.
    if (!self || confirmed != true)
        co_return;
    const auto actions = _scope.read(projectPhaseActionsProvider);
    try {
        auto removing = actions->remove(_projectId, phase.id);
        co_await std::move(removing);
    } catch (...) {
        // If the card is gone there is no widget to show the message on, and the failure ends
        // here.
        if (self)
            SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    // Nothing is redrawn here; the row goes away when the watched bundle notifies with the new
    // phases.
    if (self)
        SnackBarHelper::showSuccess(this, texts::phaseDeleted(l10n));
}
