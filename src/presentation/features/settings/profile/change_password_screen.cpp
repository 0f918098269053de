/*
 * Builds a form of three password fields and sends it through the session notifier. Each field
 * carries its own rule from the password rules, and pressing the button runs them all before
 * anything is sent. While a request runs, the busy flag blocks another one; both outcomes clear
 * it, and success also leaves the page.
 */
#include "presentation/features/settings/profile/change_password_screen.h"

#include "core/navigation/router_of.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/profile/password_rules.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kInfoIcon = 20;

} // namespace

ChangePasswordScreen::ChangePasswordScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"changePasswordScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->setSpacing(theme.spacing.lg);
    layout->addWidget(new SettingsScopeTitle(texts::changePassword, SettingsScope::personal, this));

    // The card lays out its own content: the row goes inside it, so the text wraps beside the
    // icon rather than over it.
    auto *info = new ui::Card(ui::Card::Variant::Outlined, this);
    info->setObjectName(u"passwordRequirementBanner"_s);
    auto *infoRow = new QHBoxLayout;
    infoRow->setSpacing(theme.spacing.md);
    auto *icon = new QLabel(info);
    icon->setObjectName(u"passwordRequirementIcon"_s);
    keepAccentIcon(icon, u"info"_s, kInfoIcon, theme.colors.primary);
    infoRow->addWidget(icon, 0, Qt::AlignTop);
    auto *infoText = new QLabel(texts::passwordRequirementInfo(l10n), info);
    infoText->setObjectName(u"passwordRequirementText"_s);
    infoText->setTextFormat(Qt::PlainText);
    infoText->setWordWrap(true);
    infoRow->addWidget(infoText, 1);
    info->contentLayout()->addLayout(infoRow);
    layout->addWidget(info);

    // The rule fetches the page texts anew whenever it runs, so its message is in the language in
    // force at that moment, not the one at construction.
    _current = AppFormField::password(
        texts::currentPassword(l10n),
        [this](const QString &text) { return currentPasswordProblem(text, pageTexts(this)); },
        this);
    _current->setObjectName(u"currentPasswordField"_s);
    _new = AppFormField::password(
        texts::newPassword(l10n),
        [this](const QString &text) { return newPasswordProblem(text, pageTexts(this)); }, this);
    _new->setObjectName(u"newPasswordField"_s);
    _confirmation = AppFormField::password(
        texts::confirmNewPassword(l10n),
        [this](const QString &text) {
            // The new password is read when the rule runs, so editing that field after this one is
            // still noticed at the next press.
            return confirmationProblem(text, _new->text(), pageTexts(this));
        },
        this);
    _confirmation->setObjectName(u"confirmPasswordField"_s);
    for (AppFormField *field : { _current, _new, _confirmation })
        layout->addWidget(field);

    _submit = new ui::Button(texts::changePassword(l10n), ui::Button::Variant::Filled, this);
    _submit->setObjectName(u"changePasswordButton"_s);
    connect(_submit, &QAbstractButton::clicked, this, [this] { changePassword(); });
    layout->addWidget(_submit);
    layout->addStretch(1);
}

// Flag and button change together here: the flag guards changePassword itself, and the disabled
// button shows the user that a request is running.
void ChangePasswordScreen::setBusy(bool busy)
{
    _busy = busy;
    _submit->setEnabled(!busy);
}

void ChangePasswordScreen::changePassword()
{
    if (_busy)
        return;
    bool valid = true;
    // validate() stands before && so that it runs for each field even after one has failed. With
    // an empty current password and a new one of \"abc\", both fields are checked in the same
    // press; the other order would stop at the first.
    for (AppFormField *field : { _current, _new, _confirmation })
        valid = field->validate() && valid;
    if (!valid)
        return;
    setBusy(true);
    const auto session = _scope.notifier(authProvider);
    // The texts are copied at the press, so typing while the request runs does not change what is
    // sent. The action holds the session and not the page.
    runAction(this,
        [session, current = _current->text(), password = _new->text(),
            confirmation = _confirmation->text()] {
            return session->changePassword(current, password, confirmation);
        },
        { .done =
                [this] {
                    setBusy(false);
                    // The message goes to the window because the page itself may be popped right
                    // after.
                    SnackBarHelper::showSuccess(
                        window(), texts::passwordChangedSuccess(pageTexts(this)));
                    // A page opened with nothing beneath it cannot be popped and simply stays,
                    // usable again since the busy flag is already down.
                    if (router::Router *router = routerOf(this); router && router->canPop())
                        router->pop();
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}
