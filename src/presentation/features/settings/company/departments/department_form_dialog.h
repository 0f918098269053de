/*
 * Declares the modal form that collects a department's values and hands them back instead of
 * storing them. The owner builds it with a department to edit, or with none to create one, opens
 * it, and reads result() once the dialog has finished. That result() hides the int-valued one of
 * QDialog, so it yields the form's values and not the dialog code. The private builders make the
 * form's parts, while the fields hold the choices in between.
 */
#pragma once

#include "data/models/company/department.h"
#include "data/models/company/department_requests.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

class AppLocalizations;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class SegmentedButton;
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// Describes a department: name, description, colour, activity types, calendar filter, clock
/// rules, members and roles. It sends nothing: a valid Save closes it with the values.
class DepartmentFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    static const QStringList &paletteColors();

    DepartmentFormDialog(
        state::Scope &scope, std::optional<Department> department, QWidget *parent = nullptr);

    /// The values of a valid Save; none after Cancel or a dismissal.
    [[nodiscard]] const std::optional<DepartmentInput> &result() const { return _result; }
    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] QString selectedColor() const { return _color; }
    [[nodiscard]] QStringList selectedMemberIds() const { return _memberIds; }
    void save();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildColorPalette();
    QWidget *buildActivityChips();
    // Takes the rule by reference, so one builder can serve several three-state members; the
    // member passed in must live as long as the widget that uses it.
    QWidget *buildClockRule(const QString &title, std::optional<bool> &rule, const char *name);
    QWidget *section(const QString &title, const QString &helper, QWidget *body);
    void showMembers();
    void showRoles();
    void arrange();

    // Borrowed, not owned: the scope must outlive the dialog.
    state::Scope &_scope;
    // Empty when the form creates a department.
    std::optional<Department> _department;
    std::optional<QString> _companyId;
    // Has no initialiser, unlike _palette, so the constructor must set it before anything reads
    // it.
    ui::TextField *_name;
    ui::TextArea *_description;
    QString _color;
    QStringList _activityTypes;
    QStringList _memberIds;
    QList<int> _roleIds;
    // Three states: no value stays distinct from an explicit false.
    std::optional<bool> _requirePhoto;
    std::optional<bool> _requireJustification;
    ui::Switch *_showInFilters;
    bool _membersFilled = false;
    QWidget *_palette = nullptr;
    QVBoxLayout *_members;
    QVBoxLayout *_roles;
    QWidget *_left;
    QWidget *_right;
    QList<QWidget *> _leftItems;
    QList<QWidget *> _rightItems;
    std::optional<DepartmentInput> _result;
    // The subscriptions are declared last and so are destroyed first, before the fields above them
    // go.
    state::Subscription _teamWatch;
    state::Subscription _rolesWatch;
};
