#include "presentation/features/layout/editor/layout_project_picker.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/project_page.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const ProjectsListKey kPickerProjects { .perPage = 100 };

} // namespace

LayoutProjectPicker::LayoutProjectPicker(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _title(new QLabel(this))
    , _stack(new QStackedWidget(this))
    , _loader(new AppLoader(40, QString(), _stack))
    , _error(new ErrorState({}, _stack))
    , _empty(new EmptyState({ .icon = u"folder_open"_s }, _stack))
    , _list(new QWidget)
    , _rows(new QVBoxLayout(_list))
{
    setObjectName(u"layoutProjectPicker"_s);
    const ui::Theme &theme = ui::theme();
    _title->setObjectName(u"layoutPickerTitle"_s);
    _title->setFont(theme.font(theme.text.titleLarge));
    _empty->setObjectName(u"layoutPickerEmpty"_s);
    _error->setObjectName(u"layoutPickerError"_s);
    auto *scroll = new QScrollArea(_stack);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_list);
    _stack->addWidget(_loader);
    _stack->addWidget(_error);
    _stack->addWidget(_empty);
    _stack->addWidget(scroll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->addWidget(_title);
    layout->addWidget(_stack, 1);
    _projects = state::watch(
        scope, projectsListProvider(kPickerProjects), this, [this](const auto &) { render(); });
    render();
}

void LayoutProjectPicker::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::layTitle(l10n));
    const auto projects = _scope.read(projectsListProvider(kPickerProjects));
    if (projects.isLoading() && !projects.hasValue()) {
        _stack->setCurrentWidget(_loader);
        return;
    }
    if (projects.hasError()) {
        _error->setOptions({ .message = friendlyErrorMessage(projects.error()),
            .onRetry = [this] { _scope.invalidate(projectsListProvider(kPickerProjects)); },
            .failure = projects.error() });
        _stack->setCurrentWidget(_error);
        return;
    }
    if (projects.value().isEmpty()) {
        _empty->setTexts(texts::layNoProjects(l10n));
        _stack->setCurrentWidget(_empty);
        return;
    }
    deleteLayoutItems(_rows);
    auto *heading = new QLabel(texts::layPickProject(l10n), _list);
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium));
    _rows->addWidget(heading);
    for (const Project &project : projects.value()) {
        auto *row = new ui::ListTile(project.name(), project.code.value_or(QString()), _list);
        row->setObjectName(u"layoutPickProject-"_s + project.id);
        row->setLeadingIcon(u"kitchen"_s);
        row->setTrailingIcon(u"chevron_right"_s);
        const QString id = project.id;
        connect(row, &ui::ListTile::clicked, this, [this, id] {
            if (router::Router *router = routerOf(this))
                router->replace(locationOf(routeids::layout) + u"?projectId="_s
                    + QString::fromLatin1(QUrl::toPercentEncoding(id)));
        });
        _rows->addWidget(row);
    }
    _rows->addStretch();
    _stack->setCurrentIndex(3);
}
