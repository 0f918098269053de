#pragma once

#include "data/models/identity/permission_catalog.h"
#include "presentation/features/team/roles/role_form_rules.h"

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

#include <optional>

class AppDropdownField;
class AppFormField;
class HolderArea;
class PermissionEditor;
class SaveButtonBar;
class QBoxLayout;
namespace ui {
class TextArea;
}

/// Creates a custom role or changes one: its name, description, colour and permissions, a new
/// role starting from a template if the user likes. A save waits for the backend's answer: the
/// form closes when it went through and stays, with everything entered, when it was refused.
class RoleFormScreen : public QWidget {
    Q_OBJECT
public:
    RoleFormScreen(state::Scope &scope, RoleFormArguments arguments, QWidget *parent = nullptr);

    /// The eight colours a role can take.
    static const QStringList &palette();

private:
    void renderCatalog();
    QWidget *buildForm(const PermissionCatalog &catalog);
    QWidget *buildColors();
    void fillTemplates(const PermissionCatalog &catalog);
    void chooseTemplate(const QString &value);
    void applyTemplate(const QString &value);
    void save();
    [[nodiscard]] QString rolesLocation() const;

    state::Scope &_scope;
    RoleFormArguments _arguments;
    PermissionMap _initialPermissions;
    QString _color;
    QString _template = roleform::kBlankTemplate;
    std::optional<PermissionCatalog> _catalog;
    bool _saving = false;
    HolderArea *_body;
    AppFormField *_name = nullptr;
    ui::TextArea *_description = nullptr;
    AppDropdownField *_templates = nullptr;
    PermissionEditor *_editor = nullptr;
    QWidget *_colors = nullptr;
    SaveButtonBar *_saveBar;
    state::Subscription _catalogWatch;
    state::Subscription _membersWatch;
};
