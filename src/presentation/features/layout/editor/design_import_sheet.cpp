/*
 * Lays out the review of an import preview and collects one choice for each group of pending
 * cabinets sharing a SKU. The constructor builds the notes, warnings and a dropdown per group;
 * each dropdown writes to _choice through choose. apply turns the chosen ids into catalog items,
 * lets the preview build the new document from the current one, and emits it. The sheet works on
 * its own copies of the preview, document and items, and leaves closing itself and changing the
 * editor to whoever listens to its signals.
 */
#include "presentation/features/layout/editor/design_import_sheet.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/design_import.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dropdown.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using ImportItem = layout::CatalogItem;
using layout::ImportPending;

namespace {

QLabel *reviewText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

QString widthText(double inches)
{
    return layout::formatInches(inches, false, layout::ShopUnits::current());
}

// An item without a width is labelled by its SKU alone.
QString itemLabel(const ImportItem &item)
{
    return item.widthIn ? item.sku + u" · "_s + widthText(*item.widthIn) : item.sku;
}

QString leftOutLine(const AppLocalizations &l10n, const layout::ImportPreview &preview)
{
    QStringList kinds;
    for (const auto &[kind, count] : preview.ignored)
        kinds.append(texts::pkIgnoredKind(l10n, kind, count));
    return texts::pkLeftOut(l10n) + u": "_s + kinds.join(u", "_s);
}

// Either walls or placements are enough, so a drawing that has boxes but no walls still counts as
// something to be replaced.
bool hasDrawing(const layout::LayoutDocument &doc)
{
    return !doc.walls().isEmpty() || !doc.placements().isEmpty();
}

} // namespace

DesignImportSheet::DesignImportSheet(layout::ImportPreview preview, layout::LayoutDocument current,
    QList<layout::CatalogItem> items, QWidget *parent)
    : QWidget(parent)
    , _preview(std::move(preview))
    , _current(std::move(current))
    , _items(std::move(items))
    , _error(new QLabel(this))
{
    setObjectName(u"pk-review"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    // The list is created without a parent; the scroll area takes ownership of it in setWidget.
    // Only this part scrolls, so the title, the summary, the error and the buttons stay in view.
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(theme.spacing.sm);
    if (!_preview.ignored.isEmpty()) {
        QLabel *leftOut = reviewText(leftOutLine(l10n, _preview), theme.text.bodySmall, list);
        leftOut->setObjectName(u"pk-left-out"_s);
        keepMutedText(leftOut);
        rows->addWidget(leftOut);
    }
    for (const auto &[code, warned] : _preview.warnings) {
        QLabel *warning = reviewText(texts::pkWarning(l10n, code) + u' ' + warned.join(u"; "_s),
            theme.text.bodyMedium, list);
        warning->setObjectName(u"pk-warning-"_s + code);
        rows->addWidget(warning);
    }
    // Without pending cabinets the sheet shows no dropdowns, and apply runs with no choices.
    if (!_preview.pending.isEmpty()) {
        QLabel *heading = reviewText(texts::pkPendingTitle(l10n), theme.text.titleSmall, list);
        heading->setObjectName(u"pk-pending-title"_s);
        rows->addWidget(heading);
        QLabel *hint = reviewText(texts::pkPendingHint(l10n), theme.text.bodySmall, list);
        keepMutedText(hint);
        rows->addWidget(hint);
        for (const QString &sku : groups())
            rows->addWidget(groupField(sku));
    }
    rows->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A scroll area needs its widget's layout in place before setWidget, otherwise the content may
    // not show. That is why the rows are built first.
    scroll->setWidget(list);

    QLabel *title = reviewText(texts::pkReviewTitle(l10n), theme.text.titleLarge, this);
    QLabel *summary = reviewText(texts::pkSummary(l10n, _preview.wallCount, _preview.islandCount,
                                     _preview.cabinetsMatched, _preview.applianceCount),
        theme.text.bodyMedium, this);
    summary->setObjectName(u"pk-summary"_s);
    _error->setObjectName(u"pk-error"_s);
    _error->setWordWrap(true);
    _error->setTextFormat(Qt::PlainText);
    keepTextColor(_error, [] { return ui::theme().colors.error; });
    _error->hide();

    // An existing drawing changes the label of the apply button and adds the replace note above
    // the buttons; the import itself runs the same way in both cases.
    const bool replaces = hasDrawing(_current);
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text, this);
    cancel->setObjectName(u"pk-cancel"_s);
    connect(cancel, &QAbstractButton::clicked, this, &DesignImportSheet::cancelled);
    auto *apply = new ui::Button(replaces ? texts::pkReplace(l10n) : texts::pkApply(l10n),
        ui::Button::Variant::Filled, this);
    apply->setObjectName(u"pk-apply"_s);
    connect(apply, &QAbstractButton::clicked, this, &DesignImportSheet::apply);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.md);
    column->addWidget(title);
    column->addWidget(summary);
    column->addWidget(scroll, 1);
    if (replaces) {
        QLabel *note = reviewText(texts::pkReplaceNote(l10n), theme.text.bodySmall, this);
        note->setObjectName(u"pk-replace-note"_s);
        keepMutedText(note);
        column->addWidget(note);
    }
    column->addWidget(_error);
    column->addLayout(buttons);
}

