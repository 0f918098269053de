// The pages of the company setup wizard; the state and the moves are in
// company_setup_wizard_screen.cpp.

#include "presentation/features/company/screens/setup/company_setup_wizard_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/company/providers/portal_subdomain_check.h"
#include "presentation/features/company/widgets/company_currency_zone_fields.h"
#include "presentation/features/company/widgets/setup/consultation_block.h"
#include "presentation/features/company/widgets/setup/pending_invitations_banner.h"
#include "presentation/features/company/widgets/setup/portal_subdomain_field.h"
#include "presentation/features/company/widgets/setup/setup_address_section.h"
#include "presentation/features/company/widgets/setup/setup_logo_avatar.h"
#include "presentation/features/company/widgets/setup/setup_step_header.h"

#include "ui/icons.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Half the side of the logo picture on the basic info page. The camera badge is placed from twice
// this value, so changing it moves both together.
constexpr int kBasicLogoRadius = 44;

QLabel *smallSecondary(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

constexpr int kDescriptionLines = 4;

// The input method hints go to the inner QLineEdit, since that is the widget the on-screen
// keyboard asks. The caller still has to set the object name and put the field into a layout.
ui::TextField *wizardField(const QString &label, const QString &helper, const QString &icon,
    Qt::InputMethodHints hints, QWidget *parent)
{
    auto *field = new ui::TextField(label, parent);
    field->setHelperText(helper);
    field->setPrefixIcon(icon);
    field->lineEdit()->setInputMethodHints(hints);
    return field;
}

// A value that is not empty and does not look like one address gets the message; an empty
// one passes, since the business e-mail is optional.
QString optionalEmailMessage(const AppLocalizations &l10n, const QString &value)
{
    // Compiled once and shared by later calls. The text needs one @ with something before it, and
    // a dot with text on both sides after it; a space or a second @ makes it fail.
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    if (value.isEmpty() || pattern.match(value).hasMatch())
        return {};
    return texts::pleaseEnterValidEmail(l10n);
}

// Watches a widget for the loss of keyboard focus inside it.
class FocusLossWatch : public QObject {
public:
    // The watched widget becomes the parent, so the filter is deleted with it and the caller need
    // not keep the pointer. Whatever the callback captures must live at least as long as that
    // widget.
    FocusLossWatch(QWidget *watched, std::function<void()> onLost)
        : QObject(watched)
        , _onLost(std::move(onLost))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            _onLost();
        // False lets the widget handle the event itself too; a line edit that never saw its
        // FocusOut would keep its cursor and focus look.
        return false;
    }

private:
    std::function<void()> _onLost;
};

// Runs the action on a click anywhere on the widget.
class TapWatch : public QObject {
public:
    // Owned by the watched widget, like FocusLossWatch. Qt passes mouse events that a child
    // ignores up to its parent, so a click on a plain label inside the widget arrives here as
    // well.
    TapWatch(QWidget *watched, std::function<void()> onTap)
        : QObject(watched)
        , _onTap(std::move(onTap))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            _onTap();
            // The release is consumed here, so it goes neither to the widget's own handler nor on
            // to the widgets above it.
            return true;
        }
        return false;
    }

private:
    std::function<void()> _onTap;
};

} // namespace

// Wraps a page for the page stack and returns the scroll area to add there. Pages are created
// without a parent; the holder's layout adopts them, and the area in turn owns the holder.
QWidget *CompanySetupWizardScreen::scrolling(QWidget *page)
{
    const ui::Theme &theme = ui::theme();
    auto *area = new QScrollArea(_pages);
    // Lets the holder follow the width of the viewport. Without it the holder would stay at its
    // own size and the stretches below would have no room to share out.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The page keeps its own height at the top and is centred once it reaches its widest.
    auto *holder = new QWidget(area);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(theme.spacing.page);
    auto *row = new QHBoxLayout;
    page->setMaximumWidth(kPageMaxWidth);
    row->addStretch(1);
    // The stretches stand 1 : 100 : 1, so in a row 510 pixels wide the page gets about 500 and
    // each side 5. Once the page reaches kPageMaxWidth, the two sides share the rest equally,
    // which centres it. finishLoading repeats these numbers for the desktop buttons, so change
    // both together.
    row->addWidget(page, 100);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    area->setWidget(holder);
    return area;
}

