/*
 * Turns typing in the field into a debounced search and keeps the floating list in step with it. A
 * change of text shows the loader and restarts the timer; when the timer fires, the projects in
 * memory are matched first and the backend is asked next. Both passes write `_results` and
 * `_searching`, and `openOrRedraw` shows that state. Clearing the text, choosing a project or
 * losing focus closes the list.
 */
#include "presentation/common/projects/board_views/project_search_dropdown.h"

#include "core/constants/localization_constants.h"
#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/board_views/project_search_matching.h"
#include "presentation/common/projects/board_views/project_search_results_layer.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/fields/search_field.h"

#include "state/container.h"

#include <QDebug>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDebounceMs = 300;
// How long the list outlives the field's focus, so that focus may come back without the list
// closing.
constexpr int kFocusLossGraceMs = 200;

} // namespace

ProjectSearchDropdown::ProjectSearchDropdown(
    state::Scope &scope, std::function<void(const Project &)> onSelected, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _onSelected(std::move(onSelected))
    , _field(new SearchField(QString()))
    , _debounce(new QTimer(this))
{
    setObjectName(u"projectSearchDropdown"_s);
    _field->lineEdit()->setObjectName(u"projectSearchInput"_s);
    _debounce->setSingleShot(true);
    _debounce->setInterval(kDebounceMs);
    // The timer searches the text saved by the last change: typing "ro" and then "roof" within 300
    // ms searches only "roof".
    connect(_debounce, &QTimer::timeout, this, [this] { performSearch(_pendingText); });
    connect(_field, &ui::TextField::textChanged, this, &ProjectSearchDropdown::onSearchChanged);
    _field->lineEdit()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The field was created without a parent; adding it to the layout makes it a child of this
    // widget.
    layout->addWidget(_field);
}

ProjectSearchDropdown::~ProjectSearchDropdown()
{
    closeList();
}

ProjectSearchResultsLayer *ProjectSearchDropdown::resultsLayer() const
{
    return _layer;
}

void ProjectSearchDropdown::onSearchChanged(const QString &text)
{
    // Stopped before the empty check, so clearing the field also cancels a search that has not
    // started yet.
    _debounce->stop();
    if (text.isEmpty()) {
        _results.clear();
        _searching = false;
        closeList();
        return;
    }
    _searching = true;
    _pendingText = text;
    // The list opens at once with the loader, before the debounce has run out.
    openOrRedraw();
    _debounce->start();
}

void ProjectSearchDropdown::performSearch(const QString &text)
{
    // While the projects are still loading there is neither a value nor an error, so both branches
    // are skipped and the loader stays up for the backend's answer.
    const auto all = _scope.read(allProjectsProvider);
    if (all.hasValue()) {
        _results = localProjectMatches(all.value(), text);
        // With nothing found here, the loader stays until the backend answers.
        _searching = _results.isEmpty();
        openOrRedraw();
    } else if (all.hasError()) {
        _results.clear();
        _searching = false;
        openOrRedraw();
    }
    // The backend's pass starts after the local one, so its answer, however quick, always
    // lands on the local results.
    mergeRemoteResults(text);
}

// Asks the backend for `text` and adds its answer to the local results. The widget may be
// destroyed or the text changed during the wait, so both are checked after it, on success and on
// failure alike.
void ProjectSearchDropdown::mergeRemoteResults(const QString &text)
{
    const QPointer<ProjectSearchDropdown> self(this);
    state::Container *scope = &_scope;
    runForOwner(this, [self, scope, text]() -> QCoro::Task<> {
        QList<Project> reply;
        try {
            auto searching = readProviderFuture(
                *scope, projectsSearchProvider(ProjectsSearchKey { .search = text }));
            reply = co_await std::move(searching);
        } catch (...) {
            qDebug().noquote() << u"Project search remote pass failed: "_s
                    + describeFailure(std::current_exception());
            // A failure ends the loader but keeps the local matches; with none, the list then says
            // that nothing was found. A failure for an outdated text changes nothing, since a
            // newer search owns the state.
            if (self && searchReplyIsCurrent(self->_field->text(), text)) {
                self->_searching = false;
                self->openOrRedraw();
            }
            co_return;
        }
        if (!self || !searchReplyIsCurrent(self->_field->text(), text))
            co_return;
        self->_results = mergedSearchResults(self->_results, reply);
        self->_searching = false;
        self->openOrRedraw();
    });
}

// Resets the field before handing the project on, so the action starts with the list closed and no
// search waiting.
void ProjectSearchDropdown::onProjectTap(const Project &project)
{
    closeList();
    _debounce->stop();
    _field->setText(QString());
    _field->lineEdit()->clearFocus();
    if (_onSelected)
        _onSelected(project);
    else
        pushLocation(this, projectDetailLocation(project.id));
}

// Creates the layer on first need and reuses it until `closeList`. The card preferences are read
// only at creation, while the time is read on each redraw.
void ProjectSearchDropdown::openOrRedraw()
{
    if (!_layer)
        _layer = new ProjectSearchResultsLayer(_field, readKanbanCardPreferences(_scope),
            [this](const Project &project) { onProjectTap(project); });
    _layer->showContent(_searching, _results, DateTime::fromQDateTime(userNow(_scope)));
}

void ProjectSearchDropdown::closeList()
{
    if (_layer) {
        _layer->hide();
        // The call can come from the layer's own choice callback, so deletion waits for the event
        // loop; deleting at once would destroy the callback while it runs.
        _layer->deleteLater();
        _layer = nullptr;
    }
}

void ProjectSearchDropdown::onFocusLost()
{
    const QPointer<ProjectSearchDropdown> self(this);
    QTimer::singleShot(kFocusLossGraceMs, this, [self] {
        // Focus is judged when the delay ends: lost at 0 ms and regained at 150 ms, it is there at
        // 200 ms and the list stays.
        if (self && !self->_field->lineEdit()->hasFocus())
            self->closeList();
    });
}

void ProjectSearchDropdown::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ProjectSearchDropdown::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    retranslate();
}

void ProjectSearchDropdown::retranslate()
{
    _field->setHint(texts::searchProjects(pageTexts(this)));
}

bool ProjectSearchDropdown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _field->lineEdit()) {
        // Returning to a field that holds text shows the stored results again without starting a
        // new search.
        if (event->type() == QEvent::FocusIn && !_field->text().isEmpty())
            openOrRedraw();
        else if (event->type() == QEvent::FocusOut)
            onFocusLost();
    }
    return QWidget::eventFilter(watched, event);
}