QStringList DesignImportSheet::groups() const
{
    QStringList skus;
    for (const ImportPending &pending : _preview.pending) {
        // Only the first cabinet of each SKU adds an entry: pending SKUs A, B, A give the groups
        // A, B.
        if (!skus.contains(pending.sku))
            skus.append(pending.sku);
    }
    return skus;
}

// A later choice for the same SKU overwrites the earlier one. An empty itemId records that the
// group is not to be imported, while a group whose dropdown was never touched has no entry at all.
void DesignImportSheet::choose(const QString &sku, const std::optional<QString> &itemId)
{
    _choice.insert(sku, itemId);
}

// The first cabinet of the group speaks for all of it: its kind, width, reason and suggestions are
// shown, and one choice covers the whole count. The SKU must come from groups(), since the search
// result is dereferenced without a check.
QWidget *DesignImportSheet::groupField(const QString &sku)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto first = std::ranges::find(_preview.pending, sku, &ImportPending::sku);
    const qsizetype count = std::ranges::count(_preview.pending, sku, &ImportPending::sku);
    QStringList parts { sku + u" × "_s + QString::number(count), kindLabel(l10n, first->kind),
        widthText(first->widthIn) };
    // Only these two reasons are spelled out in the label; any other is left unmentioned.
    if (first->reason == u"overlap" || first->reason == u"no_room")
        parts.append(texts::pkReason(l10n, first->reason));
    auto *field = new ui::Dropdown(parts.join(u" · "_s));
    field->setObjectName(u"pk-pending-"_s + sku);
    // The entry for leaving the group out carries an empty value, which the handler below turns
    // into nullopt. It stands first, ahead of the suggestions and the other items.
    field->addItem(texts::pkDontImport(l10n), QString());
    QStringList offered;
    for (const ImportItem &suggestion : first->suggestions) {
        field->addItem(
            itemLabel(suggestion) + u" ("_s + texts::pkSuggested(l10n) + u')', suggestion.id);
        offered.append(suggestion.id);
    }
    QList<ImportItem> others;
    for (const ImportItem &item : _items) {
        // The remaining choices are items of the same kind that have a width and were not already
        // suggested, so no id is offered twice. The width check also allows the sort below to
        // dereference widthIn.
        if (item.kind == first->kind && item.widthIn && !offered.contains(item.id))
            others.append(item);
    }
    std::ranges::stable_sort(others, {}, [](const ImportItem &item) { return *item.widthIn; });
    for (const ImportItem &item : others)
        field->addItem(itemLabel(item), item.id);
    // Connected after the entries are filled in, so building the list records no choice.
    connect(field, &ui::Dropdown::currentIndexChanged, this, [this, field, sku] {
        const QString id = field->currentValue().toString();
        choose(sku, id.isEmpty() ? std::nullopt : std::optional(id));
    });
    return field;
}

void DesignImportSheet::apply()
{
    // Suggestions go in first and the line's own items second, so where both hold the same id the
    // line's item wins. Suggestions are still needed, as one may be absent from the line's items.
    QHash<QString, ImportItem> byId;
    for (const ImportPending &pending : _preview.pending) {
        for (const ImportItem &suggestion : pending.suggestions)
            byId.insert(suggestion.id, suggestion);
    }
    for (const ImportItem &item : _items)
        byId.insert(item.id, item);
    QHash<QString, std::optional<ImportItem>> chosen;
    for (auto it = _choice.cbegin(); it != _choice.cend(); ++it) {
        // An id counts only if it can be resolved to an item. A group set to be left out and an id
        // found in neither source both become nullopt, so the SKU stays in the map without an
        // item.
        const bool known = it.value() && byId.contains(*it.value());
        chosen.insert(it.key(), known ? std::optional(byId.value(*it.value())) : std::nullopt);
    }
    // A design the drawing cannot take is said here, and nothing of it is applied.
    try {
        // The argument is computed before the signal goes out, so a refused design reaches no
        // listener. The sheet then stays open with the message, and the user can change a choice
        // or cancel.
        emit applied(_preview.apply(_current, chosen));
    } catch (const layout::LayoutFormatError &refused) {
        _error->setText(texts::pkUnusable(pageTexts(this), refused.message()));
        _error->show();
    }
}
