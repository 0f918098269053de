/*
 * Shows a checkbox and, while it is ticked, a details panel with phone, language and channel.
 * Ticking builds the panel from scratch and unticking drops it along with the phone, while a
 * language or channel picked earlier stays in _choice and applies again to the next panel. Each
 * edit updates the stored state first and then runs refresh(), which sets the chips and the note
 * from the effective values. The WhatsApp rule is asked through a callback whenever it is needed,
 * so an owner that sees the rule change has to call refresh().
 */
#include "presentation/features/company/widgets/setup/consultation_block.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/flow_layout.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Each language is written in its own name, so these labels are not translated. Their order must
// match kConsultationLanguages, which is read with the same index: a label added here needs a code
// at the same place there.
const QStringList kLanguageLabels = { u"English"_s, u"Português"_s, u"Español"_s };

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.labelLarge));
    return label;
}

ui::Chip *choiceChip(const QString &text, const QString &name, QWidget *parent)
{
    auto *chip = new ui::Chip(text, ui::Chip::Kind::Choice, parent);
    chip->setObjectName(name);
    chip->setCheckable(true);
    return chip;
}

} // namespace

// usesWhatsApp must hold a callable: it is called without a check, and calling an empty
// std::function throws. The details panel is not built here but on the first setWanted(true).
ConsultationBlock::ConsultationBlock(
    const AppLocalizations &l10n, std::function<bool()> usesWhatsApp, QWidget *parent)
    : QWidget(parent)
    , _catalogueLanguage(AppLocalizations::canonicalLanguageCode(l10n.languageCode()))
    , _usesWhatsApp(std::move(usesWhatsApp))
    , _box(new ui::Checkbox(texts::requestConsultationCall(l10n), this))
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"consultationBlock"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    auto *card = new ui::Card(ui::Card::Variant::Outlined, this);
    outer->addWidget(card);
    _box->setObjectName(u"consultationCheckbox"_s);
    auto *tile = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->addWidget(_box);
    auto *hint = new QLabel(texts::requestConsultationCallHint(l10n), card);
    hint->setWordWrap(true);
    hint->setContentsMargins(40, 0, 0, 0);
    keepMutedText(hint);
    lines->addWidget(hint);
    tile->addLayout(lines, 1);
    auto *agent = new QLabel(card);
    agent->setPixmap(ui::icon(u"support_agent"_s, theme.colors.primary, 28).pixmap(28, 28));
    tile->addWidget(agent, 0, Qt::AlignTop);
    card->contentLayout()->addLayout(tile);
    // Only Qt::Checked counts as wanted; a partially checked box would read as not wanted.
    connect(_box, &ui::Checkbox::checkStateChanged, this,
        [this](Qt::CheckState state) { setWanted(state == Qt::Checked); });
}

QString ConsultationBlock::effectiveLanguage() const
{
    return _choice.effectiveLanguage(_catalogueLanguage);
}

// Calls _usesWhatsApp each time, so the answer can change between two calls without a click on a
// chip.
QString ConsultationBlock::effectiveChannel() const
{
    return _choice.effectiveChannel(_catalogueLanguage, _usesWhatsApp());
}

void ConsultationBlock::setWanted(bool wanted)
{
    // A repeated value must stop here: a second true would build another panel and lose the
    // pointer to the first.
    if (wanted == _wants)
        return;
    _wants = wanted;
    if (!wanted) {
        // The number is forgotten, so it is neither sent nor shown when the box is ticked again.
        _phone.reset();
        // The panel goes before the signal is sent, so a slot that answers phoneChanged by calling
        // refresh() finds _details null and returns at once.
        clearDetails();
        emit phoneChanged();
        return;
    }
    buildDetails();
}

// deleteLater() keeps the widgets alive until control is back in the event loop, so hide() takes
// them off the screen now and the pointers are cleared together. A null _details is what tells
// refresh() that there are no chips or note to update.
void ConsultationBlock::clearDetails()
{
    if (!_details)
        return;
    _details->hide();
    _details->deleteLater();
    _details = nullptr;
    _phoneInput = nullptr;
    _languageChips.clear();
    _callChip = _writtenChip = nullptr;
    _note = nullptr;
}

