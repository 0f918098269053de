/*
 * Shows the files of one activity under a scope the user can switch, and rebuilds its section when
 * that scope or its folder changes. Watched providers and the scope control both end in render(),
 * which asks plan() what to show, reads the folder for it and compares a key string with the one
 * last built. A difference, or a control that appears or goes, replaces the section with one from
 * buildBody(), which hands the folder on to filesSection(). The user's pick stays in _chosen,
 * apart from the scope shown, which plan() works out anew on every run.
 */
#include "presentation/features/calendar/activity_detail/activity_files_card.h"
#include "presentation/features/calendar/activity_detail/activity_folder_provider.h"

#include "data/models/files/project_file.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/activity_detail/activity_kept_read.h"

#include "state/widgets.h"
#include "ui/buttons/segmented_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString scopeIcon(ActivityFileScope scope)
{
    switch (scope) {
    case ActivityFileScope::Project:
        return u"folder"_s;
    case ActivityFileScope::Activity:
        return u"event_note"_s;
    case ActivityFileScope::Inventory:
        return u"inventory"_s;
    }
    return {};
}

// These names serve both as object names of the sections and as the first half of the key render()
// compares, so two scopes must not share one.
QString scopeKey(ActivityFileScope scope)
{
    switch (scope) {
    case ActivityFileScope::Project:
        return u"activity-files-prj"_s;
    case ActivityFileScope::Activity:
        return u"activity-files-act"_s;
    case ActivityFileScope::Inventory:
        return u"activity-files-inv"_s;
    }
    return {};
}

} // namespace

// Chosen and shown can differ: with Inventory chosen, a project, no own files and no pieces, shown
// becomes Project and segments holds Project alone, so render() draws no control. With neither
// project nor pieces a chosen Project turns into Activity, which is then the single segment.
ActivityFilesPlan activityFilesPlan(
    ActivityFileScope chosen, bool hasProject, bool hasOwnFiles, bool hasInventory)
{
    ActivityFilesPlan plan { .shown = chosen, .segments = {} };
    if (chosen == ActivityFileScope::Project && !hasProject)
        plan.shown = ActivityFileScope::Activity;
    if (chosen == ActivityFileScope::Inventory && !hasInventory)
        plan.shown = hasProject ? ActivityFileScope::Project : ActivityFileScope::Activity;
    if (hasProject)
        plan.segments.append(ActivityFileScope::Project);
    // Without a project the activity's own files are the place left to show, so their segment is
    // there even when empty; beside a project it needs something in it.
    if (!hasProject || hasOwnFiles)
        plan.segments.append(ActivityFileScope::Activity);
    if (hasInventory)
        plan.segments.append(ActivityFileScope::Inventory);
    return plan;
}

QString activityFileScopeName(const AppLocalizations &l10n, ActivityFileScope scope)
{
    switch (scope) {
    case ActivityFileScope::Project:
        return texts::projectFiles(l10n);
    case ActivityFileScope::Activity:
        return texts::activityFiles(l10n);
    case ActivityFileScope::Inventory:
        return texts::inventoryFiles(l10n);
    }
    return {};
}

