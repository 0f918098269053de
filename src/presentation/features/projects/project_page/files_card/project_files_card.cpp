/*
 * Builds the project's file tabs: files and activity photos at all times, plus inventory files
 * once groups are there. The constructor watches the inventory groups, and each change runs
 * refreshTabs, which boils them down to a key. The tabs are replaced only when that key differs
 * from the last one, so the key decides when the user's place in them is lost.
 */
#include "presentation/features/projects/project_page/files_card/project_files_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/features/projects/project_page/project_activity_photos_section.h"

#include "state/container.h"
#include "state/widgets.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives one scope per group, in the groups' order, with the group's id as the piece whose files
// are shown.
QList<FileScope> inventoryScopes(const QList<InventoryGroup> &groups)
{
    QList<FileScope> scopes;
    for (const InventoryGroup &group : groups)
        scopes.append({ .label = group.title, .icon = u"inventory_2"_s, .pieceId = group.id });
    return scopes;
}

// Groups "a" and "b" give "project-inventory-files-a-b". Only the ids and their order count, so a
// changed title alone leaves the key as it was.
QString inventoryKey(const QList<InventoryGroup> &groups)
{
    QStringList ids;
    for (const InventoryGroup &group : groups)
        ids.append(group.id);
    return u"project-inventory-files-"_s + ids.join(u'-');
}

} // namespace

ProjectFilesCard::ProjectFilesCard(
    state::Scope &scope, QString projectId, QString filesLabel, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _filesLabel(std::move(filesLabel))
    , _card(new TabbedSectionCard({}, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_card);
    _inventory = state::watch(scope, projectInventoryFilesProvider(_projectId), this,
        [this](const auto &) { refreshTabs(); });
    // A key that refreshTabs never works out: its own is either empty or starts with
    // "project-inventory-files-". Starting from an empty key would make the first call return
    // early for a project without inventory, leaving the card with no tabs.
    _tabsKey = u"-"_s;
    refreshTabs();
}

void ProjectFilesCard::refreshTabs()
{
    const auto groups = _scope.read(projectInventoryFilesProvider(_projectId));
    // Groups still loading, or not read, give no tab.
    const QList<InventoryGroup> inventory
        = groups.hasValue() && !groups.isLoading() ? groups.value() : QList<InventoryGroup> {};
    const QString key = inventory.isEmpty() ? QString() : inventoryKey(inventory);
    // The tabs are built again only when they change, so a read of the same groups keeps the
    // files where the user browsed them.
    if (key == _tabsKey)
        return;
    // Stored before the build, so that the next call compares against the tabs now being made.
    _tabsKey = key;
    const AppLocalizations l10n = pageTexts(this);
    QList<TabbedSectionTab> tabs {
        { _filesLabel, u"folder"_s,
            new ProjectFilesSection(_scope, { .projectId = _projectId, .canEdit = true }) },
        { texts::photos(l10n), u"photo_library"_s,
            new ProjectActivityPhotosSection(_scope, _projectId) },
    };
    // This section is limited to the groups' scopes, and it carries the key as its object name.
    if (!inventory.isEmpty()) {
        auto *files = new ProjectFilesSection(
            _scope, { .scopes = inventoryScopes(inventory), .projectId = _projectId });
        files->setObjectName(inventoryKey(inventory));
        tabs.append({ texts::inventoryFiles(l10n), u"inventory_2"_s, files });
    }
    _card->setTabs(std::move(tabs));
}
