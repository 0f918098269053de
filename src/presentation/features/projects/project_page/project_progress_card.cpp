/*
 * Builds a card with four tabs (progress, timeline, email log and approval history) and keeps two
 * of them in step with their providers. The timeline draws on the project bundle and the history
 * on the audit logs; a change in either runs the matching show method, which reads the provider
 * again and picks what its area displays. The email log is a section of its own, and the progress
 * content comes from the caller. Refresh and retry only invalidate a provider, so new data returns
 * by the same route as any other change.
 */
#include "presentation/features/projects/project_page/project_progress_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/audit/audit_log_tile.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/email/compose_email_dialog.h"
#include "presentation/common/email/email_log_section.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_page/project_timeline.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Created without a parent; the button gets one when actionsRow adds it to a layout.
ui::Button *tabAction(const QString &label, const QString &icon, const QString &name)
{
    auto *button = new ui::Button(label, ui::Button::Variant::Text);
    button->setIconName(icon);
    button->setObjectName(name);
    return button;
}

// The layout is already installed on the row, so adding a button makes the row its parent and
// owner.
QWidget *actionsRow(QList<ui::Button *> buttons)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (ui::Button *button : buttons)
        layout->addWidget(button);
    return row;
}

} // namespace

ProjectProgressCard::ProjectProgressCard(
    state::Scope &scope, QString projectId, ProjectProgressActions actions, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _actions(std::move(actions))
{
    setObjectName(u"projectProgressCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The indicator factory is optional; an empty widget stands in so that the tab still has
    // content.
    auto *progress = _actions.stageIndicator ? _actions.stageIndicator() : new QWidget;

    ui::Button *note = tabAction(texts::note(l10n), u"add"_s, u"timelineAddNote"_s);
    // The callback is tested on each click, so the button stays visible but does nothing when none
    // was supplied.
    connect(note, &ui::Button::clicked, this, [this] {
        if (_actions.addNote)
            _actions.addNote();
    });
    ui::Button *emailSend = tabAction(texts::sendEmail(l10n), u"send"_s, u"emailLogSend"_s);
    connect(emailSend, &ui::Button::clicked, this,
        [this] { showComposeEmailDialog(this, _scope, _projectId); });
    ui::Button *emailRefresh = tabAction(texts::refresh(l10n), u"refresh"_s, u"emailLogRefresh"_s);
    connect(emailRefresh, &ui::Button::clicked, this,
        [this] { _scope.invalidate(projectEmailLogsProvider(_projectId)); });
    ui::Button *historyRefresh = tabAction(texts::refresh(l10n), u"refresh"_s, u"historyRefresh"_s);
    // There is no direct redraw here: the audit log subscription below calls showHistory when the
    // provider changes.
    connect(historyRefresh, &ui::Button::clicked, this,
        [this] { _scope.invalidate(projectAuditLogsProvider(_projectId)); });
    auto *emailLog = new EmailLogSection(scope, { .projectId = _projectId, .embedded = true });

    // Building this list also calls timelineTab and historyTab, which create the two areas. It has
    // to come before the watches and the first show calls, which use those areas without a null
    // test.
    auto *tabs = new TabbedSectionCard({
        { texts::invoiceTypeProgress(l10n), u"timeline"_s, progress, nullptr },
        { texts::timeline(l10n), u"history"_s, timelineTab(), actionsRow({ note }) },
        { texts::emailLog(l10n), u"email"_s, emailLog, actionsRow({ emailSend, emailRefresh }) },
        { texts::approvalHistory(l10n), u"manage_history"_s, historyTab(),
            actionsRow({ historyRefresh }) },
    });
    tabs->setObjectName(u"projectProgressTabs"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);

    _bundle = state::watch(scope, projectDetailsBundleProvider(_projectId), this,
        [this](const auto &) { showTimeline(); });
    _auditLogs = state::watch(
        scope, projectAuditLogsProvider(_projectId), this, [this](const auto &) { showHistory(); });
    // The subscriptions react to changes; these calls draw the state the providers hold at
    // construction.
    showTimeline();
    showHistory();
}

ProjectProgressCard::~ProjectProgressCard() = default;

QWidget *ProjectProgressCard::timelineTab()
{
    _timelineArea = new HolderArea(u"timeline"_s);
    _timelineArea->setCompact(true);
    return _timelineArea;
}

// Wraps the area in a holder that carries its own object name. The holder goes into the tab, while
// _historyArea remains the part that showHistory fills.
QWidget *ProjectProgressCard::historyTab()
{
    auto *holder = new QWidget;
    holder->setObjectName(u"projectHistory"_s);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    _historyArea = new HolderArea(u"history"_s);
    _historyArea->setCompact(true);
    column->addWidget(_historyArea);
    return holder;
}

// Updates the existing timeline where it can, so a refresh does not rebuild the widget.
void ProjectProgressCard::showTimeline()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    const auto retry = [this] { _scope.invalidate(projectDetailsBundleProvider(_projectId)); };
    // Loading replaces the content only when there is no value or the last attempt failed. A
    // refresh over a good value keeps the timeline visible, while a retry after an error shows
    // loading even if an older value remains.
    if (bundle.isLoading() && (!bundle.hasValue() || bundle.hasError())) {
        _timelineArea->showLoading();
    } else if (bundle.hasError()) {
        _timelineArea->showError(bundle.error(), retry);
    } else {
        // The timeline shown takes the new activities, keeping what its search holds.
        auto *timeline = qobject_cast<ProjectTimeline *>(_timelineArea->content());
        // The cast gives null when the area holds no content or another kind of widget, as on the
        // first load, and only then is a timeline created.
        if (!timeline) {
            timeline = new ProjectTimeline;
            _timelineArea->showContent(timeline);
        }
        timeline->setActivities(bundle.value().activities);
    }
}

// Leaves the choice between loading, error, empty and list to the area, given a test for emptiness
// and a builder. Unlike the timeline, the list is built anew each time the builder runs, so its
// tiles keep no state between updates.
void ProjectProgressCard::showHistory()
{
    const AppLocalizations l10n = pageTexts(this);
    _historyArea->setEmpty({ .icon = u"history"_s,
        .message = texts::noActivityYet(l10n),
        .compact = true,
        .iconSize = 40 });
    const auto retry = [this] { _scope.invalidate(projectAuditLogsProvider(_projectId)); };
    _historyArea->show<QList<AuditLog>>(
        _scope.read(projectAuditLogsProvider(_projectId)), retry,
        [](const QList<AuditLog> &logs) { return logs.isEmpty(); },
        [this](const QList<AuditLog> &logs) {
            const AppLocalizations l10n = pageTexts(this);
            auto *list = new QWidget;
            auto *column = new QVBoxLayout(list);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            // Read once per build, so all tiles in one list show their times in the same zone.
            const QTimeZone zone
                = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
            for (const AuditLog &log : logs)
                column->addWidget(new AuditLogTile(log, l10n, zone, nullptr, list));
            return list;
        });
}
