#pragma once

#include "presentation/features/team/member_form/member_form_rules.h"

#include "state/subscription.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppFormField;
class ClockReviewerSelector;
class DepartmentSelector;
class FacilitySelector;
class FormSectionHeader;
class MemberRoleSection;
class PermissionEditor;
class PhoneInputField;
class QBoxLayout;
class QScrollArea;
class QStackedWidget;
class SaveButtonBar;
namespace ui {
class SegmentedButton;
class Switch;
} // namespace ui

/// Adds a person to the team, by invitation or with a new account and its password, or edits
/// a member: profile, picture, places of work, clock rules, role and permissions. A save waits
/// for the answer: the form closes back to the team when it went through and keeps everything
/// entered when it was refused.
class MemberFormScreen : public QWidget {
    Q_OBJECT
public:
    MemberFormScreen(state::Scope &scope, MemberFormArguments arguments, QWidget *parent = nullptr);

private:
    [[nodiscard]] bool editing() const { return _arguments.memberId.has_value(); }
    QWidget *buildModeCard();
    QWidget *buildProfileCard();
    QWidget *buildAssignmentCard();
    QWidget *buildPermissionSection();
    QWidget *buildPicture();
    QWidget *clockRule(const QString &title, const QString &name, std::optional<bool> *rule);
    void arrange(int width);
    void showMode();
    void renderCatalog();
    void showRoles();
    void chooseRole(TeamRole role);
    void setRole(TeamRole role, PermissionMap permissions);
    void chooseCustomRole(const RoleDef &role);
    void scrollToPermissions();
    void pickPicture();
    void submit();
    void save();
    bool validate();
    void setSaving(bool saving);
    [[nodiscard]] MemberFormTexts typed() const;
    [[nodiscard]] QString teamPath() const;

    state::Scope &_scope;
    MemberFormArguments _arguments;
    MemberFormValues _values;
    MemberAddMode _mode = MemberAddMode::CreateUser;
    MemberFormOffer _offer;
    std::optional<PermissionCatalog> _catalog;
    bool _catalogFailed = false;
    bool _saving = false;
    QString _phone;
    std::optional<QByteArray> _picture;
    QStackedWidget *_stack;
    QScrollArea *_scroll;
    QBoxLayout *_details = nullptr;
    QWidget *_leftColumn = nullptr;
    AppFormField *_name = nullptr;
    AppFormField *_email = nullptr;
    AppFormField *_password = nullptr;
    PhoneInputField *_phoneField = nullptr;
    QWidget *_pictureSlot = nullptr;
    QWidget *_clockRules = nullptr;
    ui::SegmentedButton *_modeButtons = nullptr;
    QWidget *_modeNote = nullptr;
    MemberRoleSection *_roles = nullptr;
    FormSectionHeader *_permissionsHeader = nullptr;
    QWidget *_permissionsSection = nullptr;
    PermissionEditor *_editor = nullptr;
    FacilitySelector *_facilities = nullptr;
    DepartmentSelector *_department = nullptr;
    ClockReviewerSelector *_reviewer = nullptr;
    SaveButtonBar *_saveBar;
    state::Subscription _catalogWatch;
};