ActivityFilesCard::ActivityFilesCard(
    state::Scope &scope, QString activityId, std::optional<QString> projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _projectId(std::move(projectId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"activityFilesCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The argument is auto because the two watches below deliver different state types; render()
    // reads the providers itself and needs nothing from it.
    const auto again = [this](const auto &) { render(); };
    // Both lists matter only beside a project: plan() does not read them without one.
    if (_projectId) {
        _inventory = state::watch(_scope, projectInventoryFilesProvider(*_projectId), this, again);
        _ownFiles = state::watch(
            _scope, projectFilesProvider(FileOwner { .activityId = _activityId }), this, again);
    }
    render();
}

ActivityFilesCard::~ActivityFilesCard() = default;

// A list that has no value, as before its first answer, counts as empty here. A fallback does not
// overwrite _chosen: if Inventory was picked and the pieces go away, Project is shown, and
// Inventory returns with the pieces.
ActivityFilesPlan ActivityFilesCard::plan() const
{
    bool inventory = false;
    bool own = false;
    if (_projectId) {
        const auto pieces = _scope.read(projectInventoryFilesProvider(*_projectId));
        inventory = pieces.hasValue() && !pieces.value().isEmpty();
        const auto files
            = _scope.read(projectFilesProvider(FileOwner { .activityId = _activityId }));
        if (files.hasValue()) {
            const ProjectFilesResponse &listing = files.value();
            // Entries or totals will do: a count above zero is enough even when the listing itself
            // came without entries.
            own = !listing.files.isEmpty() || !listing.folders.isEmpty() || listing.totalFiles > 0
                || listing.totalFolders > 0;
        }
    }
    return activityFilesPlan(_chosen, _projectId.has_value(), own, inventory);
}

void ActivityFilesCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const ActivityFilesPlan shown = plan();
    const bool control = shown.segments.size() >= 2;
    // The section is built anew only when its scope or its folder changes, so a folder opened
    // inside it survives the card's other changes; a folder still read or that could not be read
    // has a body of its own.
    QString folder;
    if (shown.shown != ActivityFileScope::Inventory) {
        // The project goes into the key for the Project scope alone, so the two scopes of one
        // activity follow different folders. buildBody() has to form the key the same way, or it
        // would show another folder than the one compared here.
        const ActivityFolderKey key { _activityId,
            shown.shown == ActivityFileScope::Project ? _projectId : std::nullopt };
        if (_folderOf != key.projectId) {
            _folderOf = key.projectId;
            _folder = state::watch(
                _scope, activityFolderProvider(key), this, [this](const auto &) { render(); });
        }
        // A value is looked for first, so a state that holds one counts as that folder even if it
        // is also loading. The prefix keeps ids apart from the two state words: id 7 gives "folder
        // 7", never plain "loading".
        const auto state = _scope.read(activityFolderProvider(key));
        if (state.hasValue())
            folder = u"folder "_s + state.value();
        else
            folder = state.isLoading() ? u"loading"_s : u"failed"_s;
    }
    // For the Activity scope and folder 7 this reads "activity-files-act:folder 7"; for the
    // inventory nothing follows the colon.
    const QString key = scopeKey(shown.shown) + u':' + folder;
    // The control flag is compared apart from the key, since a second segment can turn up while
    // scope and folder stay the same, and the title depends on it too.
    if (_shown && key == _shownKey && _shown->property("control").toBool() == control)
        return;
    _shownKey = key;
    // Deletion waits for the event loop, so code still running inside the old section finishes on
    // a live object.
    if (_shown)
        _shown->deleteLater();
    auto *card = new SectionCard({ .child = buildBody(shown.shown),
        .title = control ? activityFileScopeName(l10n, shown.shown) : texts::activityFiles(l10n),
        .icon = u"folder_open"_s,
        .trailing = control ? buildControl(shown) : nullptr });
    card->setObjectName(u"activityFilesSection"_s);
    card->setProperty("control", control);
    _shown = card;
    _layout->addWidget(card);
}

QWidget *ActivityFilesCard::buildControl(const ActivityFilesPlan &plan)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *control = new ui::SegmentedButton;
    control->setObjectName(u"activityFilesScopes"_s);
    control->setShowsSelectedIcon(false);
    for (const ActivityFileScope scope : plan.segments)
        control->addSegment(activityFileScopeName(l10n, scope), scopeIcon(scope));
    control->setSelected({ int(plan.segments.indexOf(plan.shown)) });
    // The handler outlives the plan, which is a local of render(), so it keeps its own copy to
    // turn an index back into a scope.
    const QList<ActivityFileScope> segments = plan.segments;
    // Connected after the selection is set, so that first selection does not reach the handler as
    // if the user had made it.
    connect(control, &ui::SegmentedButton::selectionChanged, this,
        [this, segments](const QSet<int> &selected) {
            if (selected.isEmpty())
                return;
            const int index = *selected.begin();
            if (index < 0 || index >= segments.size() || segments[index] == _chosen)
                return;
            _chosen = segments[index];
            // A later turn: the control that called is part of what is rebuilt.
            QMetaObject::invokeMethod(
                this, [this] { render(); }, Qt::QueuedConnection);
        });
    return control;
}

QWidget *ActivityFilesCard::buildBody(ActivityFileScope shown)
{
    // Dereferencing _projectId relies on plan(): it reports pieces under a project alone, and
    // Inventory stays the shown scope only with pieces.
    if (shown == ActivityFileScope::Inventory) {
        FileBrowserInputs inputs;
        for (const InventoryGroup &piece :
            _scope.read(projectInventoryFilesProvider(*_projectId)).valueOr({}))
            inputs.scopes.append(
                { .label = piece.title, .icon = u"inventory"_s, .pieceId = piece.id });
        inputs.projectId = _projectId;
        auto *section = new ProjectFilesSection(_scope, inputs);
        section->setObjectName(scopeKey(shown));
        return section;
    }
    const ActivityFolderKey key { _activityId,
        shown == ActivityFileScope::Project ? _projectId : std::nullopt };
    auto *area = new HolderArea(u"activityFiles"_s);
    area->setCompact(true);
    // The key is captured by value because a retry comes long after this method has returned.
    const auto retry = [this, key] { _scope.invalidate(activityFolderProvider(key)); };
    showActivityRead<QString>(*area, _scope.read(activityFolderProvider(key)), retry,
        [this, shown](const QString &folder) { return filesSection(shown, folder); });
    return area;
}

QWidget *ActivityFilesCard::filesSection(ActivityFileScope shown, const QString &folder)
{
    FileBrowserInputs inputs;
    if (shown == ActivityFileScope::Project)
        inputs.projectId = _projectId;
    else
        inputs.activityId = _activityId;
    inputs.canEdit = true;
    inputs.initialFolderId = folder;
    // In the activity's own files the folder is set as the root as well as the start; in the
    // project's tree it is just where the section opens.
    if (shown == ActivityFileScope::Activity)
        inputs.rootFolderId = folder;
    auto *section = new ProjectFilesSection(_scope, inputs);
    section->setObjectName(scopeKey(shown));
    return section;
}