// Shared by the first-company page and the basic info page; a wizard builds one of the two, so
// _name is set once.
QWidget *CompanySetupWizardScreen::buildNameField(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    _name = new AppFormField({ .label = texts::companyName(l10n) + u" *"_s,
                                 .helperText = texts::thisWillBePubliclyVisible(l10n),
                                 .prefixIcon = u"business"_s },
        parent);
    _name->setObjectName(u"setupNameField"_s);
    if (mode() == CompanySetupMode::ExistingCompany)
        _name->setText(_user->company->name);
    // Connected after the text is filled in, so a stored name does not run onNameChanged, which
    // could rewrite the trade name and ask for a new subdomain suggestion.
    connect(_name, &ui::TextField::textChanged, this,
        [this](const QString &name) { onNameChanged(name); });
    return _name;
}

// Gives the name field as its base type; stepFields tests the result for null before reading it.
ui::TextField *CompanySetupWizardScreen::nameField() const
{
    return _name;
}

// The whole wizard for a first company on one page, with the consultation block supplying the
// phone instead of a contact page. The order of building matters: the callbacks handed to the
// address section read _name, and followCountryMoney does nothing until _money is set.
QWidget *CompanySetupWizardScreen::buildFirstCompanyPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    page->setObjectName(u"firstCompanyPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.lg);
    _invitations = new PendingInvitationsBanner(page);
    column->addWidget(_invitations);
    column->addWidget(buildNameField(page));
    // The callbacks are asked again whenever the section needs them, so they follow the current
    // phone and country instead of the values at the time of building.
    _address = new SetupAddressSection(_scope, l10n,
        { .compact = true,
            .inUs = [this] { return !usesWhatsApp(); },
            .companyName = [this] { return _name->text(); } },
        page);
    connect(_address, &SetupAddressSection::countryChanged, this, [this] { refreshCountryRule(); });
    column->addWidget(_address);
    _money = new CompanyCurrencyZoneFields(l10n, page);
    column->addWidget(_money);
    followCountryMoney();
    _consultation = new ConsultationBlock(
        l10n, [this] { return usesWhatsApp(); }, page);
    // In this mode stepFields takes the phone from the consultation block, so a new number can
    // change usesWhatsApp and with it the inUs answer the address rules rest on.
    connect(_consultation, &ConsultationBlock::phoneChanged, this, [this] {
        if (_address)
            _address->refreshRules();
    });
    column->addWidget(_consultation);
    column->addWidget(smallSecondary(texts::companySetupLaterHint(l10n), page));
    column->addStretch();
    return page;
}

// Builds a clickable picture with a caption. The avatar is also listed in _logoAvatars, through
// which takeLogo and applyLoadedCompany later replace the picture.
QWidget *CompanySetupWizardScreen::buildLogoPicker(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *picker = new QWidget(parent);
    picker->setObjectName(u"setupLogoPicker"_s);
    picker->setCursor(Qt::PointingHandCursor);
    auto *column = new QVBoxLayout(picker);
    column->setContentsMargins({});
    auto *avatar = new SetupLogoAvatar(kBasicLogoRadius, picker);
    avatar->setLogo(_logoBytes, _logoUrl);
    _logoAvatars.append(avatar);
    auto *badge = new QLabel(avatar);
    const int badgeSize = 26;
    badge->setPixmap(ui::icon(u"photo_camera"_s, ui::theme().colors.onPrimary, 16).pixmap(16, 16));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(badgeSize, badgeSize);
    // The 13 pixel corner radius is half of badgeSize, which makes the badge a circle; the two
    // have to change together.
    badge->setStyleSheet(u"QLabel { background: %1; border-radius: 13px; }"_s.arg(
        ui::theme().colors.primary.name()));
    // Puts the badge in the lower right corner: 2 * 44 - 26 = 62, so it covers 62 to 88 in both
    // directions.
    badge->move(2 * kBasicLogoRadius - badgeSize, 2 * kBasicLogoRadius - badgeSize);
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    auto *caption = smallSecondary(
        onPhone() ? texts::tapToAddLogo(l10n) : texts::clickToAddLogo(l10n), picker);
    caption->setObjectName(u"setupLogoCaption"_s);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
    new TapWatch(picker, [this] { pickLogo(); });
    return picker;
}

