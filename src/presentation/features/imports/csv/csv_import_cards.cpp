/*
 * Builds the cards for the CSV import's preview, progress, error and result, and words the
 * messages for refused files and unfit rows. The free functions that return a card fill it once
 * from the data passed in, so changed data needs a new card. The progress card works differently:
 * its constructor leaves the counts blank, and setProgress then updates the same widgets in place.
 * Cancelling, going to the clients and importing another file are left to callbacks that the
 * caller supplies.
 */
#include "presentation/features/imports/csv/csv_import_cards.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/common/widgets/labels/plain_text_label.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/expansion_tile.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Together these two keep the preview card short: at most 3 records of 5 lines, so 15 lines
// however wide or long the file is.
constexpr int kFirstRecordsShown = 3;
constexpr int kLinesPerRecord = 5;

QLabel *textLabel(const QString &text, const ui::TextStyle &style, const char *name = "")
{
    QLabel *label = plainTextLabel(nullptr, name, style);
    label->setText(text);
    return label;
}

// Works on a copy of the label's font, so the title style keeps its size and family and only the
// weight changes.
QLabel *csvBoldLabel(const QString &text)
{
    const ui::Theme &theme = ui::theme();
    QLabel *label = textLabel(text, theme.text.titleSmall);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Makes one chip per name in the given order, so a header that occurs twice shows twice.
QWidget *chipFlow(const QStringList &names)
{
    auto *holder = new QWidget;
    auto *flow = new ui::FlowLayout(holder, ui::theme().spacing.xs);
    for (const QString &name : names)
        flow->addWidget(new ui::Chip(name));
    return holder;
}

// Strings are taken out of the JSON value because dump would put quotes around them. Other values,
// such as 12 or true, are shown as their JSON text, and null becomes an empty string, which
// recordCard skips.
QString csvCellText(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return {};
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// Shows the first filled cells of a record, in the order in which its JSON yields them. Empty
// cells take no line and do not count: with eight cells of which the second and third are empty,
// the card shows cells 1, 4, 5, 6 and 7.
QWidget *recordCard(const OpaqueJson &record)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new QWidget;
    auto *lines = ui::column(card, 0);
    int shown = 0;
    for (const auto &[key, value] : record.json().items()) {
        const QString text = csvCellText(value);
        if (text.isEmpty())
            continue;
        auto *line = new ElidedLabel(QString::fromStdString(key) + u": "_s + text);
        line->setFont(theme.font(theme.text.bodySmall));
        lines->addWidget(line);
        if (++shown == kLinesPerRecord)
            break;
    }
    return new SectionCard({ .child = card, .padding = theme.spacing.page / 2 });
}

// The row is named after the given name and its number after that name plus "Count", so
// "csvImported" holds "csvImportedCount". The label takes the spare width, which pushes the number
// to the right edge.
QWidget *csvStatRow(
    const QString &icon, const QString &label, qint64 count, QRgb colour, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *text
        = new IconTextLabel(icon, theme.spacing.lg + theme.spacing.xs, QColor::fromRgba(colour));
    text->setText(label);
    auto *value = csvBoldLabel(QString::number(count));
    value->setObjectName(name + u"Count"_s);
    ui::row(row, theme.spacing.sm, { text, value })->setStretchFactor(text, 1);
    return row;
}

} // namespace

// Clients, customers and contacts share one label, as all three are shown as clients. The switch
// has no default, so a compiler that checks enum switches can point out a new type not handled
// here; an unknown type gets the label from csvtype.
QString csvTypeLabel(const AppLocalizations &l10n, CsvType type)
{
    switch (type) {
    case CsvType::clients:
    case CsvType::customers:
    case CsvType::contacts:
        return texts::clients(l10n);
    case CsvType::quotes:
        return texts::quotes(l10n);
    case CsvType::projects:
        return texts::projects(l10n);
    case CsvType::unknown:
        break;
    }
    return csvtype::label(type);
}

