#include "presentation/common/email/email_cc_field.h"

#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/email/email_recipients_editor.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/container.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    _field = new ui::TextField(texts::ccOptional(l10n), this);
    _field->setObjectName(u"ccField"_s);
    _field->setPrefixIcon(u"mail_outline"_s);
    _field->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(_field, &ui::TextField::suffixIconClicked, this, &EmailCcField::sendMeACopy);
    connect(_field, &ui::TextField::returnPressed, this, &EmailCcField::addTyped);
    connect(_field, &ui::TextField::textChanged, this, [this] {
        _field->setErrorText({});
        _onChanged(withTyped());
    });
    layout->addWidget(_field);
    _chips = new QWidget(this);
    _chips->setObjectName(u"ccChips"_s);
    _flow = new ui::FlowLayout(_chips, ui::theme().spacing.sm);
    _flow->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_chips);
    renderChips();
}

void EmailCcField::addTyped()
{
    const QString typed = _field->text().trimmed();
    if (typed.isEmpty())
        return;
    if (!isAcceptedEmailAddress(typed)) {
        _field->setErrorText(texts::invalidEmail(AppLocalizations::of(this)));
        return;
    }
    if (!_cc.contains(typed))
        _cc.append(typed);
    renderChips();
    // Emptying the field tells the owner the list, the typed address now among the chips.
    _field->setText({});
}

void EmailCcField::setAddresses(const QStringList &cc)
{
    if (cc == withTyped())
        return;
    // The address still typed stays in the field, counted among the copies as before.
    _cc = cc;
    const QString typed = _field->text().trimmed();
    if (!typed.isEmpty())
        _cc.removeAll(typed);
    renderChips();
    _onChanged(withTyped());
}

void EmailCcField::sendMeACopy()
{
    if (_ownAddress.isEmpty() || _cc.contains(_ownAddress))
        return;
    _cc.append(_ownAddress);
    renderChips();
    _onChanged(withTyped());
}

void EmailCcField::renderChips()
{
    deleteLayoutItems(_flow);
    for (qsizetype i = 0; i < _cc.size(); ++i) {
        const QString address = _cc.at(i);
        auto *chip = new ui::Chip(address, ui::Chip::Kind::Input, _chips);
        chip->setObjectName(u"ccChip"_s + QString::number(i));
        connect(chip, &ui::Chip::deleteRequested, this, [this, address] {
            _cc.removeAll(address);
            renderChips();
            _onChanged(withTyped());
        });
        _flow->addWidget(chip);
    }
    _chips->setVisible(!_cc.isEmpty());
    const bool offerCopy = !_ownAddress.isEmpty() && !_cc.contains(_ownAddress);
    _field->setSuffixIcon(offerCopy ? u"person_add"_s : QString());
    _field->setToolTip(offerCopy ? texts::sendMeACopy(AppLocalizations::of(this)) : QString());
}

QStringList EmailCcField::withTyped() const
{
    const QString typed = _field->text().trimmed();
    if (typed.isEmpty() || _cc.contains(typed))
        return _cc;
    return _cc + QStringList { typed };
}
