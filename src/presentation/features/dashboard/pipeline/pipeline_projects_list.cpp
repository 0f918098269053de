/*
 * Shows one page of projects at a time in a layout that holds a single replaceable child. Choosing
 * a page stores its number and watches that page's provider, and the watch's callback rebuilds the
 * child from what the provider then holds. The child is a loader, a failure body with a retry, a
 * centred text for an empty page, or the rows with their page steps. A language change goes
 * through the same rebuild, which reads the texts anew.
 */
#include "presentation/features/dashboard/pipeline/pipeline_projects_list.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/pipeline/page_steps.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PipelineProjectsList::PipelineProjectsList(
    state::Scope &scope, std::function<void(const Project &)> onTap, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _onTap(std::move(onTap))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"dashboardProjectsList"_s);
    _layout->setContentsMargins({});
    showPage(1);
}

void PipelineProjectsList::showPage(int page)
{
    // Set before the watch starts, because render() looks up the provider by `_page`: with the old
    // number it would read the old page.
    _page = page;
    _watched = state::watch(
        _scope, paginatedProjectsListProvider(page), this, [this](const auto &) { render(); });
}

void PipelineProjectsList::render()
{
    const auto page = _scope.read(paginatedProjectsListProvider(_page));
    // A first load, or a new try after an error, shows the loader. A reload that still has a value
    // and no error falls through to the last branch, so the rows stay up meanwhile.
    if (page.isLoading() && (!page.hasValue() || page.hasError())) {
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        setContent(box);
    } else if (page.hasError()) {
        // Its retry asks for the pages again.
        const auto retry = [scope = &_scope] { scope->invalidate(paginatedProjectsListProvider); };
        setContent(dashboardFailureBody(u"pipelineProjects"_s, retry, page.error()));
    } else if (page.hasValue()) {
        setContent(buildRows());
    }
}

QWidget *PipelineProjectsList::buildRows()
{
    const PaginatedProjects page = _scope.read(paginatedProjectsListProvider(_page)).value();
    if (page.data.isEmpty()) {
        auto *empty = new QLabel(texts::noProjectsYet(pageTexts(this)));
        empty->setObjectName(u"dashboardProjectsListEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        keepMutedText(empty);
        return empty;
    }
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const Project &project : page.data) {
        auto *row = new ProjectDashboardRow(_scope, pageTexts(this), project);
        row->setObjectName(u"dashboardProjectRow_"_s + project.id);
        // The project is captured by value, since `page` is gone once this method returns, long
        // before a tap.
        connect(row, &ProjectDashboardRow::tapped, this, [this, project] { _onTap(project); });
        column->addWidget(row);
    }
    if (page.lastPage > 1) {
        // A step rebuilds the list: it runs after the click that asked for it.
        const auto step
            = [this](int by) { QTimer::singleShot(0, this, [this, by] { showPage(_page + by); }); };
        column->addWidget(new PageSteps(
            { page.currentPage, page.lastPage, page.total }, [step] { step(-1); },
            [step] { step(1); }));
    }
    return box;
}

void PipelineProjectsList::setContent(QWidget *content)
{
    // The old content is deleted later, from the event loop, so a rebuild started inside one of
    // its own handlers does not destroy a widget still in use.
    if (_content) {
        _layout->removeWidget(_content);
        _content->deleteLater();
    }
    _content = content;
    _layout->addWidget(_content);
}

void PipelineProjectsList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
