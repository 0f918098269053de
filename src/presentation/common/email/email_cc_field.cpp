#include "presentation/common/email/email_cc_field.h"

#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/email/email_recipients_editor.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EmailCcField::EmailCcField(
    state::Scope &scope, const QStringList &cc, OnChanged onChanged, QWidget *parent)
    : QWidget(parent)
    , _cc(cc)
    , _onChanged(std::move(onChanged))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    if (const std::optional<AuthUser> user = scope.read(signedInAuthUserProvider))
        _ownAddress = user->email;
    const bool offerCopy = !_ownAddress.isEmpty() && !_cc.contains(_ownAddress);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    if (_cc.isEmpty()) {
        _field = new ui::TextField(texts::ccOptional(l10n), this);
        _field->setObjectName(u"ccField"_s);
        _field->setPrefixIcon(u"mail_outline"_s);
        _field->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
        _field->lineEdit()->installEventFilter(this);
        if (offerCopy) {
            _field->setSuffixIcon(u"person_add"_s);
            _field->setToolTip(texts::sendMeACopy(l10n));
            connect(_field, &ui::TextField::suffixIconClicked, this, &EmailCcField::sendMeACopy);
        }
        connect(_field, &ui::TextField::returnPressed, this, &EmailCcField::addTyped);
        layout->addWidget(_field);
        return;
    }
    auto *editor = new EmailRecipientsEditor(_cc, _onChanged, texts::ccOptional(l10n), this);
    editor->setObjectName(u"ccEditor"_s);
    layout->addWidget(editor);
    if (offerCopy) {
        auto *copy = new ui::Button(texts::sendMeACopy(l10n), ui::Button::Variant::Text, this);
        copy->setObjectName(u"sendMeACopy"_s);
        copy->setIconName(u"person_add"_s);
        connect(copy, &ui::Button::clicked, this, &EmailCcField::sendMeACopy);
        layout->addWidget(copy, 0, Qt::AlignLeft);
    }
}

void EmailCcField::addTyped()
{
    if (!_field)
        return;
    const QString typed = _field->text().trimmed();
    if (typed.isEmpty())
        return;
    if (!isAcceptedEmailAddress(typed)) {
        _field->setErrorText(texts::invalidEmail(AppLocalizations::of(this)));
        return;
    }
    _field->setErrorText({});
    _field->setText({});
    if (_cc.contains(typed))
        return;
    _onChanged(_cc + QStringList { typed });
}

void EmailCcField::sendMeACopy()
{
    _onChanged(_cc + QStringList { _ownAddress });
}

bool EmailCcField::eventFilter(QObject *watched, QEvent *event)
{
    if (_field && watched == _field->lineEdit() && event->type() == QEvent::FocusOut)
        addTyped();
    return QWidget::eventFilter(watched, event);
}