QWidget *csvPreviewCard(const AppLocalizations &l10n, const CsvPreviewResult &preview)
{
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *column = ui::column(body, theme.spacing.sm);
    // The type shown is the one named in the preview, not the selected type in the import state.
    column->addWidget(
        textLabel(texts::detectedType(l10n, csvTypeLabel(l10n, csvtype::fromString(preview.type))),
            theme.text.bodyMedium, "csvDetectedType"));
    column->addWidget(textLabel(texts::columnsFound(l10n), theme.text.bodyMedium));
    column->addWidget(chipFlow(preview.headers));
    column->addWidget(textLabel(texts::firstRecords(l10n), theme.text.bodyMedium));
    // Both limits are needed: a preview of 2 rows gives 2 cards, one of 10 rows gives 3.
    for (qsizetype i = 0; i < preview.preview.size() && i < kFirstRecordsShown; ++i)
        column->addWidget(recordCard(preview.preview[i]));
    // Counts the total rows reported with the preview, which can be more than the sample rows
    // listed above.
    auto *count = new ui::Chip(texts::nRecords(l10n, preview.totalRows));
    count->setObjectName(u"csvPreviewCount"_s);
    auto *card
        = new SectionCard({ .child = body, .title = texts::preview(l10n), .trailing = count });
    card->setObjectName(u"csvPreviewCard"_s);
    return card;
}

// The bar and the two labels are members because setProgress needs them again; adding them to the
// column hands their ownership to the widget tree. The rest of the card does not change after
// construction.
CsvProgressCard::CsvProgressCard(const AppLocalizations &l10n, std::function<void()> cancel)
    : _bar(new ui::LinearProgress)
    , _counts(textLabel({}, ui::theme().text.bodyMedium, "csvImportProgress"))
    , _running(textLabel({}, ui::theme().text.bodySmall, "csvImportRunning"))
{
    setObjectName(u"csvProgressCard"_s);
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *column = ui::column(body, theme.spacing.sm);
    auto *heading = new QWidget;
    auto *spinner = new ui::CircularProgress;
    spinner->setFixedSize(theme.spacing.lg + theme.spacing.xs, theme.spacing.lg + theme.spacing.xs);
    ui::row(heading, theme.spacing.sm, { spinner, csvBoldLabel(texts::importing(l10n)) })
        ->addStretch(1);
    column->addWidget(heading);
    _bar->setObjectName(u"csvImportBar"_s);
    column->addWidget(_bar);
    _counts->setAlignment(Qt::AlignHCenter);
    column->addWidget(_counts);
    _running->setAlignment(Qt::AlignHCenter);
    column->addWidget(_running);
    auto *stop = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Outlined);
    stop->setObjectName(u"csvCancelImport"_s);
    stop->setIconName(u"stop"_s);
    // The button is both sender and context, so the connection and the stored callback go away
    // with it. The callback must not be empty, as calling an empty std::function throws.
    QObject::connect(stop, &ui::Button::clicked, stop, [cancel = std::move(cancel)] { cancel(); });
    column->addWidget(stop, 0, Qt::AlignHCenter);
    ui::column(this, 0, { new SectionCard({ .child = body }) });
}

// Can be called again for every new state, since each call sets the bar and the visibility of both
// labels afresh.
void CsvProgressCard::setProgress(const AppLocalizations &l10n, const CsvImportState &state)
{
    // Without a total the bar gets no value, which also avoids dividing by zero. The cast comes
    // before the division because whole numbers would give 0 until the end: 50 of 200 rows must
    // give 0.25.
    _bar->setValue(state.importTotalRows >= 1
            ? std::optional(static_cast<qreal>(state.importProcessedRows) / state.importTotalRows)
            : std::nullopt);
    _counts->setVisible(state.importTotalRows > 0);
    if (state.importTotalRows > 0)
        _counts->setText(
            texts::csvImportProgress(l10n, state.importProcessedRows, state.importTotalRows));
    // The running totals appear once the state holds a result, and are hidden again if a later
    // state has none.
    _running->setVisible(state.result.has_value());
    if (!state.result)
        return;
    const CsvImportResult &result = *state.result;
    QString line = texts::imported(l10n) + u": "_s + QString::number(result.imported)
        + u"  \u00b7  "_s + texts::updatedItems(l10n) + u": "_s + QString::number(result.updated)
        + u"  \u00b7  "_s + texts::skippedItems(l10n) + u": "_s + QString::number(result.skipped);
    // The error count joins the line only when there are errors, so a run without them shows three
    // figures rather than a zero.
    if (!result.errors.isEmpty())
        line += u"  \u00b7  "_s + texts::errorsLabel(l10n) + u": "_s
            + QString::number(result.errors.size());
    _running->setText(line);
}