// First page for the modes with several steps. The name field has to be built before the trade
// name is connected, because that handler reads _name.
QWidget *CompanySetupWizardScreen::buildBasicInfoPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    page->setObjectName(u"basicInfoPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.lg);
    _invitations = new PendingInvitationsBanner(page);
    column->addWidget(_invitations);
    column->addWidget(new SetupStepHeader(
        u"business"_s, texts::basicInfo(l10n), texts::tellUsAboutYourBusiness(l10n), page));
    column->addWidget(smallSecondary(texts::requiredFieldsMarked(l10n), page));
    column->addWidget(buildLogoPicker(page));
    column->addWidget(buildNameField(page));
    _tradeNameField = wizardField(
        texts::tradeName(l10n), texts::tradeNameHelper(l10n), u"store"_s, Qt::ImhNone, page);
    _tradeNameField->setObjectName(u"setupTradeNameField"_s);
    _tradeNameField->setText(_tradeName.tradeName());
    // Connected after the initial setText, so the stored trade name is not taken for typing. The
    // handler passes the company name along, so the follower can weigh one against the other.
    connect(_tradeNameField, &ui::TextField::textChanged, this,
        [this](const QString &text) { _tradeName.tradeNameChanged(text, _name->text()); });
    column->addWidget(_tradeNameField);
    _description = new ui::TextArea(texts::description(l10n), kDescriptionLines, page);
    _description->setHelperText(texts::describeCompanyServices(l10n));
    _description->setPrefixIcon(u"description"_s);
    _description->setObjectName(u"setupDescriptionField"_s);
    column->addWidget(_description);
    // The field works on the same PortalSubdomainCheck that onNameChanged feeds with suggestions
    // and setupValues asks for the subdomain to send.
    column->addWidget(new PortalSubdomainField(l10n, *_subdomain, page));
    column->addStretch();
    return page;
}

// Builds the phone, WhatsApp and e-mail fields. The WhatsApp input is not created here directly:
// an empty slot layout holds its place, and rebuildWhatsApp fills it when the current rule calls
// for it.
QWidget *CompanySetupWizardScreen::buildContactPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    page->setObjectName(u"contactPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(new SetupStepHeader(
        u"contact_phone"_s, texts::contactInfo(l10n), texts::howCanCustomersReachYou(l10n), page));
    _phoneInput = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .initialValue = _whatsapp.phone().value_or(QString()),
            .prefixIcon = u"phone"_s },
        page);
    _phoneInput->setObjectName(u"setupPhoneInput"_s);
    connect(_phoneInput, &PhoneInputField::changed, this,
        [this](const QString &number) { onPhoneChanged(number); });
    // Keyboard focus sits in the inner line edit, so that is the widget to watch; the surrounding
    // PhoneInputField would not get its FocusOut.
    new FocusLossWatch(_phoneInput->textField()->lineEdit(), [this] { onPhoneFocusLost(); });
    column->addWidget(_phoneInput);
    _whatsappSlot = new QVBoxLayout;
    _whatsappSlot->setContentsMargins({});
    column->addLayout(_whatsappSlot);
    _email = new AppFormField(
        { .label = texts::businessEmail(l10n),
            .helperText = texts::businessEmailHelper(l10n),
            .prefixIcon = u"email"_s,
            .validator
            = [this](const QString &value) { return optionalEmailMessage(pageTexts(this), value); },
            .inputHints = Qt::ImhEmailCharactersOnly },
        page);
    _email->setObjectName(u"setupEmailField"_s);
    // The field itself is the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    connect(_email, &ui::TextField::textChanged, _email, [field = _email] { field->validate(); });
    column->addWidget(_email);
    column->addStretch();
    // Has to come after the slot is in the page's layout, as rebuildWhatsApp finds the parent for
    // the new input through that layout.
    rebuildWhatsApp();
    return page;
}