// Expects _details to be null, which the check in setWanted() ensures. The closing refresh() is
// part of the build: until then the written chip has no text and no chip has been checked.
void ConsultationBlock::buildDetails()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The card is not kept as a member but looked up by type, so a second ui::Card placed directly
    // in this block would make the lookup ambiguous.
    auto *card = findChild<ui::Card *>();
    _details = new QWidget(card);
    _details->setObjectName(u"consultationDetails"_s);
    auto *column = new QVBoxLayout(_details);
    column->setContentsMargins(0, theme.spacing.sm, 0, 0);
    column->setSpacing(theme.spacing.sm);
    _phoneInput = new PhoneInputField(
        l10n, { .label = texts::phone(l10n), .prefixIcon = u"phone"_s }, _details);
    _phoneInput->setObjectName(u"consultationPhone"_s);
    column->addWidget(_phoneInput);
    connect(_phoneInput, &PhoneInputField::changed, this, [this](const QString &number) {
        // The number is stored before the signal, so slots that read phone() get the new value.
        // refresh() comes last because those slots may change what _usesWhatsApp returns.
        _phone = number;
        emit phoneChanged();
        refresh();
    });

    column->addWidget(caption(texts::language(l10n), _details));
    auto *languages = new QWidget(_details);
    auto *languageFlow = new ui::FlowLayout(languages, theme.spacing.sm);
    languageFlow->setContentsMargins({});
    for (qsizetype index = 0; index < kLanguageLabels.size(); ++index) {
        const QString code = QString::fromUtf16(kConsultationLanguages[index]);
        auto *chip
            = choiceChip(kLanguageLabels.at(index), u"consultationLanguage_"_s + code, languages);
        languageFlow->addWidget(chip);
        _languageChips.append(chip);
        connect(chip, &ui::Chip::clicked, this, [this, code] {
            _choice.language = code;
            refresh();
        });
    }
    column->addWidget(languages);

    column->addWidget(caption(texts::consultationChannel(l10n), _details));
    auto *channels = new QWidget(_details);
    auto *channelFlow = new ui::FlowLayout(channels, theme.spacing.sm);
    channelFlow->setContentsMargins({});
    _callChip = choiceChip(texts::consultationChannelCall(l10n), u"consultationCall"_s, channels);
    _writtenChip = choiceChip({}, u"consultationWritten"_s, channels);
    channelFlow->addWidget(_callChip);
    channelFlow->addWidget(_writtenChip);
    connect(_callChip, &ui::Chip::clicked, this, [this] {
        _choice.channel = u"call"_s;
        refresh();
    });
    connect(_writtenChip, &ui::Chip::clicked, this, [this] {
        // This chip stands for whichever written channel applies at the moment of the click, so
        // the value is worked out here and not fixed when the chip is built.
        _choice.channel = ConsultationChoice::writtenChannel(_usesWhatsApp());
        refresh();
    });
    column->addWidget(channels);
    _note = new QLabel(_details);
    _note->setObjectName(u"consultationNote"_s);
    _note->setWordWrap(true);
    keepMutedText(_note);
    column->addWidget(_note);
    card->contentLayout()->addWidget(_details);
    refresh();
}

// Sets the checked state of every chip from the effective values, not from the last click, so a
// chip can be checked without having been clicked. Does nothing while the panel is closed.
void ConsultationBlock::refresh()
{
    if (!_details)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString language = effectiveLanguage();
    const QString channel = effectiveChannel();
    const QString written = ConsultationChoice::writtenChannel(_usesWhatsApp());
    for (qsizetype index = 0; index < _languageChips.size(); ++index)
        _languageChips.at(index)->setChecked(
            language == QStringView(kConsultationLanguages[index]));
    // When a call is not offered, its chip is disabled and the note explains why only writing is
    // left. With "sms" as the written channel, both the chip and the note take their SMS texts in
    // the catalogue language; with "whatsapp" the chip reads "WhatsApp" and the note uses the
    // general text.
    const bool callOffered = _choice.callOffered(_catalogueLanguage);
    _callChip->setEnabled(callOffered);
    _callChip->setChecked(channel == u"call");
    _writtenChip->setText(
        written == u"whatsapp" ? u"WhatsApp"_s : smsChannelText(_catalogueLanguage));
    _writtenChip->setChecked(channel == written);
    _note->setVisible(!callOffered);
    _note->setText(written == u"sms" ? smsWrittenOnlyText(_catalogueLanguage)
                                     : texts::consultationWrittenOnly(l10n));
}
