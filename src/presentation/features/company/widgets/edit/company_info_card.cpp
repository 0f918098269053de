/*
 * Builds the card with the logo, names, tax id and description of a company. The wording of the
 * tax id's label and hint depends on the country as well as the language, so setCountry() and a
 * language change both run retranslate(), which sets the texts again and leaves what was typed
 * alone. A counter behind the tax id follows each change of its text.
 */
#include "presentation/features/company/widgets/edit/company_info_card.h"

#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/company/widgets/edit/company_logo_avatar.h"

#include "ui/card.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CompanyInfoCard::CompanyInfoCard(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _logo(new CompanyLogoAvatar)
{
    setObjectName(u"companyInfoCard"_s);
    // Only an empty name is refused. The message is looked up when the check runs, so it follows
    // the current language.
    _name = new AppFormField({ .label = texts::companyName(l10n),
        .prefixIcon = u"business"_s,
        .validator = [this](const QString &text) {
            return text.isEmpty() ? texts::pleaseEnterCompanyName(pageTexts(this)) : QString();
        } });
    _name->setObjectName(u"companyNameField"_s);
    _name->lineEdit()->setObjectName(u"companyNameInput"_s);
    _tradeName = new AppFormField({ .label = texts::tradeName(l10n), .prefixIcon = u"store"_s });
    _tradeName->setObjectName(u"tradeNameField"_s);
    _taxId = new AppFormField(
        { .label = CompanyTaxL10n::companyTaxId(l10n, _country), .prefixIcon = u"badge"_s });
    // The hint runs to two lines, which the field's own helper line would cut.
    _taxIdHint = new QLabel(CompanyTaxL10n::companyTaxIdHint(l10n, _country));
    _taxIdHint->setObjectName(u"taxIdHint"_s);
    _taxIdHint->setWordWrap(true);
    _taxIdHint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _taxIdHint->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    keepMutedText(_taxIdHint);
    _taxId->setObjectName(u"taxIdField"_s);
    // The line edit stops at this length, so the count shown beside it cannot pass its limit.
    _taxId->lineEdit()->setMaxLength(kTaxIdMaxLength);
    connect(_taxId, &ui::TextField::textChanged, this, &CompanyInfoCard::showTaxIdCount);
    // No textChanged has fired yet, so the first count, 0, is written by hand.
    showTaxIdCount();

    _descriptionLabel = new QLabel(texts::description(l10n));
    _description = new QPlainTextEdit;
    _description->setObjectName(u"descriptionField"_s);
    _description->setPlaceholderText(texts::describeCompanyServices(l10n));
    // Room for four lines plus 16 pixels: a line spacing of 20 gives a height of 96. The box keeps
    // this height, and longer text scrolls.
    _description->setFixedHeight(QFontMetrics(_description->font()).lineSpacing() * 4 + 16);
    // Otherwise Tab would insert a tab character and keep keyboard users inside the box.
    _description->setTabChangesFocus(true);

    auto *card = new ui::Card(ui::Card::Variant::Filled);
    QVBoxLayout *column = card->contentLayout();
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    column->addSpacing(ui::theme().spacing.lg + ui::theme().spacing.xs);
    column->addWidget(_name);
    column->addWidget(_tradeName);
    column->addWidget(_taxId);
    column->addWidget(_taxIdHint);
    column->addWidget(_descriptionLabel);
    column->addWidget(_description);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

// Both numbers count UTF-16 units, as the line edit's limit does; five characters typed show as
// "5/" followed by the maximum.
void CompanyInfoCard::showTaxIdCount()
{
    _taxId->setSuffixText(
        u"%1/%2"_s.arg(_taxId->text().size()).arg(CompanyInfoCard::kTaxIdMaxLength));
}

// An unchanged country returns at once, so repeated calls cost no relabelling. The new one is
// stored first because retranslate() reads it.
void CompanyInfoCard::setCountry(const std::optional<QString> &country)
{
    if (country == _country)
        return;
    _country = country;
    retranslate();
}

// The base class handles the event first; of all changes, only one of locale sets the texts again.
void CompanyInfoCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        retranslate();
}

// Placeholder, labels and hint are replaced, never the fields' contents, so it can run in the
// middle of an edit.
void CompanyInfoCard::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _name->setLabel(texts::companyName(l10n));
    _tradeName->setLabel(texts::tradeName(l10n));
    _taxId->setLabel(CompanyTaxL10n::companyTaxId(l10n, _country));
    _taxIdHint->setText(CompanyTaxL10n::companyTaxIdHint(l10n, _country));
    _descriptionLabel->setText(texts::description(l10n));
    _description->setPlaceholderText(texts::describeCompanyServices(l10n));
}