QWidget *csvErrorCard(const QString &error)
{
    const ui::Theme &theme = ui::theme();
    auto *text
        = new IconTextLabel(u"error"_s, theme.spacing.xl, QColor::fromRgba(fixedcolors::kRed500));
    text->setText(error);
    text->setWordWrap(true);
    // An error text may contain angle brackets; as plain text they are shown, not read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(u"csvErrorText"_s);
    auto *card = new SectionCard({ .child = text,
        .backgroundColor
        = AppGlass::tintFill(QColor::fromRgba(fixedcolors::kRed500), theme.brightness()) });
    card->setObjectName(u"csvErrorCard"_s);
    return card;
}

// Picks the message by kind and adds the detail that fits it: a size limit, a detail text or a row
// number. An unclosed quote leaves the switch and is worded by the last line, so the function
// returns a text on every path.
QString csvFileRefusalText(const AppLocalizations &l10n, const CsvFileRefusal &refusal)
{
    switch (refusal.kind) {
    case CsvFileRefusal::Kind::NoData:
        return texts::csvFileNoData(l10n);
    case CsvFileRefusal::Kind::TooLarge:
        // The limit is converted from bytes to whole mebibytes, rounding down: 10485760 bytes
        // would read as 10.
        return texts::csvFileTooLarge(l10n, int(CsvFileReader::kLargestFile / (1024 * 1024)));
    case CsvFileRefusal::Kind::CannotOpen:
        return texts::csvFileCannotOpen(l10n, refusal.detail);
    case CsvFileRefusal::Kind::NotText:
        // Row 0 means that no row is known, and the message then speaks of the file as a whole.
        return refusal.row > 0 ? texts::csvFileNotTextAt(l10n, int(refusal.row))
                               : texts::csvFileNotText(l10n);
    case CsvFileRefusal::Kind::OtherEncoding:
        return texts::csvFileOtherEncoding(l10n, refusal.detail);
    case CsvFileRefusal::Kind::UnclosedQuote:
        break;
    }
    return texts::csvFileUnclosedQuote(l10n, int(refusal.row));
}

// Meant for rows that do not fit: whatever is not MoreCells is worded as having too few cells.
// That message gives both the cells found and the columns expected, the other only the columns.
QString csvUnfitRowText(const AppLocalizations &l10n, const CsvUnfitRow &row)
{
    if (row.fit == CsvRawParser::Fit::MoreCells)
        return texts::csvRowMoreCells(l10n, int(row.row), int(row.columns));
    return texts::csvRowFewerCells(l10n, int(row.row), int(row.cells), int(row.columns));
}

