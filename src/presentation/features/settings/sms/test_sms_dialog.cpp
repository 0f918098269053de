/*
 * Builds the dialog once, in its constructor: a phone field, a heading, a card with the preview
 * text, then Cancel and Send. Each change in the phone field is copied into `_phone`, so the
 * caller reads the number from the dialog after it has closed as accepted. Nothing is checked or
 * sent here.
 */
#include "presentation/features/settings/sms/test_sms_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/card.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TestSmsDialog::TestSmsDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::sendTestSms(pageTexts(parent)), parent)
{
    setObjectName(u"testSmsDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const AuthState &session = scope.read(authProvider);
    auto *phone = new PhoneInputField(l10n,
        { .label = texts::phoneNumber(l10n),
            .companyCountry = PhoneInputField::companyCountryOf(session) });
    phone->setObjectName(u"testSmsPhone"_s);
    // `_phone` stays empty until the field first emits `changed`, so the caller has to allow for
    // an empty number after Send.
    connect(
        phone, &PhoneInputField::changed, this, [this](const QString &number) { _phone = number; });
    contentLayout()->addWidget(phone);
    auto *heading = new QLabel(texts::messagePreview(l10n));
    heading->setTextFormat(Qt::PlainText);
    keepMutedText(heading);
    contentLayout()->addWidget(heading);
    // The company's name needs both a user and a company in the session; if either is absent, the
    // preview uses the generic wording instead.
    const QString company = session.user && session.user->company ? session.user->company->name
                                                                  : texts::smsYourCompany(l10n);
    auto *preview = new QLabel(texts::smsTestPreview(l10n, company));
    preview->setObjectName(u"testSmsPreview"_s);
    // The preview holds the company's name, and a QLabel left to detect the format itself could
    // render markup in that name.
    preview->setTextFormat(Qt::PlainText);
    preview->setWordWrap(true);
    auto *frame = new ui::Card;
    frame->contentLayout()->addWidget(preview);
    contentLayout()->addWidget(frame);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"testSmsCancel"_s);
    addAction(texts::send(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"testSmsSend"_s);
}
