/*
 * Builds a card with two logo size fields, a logo position, a margin slider, a paper size and an
 * empty slot that setLogoBlock() fills later. Edits run through change() to the `update` callback
 * as whole settings values, and _current waits for showSettings() to replace it. showSettings()
 * sets the dropdowns and the margin but not the size fields, which are filled once in the
 * constructor.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_page_layout_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/payments/cards/card_entry_formatters.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLowestMargin = 20;
constexpr int kHighestMargin = 60;

// A stored length as the nearest whole number, halves away from zero; one too large for the
// slider stands at its end.
int wholeLength(double length)
{
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // 42.5 gives 43, and 1e12 gives the largest int; the limits of the margin slider are not
    // applied here.
    return int(std::clamp(std::round(length), double(std::numeric_limits<int>::min()),
        double(std::numeric_limits<int>::max())));
}

// The choices in capitals, each named in the user's language by `name`.
QList<DropdownItem> upperCaseItems(const QStringList &values, const AppLocalizations &l10n,
    QString (*name)(const AppLocalizations &, const QString &))
{
    QList<DropdownItem> items;
    // Only the shown text is put in capitals; the value keeps the spelling that is stored, so "a4"
    // stays "a4" in the settings.
    for (const QString &value : values)
        items.append({ .value = value, .text = name(l10n, value).toUpper() });
    return items;
}

} // namespace

PdfPageLayoutSection::PdfPageLayoutSection(
    const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
    , _logoSlot(new QWidget)
{
    setObjectName(u"pdfPageLayoutSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // A logo side: digits only, whatever is typed or pasted; a field left without any keeps
    // the stored size.
    const auto sizeField
        = [this](const QString &name, const QString &label, double QuotePdfSettings::*field) {
              auto *edit = new ui::TextField(label);
              edit->setObjectName(name);
              edit->setSuffixText(u"px"_s);
              // The length limit is the largest there is, so the filter drops characters but does
              // not cut a long number short.
              InputFormatterBinding::bind(edit->lineEdit(),
                  { std::make_shared<CardCharactersFilter>(
                      u"[0-9]"_s, std::numeric_limits<qsizetype>::max()) });
              // Format 'f' with no decimals writes plain digits: 1000000 would come out as "1e+06"
              // by default, which the digit filter could not keep whole. Being set before the
              // connection, the rounded text is not reported, so a stored 120.4 shows as 120 and
              // stays 120.4 until the user types.
              edit->setText(QString::number(std::round(_current.*field), 'f', 0));
              connect(edit, &ui::TextField::textChanged, this, [this, field](const QString &text) {
                  bool number = false;
                  const double size = text.toDouble(&number);
                  // An empty text does not convert and is skipped. Each other keystroke is
                  // reported: typing 150 into an emptied field sends 1, 15 and then 150.
                  if (number)
                      change([field, size](QuotePdfSettings &s) { s.*field = size; });
              });
              return edit;
          };
    auto *sizes = new PairRow(
        sizeField(u"layoutLogoWidth"_s, texts::logoWidth(l10n), &QuotePdfSettings::logoWidth),
        sizeField(u"layoutLogoHeight"_s, texts::logoHeight(l10n), &QuotePdfSettings::logoHeight));
    sizes->setSideBySide(true);

    _logoPosition = new AppDropdownField(l10n, texts::logoPosition(l10n));
    _logoPosition->setObjectName(u"layoutLogoPosition"_s);
    _logoPosition->setItems(
        upperCaseItems({ u"left"_s, u"center"_s, u"right"_s }, l10n, &texts::logoPositionChoice));
    _logoPosition->setOnChanged([this](const QVariant &value) {
        if (value.isValid())
            change(
                [position = value.toString()](QuotePdfSettings &s) { s.logoPosition = position; });
    });

    // The slot keeps the block's place in the card from the start, hidden while it holds nothing,
    // so that the block can be handed over at any time after construction.
    auto *slot = new QVBoxLayout(_logoSlot);
    slot->setContentsMargins({});
    _logoSlot->hide();

    _margin = new FontSizeRow(texts::margin(l10n), kLowestMargin, kHighestMargin,
        wholeLength(_current.marginSize),
        [this](int margin) { change([margin](QuotePdfSettings &s) { s.marginSize = margin; }); });
    _margin->setObjectName(u"layoutMargin"_s);

    _pageFormat = new AppDropdownField(l10n, texts::pageFormat(l10n));
    _pageFormat->setObjectName(u"layoutPageFormat"_s);
    _pageFormat->setItems(upperCaseItems({ u"a4"_s, u"letter"_s }, l10n, &texts::pageFormatChoice));
    _pageFormat->setOnChanged([this](const QVariant &value) {
        if (value.isValid())
            change([format = value.toString()](QuotePdfSettings &s) { s.pageFormat = format; });
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(
        texts::widgetLayout(l10n), { sizes, _logoPosition, _logoSlot, _margin, _pageFormat }));
    showSettings(_current);
}

void PdfPageLayoutSection::showSettings(const QuotePdfSettings &current)
{
    _current = current;
    _logoPosition->setValue(current.logoPosition);
    _margin->setSize(wholeLength(current.marginSize));
    _pageFormat->setValue(current.pageFormat);
}

void PdfPageLayoutSection::setLogoBlock(QWidget *block)
{
    QLayout *slot = _logoSlot->layout();
    // takeAt() returns null once the layout is empty, which ends the loop. A layout item does not
    // own its widget, so both are deleted, the widget first because it is reached through the
    // item. The earlier block is gone after this: callers must drop their pointers to it and pass
    // a different one.
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Null is allowed and leaves the slot empty and hidden.
    if (block)
        slot->addWidget(block);
    _logoSlot->setVisible(block != nullptr);
}

// Leaves _current unchanged; the new value counts for the next edit once showSettings() has
// received it.
void PdfPageLayoutSection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
