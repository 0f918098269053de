/*
 * Builds a card of six colour tiles in three rows and keeps them in step with the settings it is
 * given. A picked colour goes through change() to the `update` callback as a whole settings value;
 * the card's own copy, _current, moves on only when showSettings() is called. The member pointers
 * in _tiles tie each tile to its field. Each resize decides row by row whether two tiles stand
 * abreast.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_colors_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/shared/color_picker_tile.h"

#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PdfColorsSection::PdfColorsSection(state::Scope &scope, const QuotePdfSettings &initial,
    UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
{
    setObjectName(u"pdfColorsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const auto tile = [this, &scope](const QString &name, const QString &label,
                          QString QuotePdfSettings::*field) {
        auto *shown = new ColorPickerTile(
            scope, label, _current.*field, [this, field](const QString &color) {
                change([field, color](QuotePdfSettings &s) { s.*field = color; });
            });
        shown->setObjectName(name);
        // The two tile() calls of a pair are function arguments, so either may run first. The
        // order within a pair does not matter here, because each entry carries its own field.
        _tiles.append({ field, shown });
        return shown;
    };
    // One above the other until the card's width is known: a narrow window keeps its room.
    const auto pair = [this](QWidget *first, QWidget *second) {
        auto *row = new PairRow(first, second);
        // Side by side, the pair asks no width of the card: the card takes the panel's width
        // and the pair goes one above the other when that is too narrow for both.
        row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        _pairs.append(row);
        return row;
    };
    const QList<QWidget *> rows {
        pair(tile(u"colorPrimary"_s, texts::primaryColor(l10n), &QuotePdfSettings::primaryColor),
            tile(u"colorAccent"_s, texts::accentColor(l10n), &QuotePdfSettings::accentColor)),
        pair(tile(u"colorText"_s, texts::textColor(l10n), &QuotePdfSettings::textColor),
            tile(u"colorHeaderBackground"_s, texts::headerBackground(l10n),
                &QuotePdfSettings::headerBgColor)),
        pair(tile(u"colorTableHeader"_s, texts::tableHeaderColor(l10n),
                 &QuotePdfSettings::tableHeaderColor),
            tile(u"colorBorder"_s, texts::borderColor(l10n), &QuotePdfSettings::borderColor)),
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(texts::pdfColors(l10n), rows));
}

void PdfColorsSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (PairRow *row : std::as_const(_pairs)) {
        // One gap plus the least widths of the row's direct children; widgets inside a tile are
        // not counted again. With a gap of 12 and tiles of 150 and 170, a row 332 wide puts them
        // abreast and one of 331 stacks them.
        int needed = ui::theme().spacing.md;
        for (const QWidget *tile : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            needed += tile->minimumSizeHint().width();
        row->setSideBySide(row->width() >= needed);
    }
}

void PdfColorsSection::showSettings(const QuotePdfSettings &current)
{
    // The comparison needs the old _current, so that is replaced after the loop: assigned first,
    // no difference would be found and no tile would follow.
    for (const auto &[field, tile] : _tiles) {
        if (current.*field != _current.*field)
            tile->setColorText(current.*field);
    }
    _current = current;
}

void PdfColorsSection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
