/*
 * Builds a card of text fields, with a size slider and a justify switch that belong to one of
 * them. Every edit goes through change(), which hands the `update` callback a whole settings value
 * and leaves _current alone. showSettings() is the way back: it replaces _current, sets the slider
 * and the switch, and shows or hides both. It does not write to the text fields, so the
 * constructor has to fill them itself.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_custom_texts_section.h"

#include "core/utils/optional_text.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_switch_row.h"

#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCustomSizeLowest = 6;
constexpr int kCustomSizeHighest = 14;

using OptionalText = std::optional<QString> QuotePdfSettings::*;

// A stored empty string counts as no custom text, just as an absent one does. A text of blanks
// alone counts as one, since isEmpty() looks at the length only.
bool holdsCustomText(const QuotePdfSettings &settings)
{
    return settings.headerCustomText && !settings.headerCustomText->isEmpty();
}

} // namespace

PdfCustomTextsSection::PdfCustomTextsSection(
    const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
    , _justify(new ui::Switch)
{
    setObjectName(u"pdfCustomTextsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // One field per text: its label, hint, the help below it and its lines (1: one line).
    const auto field = [this](const QString &name, const QString &label, const QString &hint,
                           const QString &help, int lines, OptionalText text) -> QWidget * {
        const QString shown = (_current.*text).value_or(QString());
        // Holds the member pointer by value, because the slot is called long after this run of
        // `field` has ended.
        const auto store = [this, text](const QString &typed) {
            change([text, typed](QuotePdfSettings &s) { s.*text = nonEmptyOrNone(typed); });
        };
        ui::FieldFrame *frame = nullptr;
        if (lines == 1) {
            auto *edit = new ui::TextField(label);
            // Filled before the signal is connected, here and in the branch below, so that showing
            // the stored text is not taken for typing and sent to `update`.
            edit->setText(shown);
            connect(edit, &ui::TextField::textChanged, this, store);
            frame = edit;
        } else {
            auto *edit = new ui::TextArea(label, lines);
            edit->setText(shown);
            connect(edit, &ui::TextArea::textChanged, this, store);
            frame = edit;
        }
        frame->setObjectName(name);
        frame->setHint(hint);
        if (!help.isEmpty()) {
            frame->setHelperText(help);
            frame->setHelperMaxLines(2);
        }
        return frame;
    };

    // Without a size of its own the custom text shows the body size, and none is stored for it
    // until the row reports one. The cast drops a fraction: 9.5 reaches the row as 9.
    _customSize = new FontSizeRow(texts::headerCustomTextSize(l10n), kCustomSizeLowest,
        kCustomSizeHighest, int(_current.headerCustomTextFontSize.value_or(_current.bodyFontSize)),
        [this](int size) {
            change([size](QuotePdfSettings &s) { s.headerCustomTextFontSize = size; });
        });
    _customSize->setObjectName(u"customTextSize"_s);
    _justify->setObjectName(u"customTextJustify"_s);
    _justifyRow = pdfSwitchRow(texts::headerCustomTextJustify(l10n), QString(), _justify);
    connect(_justify, &ui::Switch::clicked, this,
        [this](bool on) { change([on](QuotePdfSettings &s) { s.headerCustomTextJustify = on; }); });
    // Their room is kept while they are not offered, so that the first character typed in the
    // custom text does not push the footer and the terms down under the pointer.
    for (QWidget *offered : { static_cast<QWidget *>(_customSize), _justifyRow }) {
        // sizePolicy() returns a copy, so the flag works only once the policy is set back on the
        // widget.
        QSizePolicy kept = offered->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        offered->setSizePolicy(kept);
    }

    const QList<QWidget *> rows {
        field(u"customTextHeaderTitle"_s, texts::headerTitle(l10n), texts::pdfHeaderTitleHint(l10n),
            QString(), 1, &QuotePdfSettings::headerTitle),
        field(u"customTextHeaderAddress"_s, texts::headerAddressText(l10n),
            texts::headerAddressTextHint(l10n), texts::headerAddressTextHint(l10n), 3,
            &QuotePdfSettings::headerAddressText),
        field(u"customTextHeaderCustom"_s, texts::headerCustomText(l10n),
            texts::headerCustomTextHint(l10n), texts::headerCustomTextHint(l10n), 4,
            &QuotePdfSettings::headerCustomText),
        _customSize,
        _justifyRow,
        field(u"customTextFooter"_s, texts::footerText(l10n), texts::footerTextHint(l10n),
            QString(), 2, &QuotePdfSettings::footerText),
        field(u"customTextTerms"_s, texts::termsConditions(l10n), texts::termsTextHint(l10n),
            QString(), 4, &QuotePdfSettings::termsText),
        field(u"customTextThankYou"_s, texts::thankYouMessage(l10n),
            texts::thankYouMessageHint(l10n), QString(), 1, &QuotePdfSettings::thankYouMessage),
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(texts::customTexts(l10n), rows));
    // Comes last: it uses the size row and the switch row, and showing a widget that has no parent
    // yet would open it as a window of its own.
    showSettings(_current);
}

void PdfCustomTextsSection::showSettings(const QuotePdfSettings &current)
{
    _current = current;
    // Taken from the settings passed in, not from the field. When "A" is typed into an empty
    // custom text, the two rows appear once the settings holding "A" arrive here; when it is
    // deleted, they go the same way.
    const bool custom = holdsCustomText(current);
    _customSize->setVisible(custom);
    _justifyRow->setVisible(custom);
    _customSize->setSize(int(current.headerCustomTextFontSize.value_or(current.bodyFontSize)));
    // Silences the switch until the end of the method, so that loading settings is not heard as a
    // click and sent back to `update`.
    const QSignalBlocker quiet(_justify);
    _justify->setChecked(current.headerCustomTextJustify);
}

// The edit is applied on top of _current, which stays as it was. Two edits in a row add up only if
// showSettings() has brought in the first before the second is made.
void PdfCustomTextsSection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
