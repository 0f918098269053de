#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_dependencies.h"
#include "data/models/identity/permission_map.h"
#include "presentation/common/team/permission_editor_rules.h"

#include <QPair>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class QAbstractButton;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class SearchField;
namespace ui {
class SegmentedButton;
}

/// The permissions of a member or a role: a search field, a filter by switch and one card of
/// switch rows per permission group. Switching a permission on offers to switch on what it
/// needs; a group switch sets every unlocked permission of its group, hidden rows included.
/// Locked permissions (the owner's alone) are never changed here.
class PermissionEditor : public QWidget {
    Q_OBJECT
public:
    explicit PermissionEditor(PermissionEditorMode mode, QWidget *parent = nullptr);

    /// The catalogue's groups and dependencies; none keeps the built-in ones.
    void setCatalog(const std::optional<PermissionCatalog> &catalog);
    void setPermissions(const PermissionMap &permissions);
    /// The defaults of the member's role: what the role itself leaves off draws no warning.
    void setRoleDefaults(const std::optional<PermissionMap> &defaults);
    [[nodiscard]] const PermissionMap &permissions() const { return _permissions; }
    void setReadOnly(bool readOnly);
    /// Which permissions the editor shows and switches, by key; every one until it is set. The
    /// others keep their values.
    void setOffered(std::function<bool(const QString &key)> offered);
    /// Focuses the search field.
    void focusSearch();

signals:
    /// The user changed the map.
    void permissionsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    /// A group's card as built, with every row of the group, shown or not.
    struct BuiltCard {
        QWidget *card = nullptr;
        QAbstractButton *groupSwitch = nullptr;
        QList<QPair<QString, QWidget *>> rows; // by permission key
    };

    void rebuild();
    /// Shows the cards and rows the search and the filter leave, in their columns; builds nothing.
    void showVisible();
    /// The language and the built-in groups are read once for every card and row of a build.
    BuiltCard buildCard(int groupIndex, const TeamPermissionGroup &group,
        const AppLocalizations &l10n, const QList<TeamPermissionGroup> &builtIn);
    QWidget *buildRow(const TeamPermissionDef &row, const AppLocalizations &l10n,
        const QList<TeamPermissionGroup> &builtIn);
    void switchPermission(const QString &key, bool granted);
    void switchGroup(int group, bool granted);
    void offerDependencies(const QString &key);
    [[nodiscard]] QList<TeamPermissionGroup> groups() const;

    PermissionEditorMode _mode;
    std::optional<PermissionCatalog> _catalog;
    PermissionDependencies _dependencies;
    PermissionMap _permissions;
    std::function<bool(const QString &key)> _offered;
    std::optional<PermissionMap> _roleDefaults;
    PermStatusFilter _filter = PermStatusFilter::All;
    QString _search;
    /// The groups and rows the cards show, as the last build found them.
    QList<VisiblePermissionGroup> _shown;
    /// One per group of the last build, in the groups' order.
    QList<BuiltCard> _cards;
    QList<QVBoxLayout *> _columnStacks;
    int _columns = 0;
    SearchField *_searchField;
    ui::SegmentedButton *_filterButtons;
    QWidget *_grid;
    QLabel *_noResults;
};