// Cancellation outranks errors in the tint, title and icon, so a cancelled run with errors gets
// the outline tint and the cancel icon, while its errors are still listed in the body.
QWidget *csvResultCard(
    const AppLocalizations &l10n, const CsvImportState &state, const CsvResultActions &actions)
{
    const ui::Theme &theme = ui::theme();
    const bool cancelled = state.importWasCancelled;
    // Rows that did not fit count as errors too, even if the result itself reports none. Without a
    // result neither is shown, as the error list is part of the result's section.
    const bool hasErrors
        = state.result && (!state.result->errors.isEmpty() || !state.unfitRows.isEmpty());
    const QColor tint = cancelled ? theme.colors.outline
        : hasErrors               ? QColor::fromRgba(fixedcolors::kRed500)
                                  : QColor::fromRgba(fixedcolors::kGreen500);
    const bool clients = csvtype::isClientData(state.selectedType);
    auto *body = new QWidget;
    auto *column = ui::column(body, theme.spacing.sm);
    // With no known total there is nothing to say about how far the import got, so only the title
    // tells of the cancellation.
    if (cancelled && state.importTotalRows > 0)
        column->addWidget(textLabel(texts::csvImportCancelledMessage(
                                        l10n, state.importProcessedRows, state.importTotalRows),
            theme.text.bodyMedium, "csvCancelledMessage"));
    if (state.result) {
        const CsvImportResult &result = *state.result;
        if (clients && !cancelled)
            column->addWidget(textLabel(
                texts::csvImportClientsSavedHint(l10n), theme.text.bodySmall, "csvClientsHint"));
        column->addWidget(csvStatRow(u"add_circle"_s, texts::imported(l10n), result.imported,
            fixedcolors::kGreen500, u"csvImported"_s));
        column->addWidget(csvStatRow(u"update"_s, texts::updatedItems(l10n), result.updated,
            fixedcolors::kBlue500, u"csvUpdated"_s));
        column->addWidget(csvStatRow(u"skip_next"_s, texts::skippedItems(l10n), result.skipped,
            fixedcolors::kGrey600, u"csvSkipped"_s));
        // Holds the theme by reference and is used only while this function runs. The plain text
        // format matters because the lines can quote values from the file.
        const auto detailLine = [&theme](const QString &icon, QRgb colour, const QString &text) {
            auto *line = new IconTextLabel(icon, theme.spacing.lg, QColor::fromRgba(colour));
            line->setTextFormat(Qt::PlainText);
            line->setWordWrap(true);
            line->setText(text);
            return line;
        };
        if (hasErrors) {
            // The number matches the lines in the details below: 3 unfit rows and 2 errors give 5,
            // with the unfit rows listed first.
            column->addWidget(csvStatRow(u"error"_s, texts::errorsLabel(l10n),
                result.errors.size() + state.unfitRows.size(), fixedcolors::kRed700,
                u"csvErrors"_s));
            auto *details = new ui::ExpansionTile(texts::viewErrorDetails(l10n));
            details->setObjectName(u"csvErrorDetails"_s);
            for (const CsvUnfitRow &row : state.unfitRows)
                details->contentLayout()->addWidget(detailLine(
                    u"error_outline"_s, fixedcolors::kRed500, csvUnfitRowText(l10n, row)));
            for (const QString &error : result.errors)
                details->contentLayout()->addWidget(
                    detailLine(u"error_outline"_s, fixedcolors::kRed500, error));
            column->addWidget(details);
        }
        // Possible duplicates are a notice, not an error: they do not affect hasErrors, so a run
        // with duplicates alone keeps the green tint and the check icon.
        if (!result.possibleDuplicates.isEmpty()) {
            column->addWidget(csvStatRow(u"people"_s, texts::csvPossibleDuplicates(l10n),
                result.possibleDuplicates.size(), fixedcolors::kAmber700, u"csvDuplicates"_s));
            auto *details = new ui::ExpansionTile(texts::csvPossibleDuplicatesHint(l10n));
            details->setObjectName(u"csvDuplicateDetails"_s);
            for (const QString &line : result.possibleDuplicates)
                details->contentLayout()->addWidget(
                    detailLine(u"person_outline"_s, fixedcolors::kAmber700, line));
            column->addWidget(details);
        }
        // Offered only when the run finished and changed at least one client; if every row was
        // skipped there is nothing new to look at.
        if (clients && !cancelled && result.imported + result.updated > 0) {
            auto *go = new ui::Button(texts::goToClientsList(l10n));
            go->setObjectName(u"csvGoToClients"_s);
            QObject::connect(go, &ui::Button::clicked, go, actions.goToClients);
            column->addWidget(go);
        }
    }
    // Stands outside the result's section, so the user can start again even after a run that ended
    // without a result. The connection stores a copy of the callback, so actions need not outlive
    // this call.
    auto *again = new ui::Button(texts::importAnotherFile(l10n), ui::Button::Variant::Outlined);
    again->setObjectName(u"csvImportAnother"_s);
    again->setIconName(u"refresh"_s);
    QObject::connect(again, &ui::Button::clicked, again, actions.importAnother);
    column->addWidget(again);
    auto *card = new SectionCard({ .child = body,
        .title = cancelled ? texts::csvImportCancelled(l10n) : texts::importCompleted(l10n),
        .icon = cancelled ? u"cancel"_s
            : hasErrors   ? u"warning"_s
                          : u"check_circle"_s,
        .backgroundColor = AppGlass::tintFill(tint, theme.brightness()) });
    card->setObjectName(u"csvResultCard"_s);
    return card;
}
