/*
 * Puts one file browser for a client inside a titled card and rebuilds it when the set of scopes
 * changes. The constructor lays out the card, starts watching the client's project list and calls
 * showScopes() once directly; the watch calls it again later. The browser sits in `_column`, so
 * that layout has to exist before the first showScopes().
 */
#include "presentation/features/clients/client_page/client_files_section.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/container.h"
#include "state/widgets.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientProjectsPerPage = 200;

ProjectsListKey clientProjectsKey(const QString &clientId)
{
    return { .clientId = clientId, .perPage = kClientProjectsPerPage };
}

} // namespace

ClientFilesSection::ClientFilesSection(
    state::Scope &scope, QString clientId, bool canEdit, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _canEdit(canEdit)
{
    setObjectName(u"clientFilesSection"_s);
    auto *holder = new QWidget;
    _column = new QVBoxLayout(holder);
    _column->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SectionCard({ .child = holder,
        .title = texts::files(pageTexts(parent)),
        .icon = u"folder_copy"_s,
        .padding = { 20, 20, 20, 20 } }));
    // The watch and the read in showScopes() both build their key with clientProjectsKey(), so
    // they address the same list; a different page size in one of them would read a list nobody
    // watches.
    _projectsWatch = state::watch(scope, projectsListProvider(clientProjectsKey(_clientId)), this,
        [this](const auto &) { showScopes(); });
    showScopes();
}

void ClientFilesSection::showScopes()
{
    const AppLocalizations l10n = pageTexts(this);
    FileBrowserInputs inputs { .canEdit = _canEdit };
    inputs.scopes.append(
        { .label = texts::clientFiles(l10n), .icon = u"folder_special"_s, .clientId = _clientId });
    // Without a value the browser still appears, holding only the client's own scope.
    const auto projects = _scope.read(projectsListProvider(clientProjectsKey(_clientId)));
    if (projects.hasValue()) {
        for (const Project &project : projects.value())
            inputs.scopes.append({ .label = getCodedTitle(project, l10n),
                .icon = u"folder"_s,
                .projectId = project.id });
    }
    // Unchanged scopes leave the current browser alone, so a notification that alters no label or
    // id does not discard its state. The comparison has to come before `inputs` is moved away.
    if (_browser && _browser->inputs().scopes == inputs.scopes)
        return;
    // A new browser with the scopes as they now stand keeps the scope the user was in.
    const int active = _browser ? _browser->owner().activeIndex() : 0;
    auto *browser = new ProjectFilesSection(_scope, std::move(inputs));
    browser->setObjectName(u"clientFiles"_s);
    if (active > 0)
        browser->switchScope(active);
    // `_browser` still names the old widget here, or null on the first call, and may only be
    // reassigned after the swap.
    swapLayoutWidget(_column, _browser, browser);
    _browser = browser;
}
