#pragma once

#include "data/models/identity/permission_catalog.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class HolderArea;

/// The company's roles as its permission catalogue lists them: the built-in ones to read, and
/// the company's own, which it creates, edits (in the role form), duplicates and deletes.
class CustomRolesScreen : public QWidget {
    Q_OBJECT
public:
    CustomRolesScreen(state::Scope &scope, QString companyId, QWidget *parent = nullptr);

    /// The location of the role form for `role`, or for a new role without one.
    static QString formLocation(const QString &companyId, const RoleDef *role);

private:
    void render();
    QWidget *buildLists(const PermissionCatalog &catalog);
    QWidget *roleCard(const RoleDef &role, bool custom);
    void openForm(const RoleDef *role);
    void openMenu(const RoleDef &role, QWidget *anchor);
    void confirmDelete(const RoleDef &role);
    void askDuplicate(const RoleDef &role);

    state::Scope &_scope;
    QString _companyId;
    HolderArea *_body;
    state::Subscription _catalog;
};