// The address step of the longer wizard. Unlike the first-company page it also gives the section
// an inBrazil rule, and the money fields start from the country known at this point.
QWidget *CompanySetupWizardScreen::buildAddressPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    page->setObjectName(u"addressPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->addWidget(new SetupStepHeader(u"location_on"_s, texts::businessAddress(l10n),
        texts::whereIsYourBusinessLocated(l10n), page));
    _address = new SetupAddressSection(_scope, l10n,
        { .inUs = [this] { return !usesWhatsApp(); },
            .inBrazil = [this] { return stepFields().inBrazil(); },
            .companyName = [this] { return _name->text(); } },
        page);
    connect(_address, &SetupAddressSection::countryChanged, this, [this] { refreshCountryRule(); });
    column->addWidget(_address);
    _money = new CompanyCurrencyZoneFields(l10n, page);
    column->addWidget(_money);
    followCountryMoney();
    column->addStretch();
    return page;
}

// Whether WhatsApp is used can depend on the number, so the answer is taken before and after the
// change. The input is replaced just when the two differ; other keystrokes leave it in place.
void CompanySetupWizardScreen::onPhoneChanged(const QString &number)
{
    const bool before = usesWhatsApp();
    // An empty text is stored as no phone, so the follower sees one form of a missing number.
    _whatsapp.phoneChanged(number.isEmpty() ? std::nullopt : std::optional(number));
    if (usesWhatsApp() != before)
        rebuildWhatsApp();
}

void CompanySetupWizardScreen::onPhoneFocusLost()
{
    // The follower is told whether WhatsApp is in use and answers whether the input must be
    // rebuilt, which makes it start from the follower's current number.
    if (_whatsapp.phoneLostFocus(usesWhatsApp()))
        rebuildWhatsApp();
}

// Replaces the WhatsApp input with one that starts from the follower's number, or leaves the slot
// empty when WhatsApp is not used. The number itself lives in _whatsapp, so it outlasts the
// widget.
void CompanySetupWizardScreen::rebuildWhatsApp()
{
    // The first-company page has no contact fields and so no slot, yet refreshCountryRule calls
    // this in that mode too.
    if (!_whatsappSlot)
        return;
    if (_whatsappInput) {
        // deleteLater waits for the event loop, so the old input is hidden at once; otherwise it
        // could show next to its replacement for a moment.
        _whatsappInput->hide();
        _whatsappInput->deleteLater();
    }
    if (!usesWhatsApp())
        return;
    const AppLocalizations l10n = pageTexts(this);
    _whatsappInput = new PhoneInputField(l10n,
        { .label = u"WhatsApp ("_s + texts::whatsappHelper(l10n) + u")"_s,
            .initialValue = _whatsapp.whatsapp().value_or(QString()),
            .prefixIcon = u"chat"_s },
        _whatsappSlot->parentWidget());
    _whatsappInput->setObjectName(u"setupWhatsappInput"_s);
    connect(_whatsappInput, &PhoneInputField::changed, this, [this](const QString &number) {
        _whatsapp.whatsappChanged(number.isEmpty() ? std::nullopt : std::optional(number));
    });
    _whatsappSlot->addWidget(_whatsappInput);
}
