/*
 * Lays out two phone number fields and an e-mail field in one titled card. Changes to either
 * number are passed straight on as the card's own signals, while the e-mail is checked in place by
 * its validator. Stored numbers come in later through setNumbers().
 */
#include "presentation/features/company/widgets/edit/company_contact_card.h"

#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/features/company/screens/edit/company_edit_payload.h"

#include <QEvent>
#include <QVBoxLayout>

#include "ui/text_field.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

// Both number fields get their own copy of companyCountry here, and the card keeps none for later.
CompanyContactCard::CompanyContactCard(
    const AppLocalizations &l10n, std::optional<QString> companyCountry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"companyContactCard"_s);
    _phone = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .prefixIcon = u"phone"_s,
            .companyCountry = companyCountry });
    _phone->setObjectName(u"companyPhoneField"_s);
    _whatsapp = new PhoneInputField(l10n,
        { .label = u"WhatsApp"_s, .prefixIcon = u"chat"_s, .companyCountry = companyCountry });
    _whatsapp->setObjectName(u"companyWhatsappField"_s);
    // An empty result means no error, so a blank e-mail passes and only a filled one must look
    // like an address. The message is fetched when the check runs, so it is in the language of
    // that moment.
    _email = AppFormField::email([this](const QString &text) {
        return text.isEmpty() || looksLikeEmailAddress(text)
            ? QString()
            : texts::pleaseEnterValidEmail(pageTexts(this));
    });
    _email->setObjectName(u"companyEmailField"_s);
    connect(_phone, &PhoneInputField::changed, this, &CompanyContactCard::phoneChanged);
    connect(_whatsapp, &PhoneInputField::changed, this, &CompanyContactCard::whatsappChanged);
    // Checked as the user types once touched, and again on save.
    connect(_email, &ui::TextField::textChanged, this, [this] { _email->validate(); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(_phone);
    column->addWidget(_whatsapp);
    column->addWidget(_email);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _card = new SectionCard({ .child = body, .title = texts::contactInfo(l10n) });
    layout->addWidget(_card);
}

// The WhatsApp label is a fixed name, the same in each language, so it needs no new text here.
void CompanyContactCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    const AppLocalizations l10n = pageTexts(this);
    _card->setTitle(texts::contactInfo(l10n));
    _phone->textField()->setLabel(texts::phone(l10n));
}

// Goes through setInitialValue on each field, so both numbers are replaced together; an empty
// string is handed on like any other value.
void CompanyContactCard::setNumbers(const QString &phone, const QString &whatsapp)
{
    _phone->setInitialValue(phone);
    _whatsapp->setInitialValue(whatsapp);
}
