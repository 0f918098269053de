/*
 * Lets the user pick one of the given areas, no area, or a newly typed name. Each way ends in
 * choose, which stores the result and accepts the sheet. pick wraps this in a blocking call: it
 * runs the sheet and returns what was stored, so callers need not connect to anything.
 */
#include "presentation/features/quotes/quote_form/area_picker_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AreaPickerSheet::AreaPickerSheet(QStringList areas, std::optional<QString> current, QWidget *parent)
    : ui::BottomSheet(parent)
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"areaPickerSheet"_s);
    QVBoxLayout *layout = contentLayout();

    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg, 0);
    heading->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"dashboard"_s, theme.colors.primary, 24).pixmap(24, 24));
    heading->addWidget(icon);
    auto *title = new QLabel(texts::area(l10n));
    title->setFont(theme.font(theme.text.titleLarge));
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    auto *helper = new QLabel(texts::quoteAreaHelper(l10n));
    helper->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    helper->setWordWrap(true);
    helper->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(helper);
    layout->addWidget(helper);
    layout->addSpacing(ui::theme().spacing.md);

    // Choosing no area still yields an AreaChoice, an empty one. That keeps it apart from closing
    // the sheet without choosing, where pick returns no value at all.
    addTile(u"areaPickerNone"_s, texts::noArea(l10n), !current, AreaChoice {});
    // An absent current value equals no area name, so only the tile above is then selected. A
    // current name that is not in the list leaves every tile unselected.
    for (const QString &area : areas)
        addTile(u"areaPickerArea"_s, area, current == area, AreaChoice { area });
    layout->addWidget(new ui::Divider);

    auto *field = new ui::TextField(texts::newArea(l10n));
    field->setObjectName(u"areaPickerNewArea"_s);
    // Kept for submitNew, which reads the typed text; the text field still owns the line edit.
    _newArea = field->lineEdit();
    field->setHint(texts::areaName(l10n));
    auto *add = new ui::IconButton(u"check"_s);
    add->setObjectName(u"areaPickerAdd"_s);
    add->setToolTip(texts::addArea(l10n));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->addWidget(field, 1);
    row->addWidget(add);
    layout->addLayout(row);
    // The button and the Return key share one path, so both trim and check the name alike.
    connect(add, &ui::IconButton::clicked, this, &AreaPickerSheet::submitNew);
    connect(_newArea, &QLineEdit::returnPressed, this, &AreaPickerSheet::submitNew);
    // With no areas to pick, typing is the likely next step. The zero timer delays the focus until
    // the event loop runs, since the sheet is not yet shown during construction; naming _newArea
    // as context drops the call if the field is gone.
    if (areas.isEmpty())
        QTimer::singleShot(0, _newArea, qOverload<>(&QWidget::setFocus));
}

// Tiles are appended to the sheet's layout, so the order of the calls is the order on screen. The
// choice is copied into the click handler because it is needed long after this returns.
void AreaPickerSheet::addTile(
    const QString &name, const QString &label, bool selected, AreaChoice choice)
{
    auto *tile = new ui::ListTile(label);
    tile->setObjectName(name);
    tile->setLeadingIcon(selected ? u"radio_button_checked"_s : u"radio_button_unchecked"_s);
    tile->setSelected(selected);
    connect(tile, &ui::ListTile::clicked, this, [this, choice] { choose(choice); });
    contentLayout()->addWidget(tile);
}

// The choice has to be stored before accept, which ends the exec in pick; pick reads it straight
// afterwards.
void AreaPickerSheet::choose(AreaChoice choice)
{
    _choice = std::move(choice);
    accept();
}

// Spaces around the name are dropped, so " Roof " gives "Roof". A blank name does nothing and the
// sheet stays open. A name equal to a listed area gives the same result as its tile.
void AreaPickerSheet::submitNew()
{
    const QString name = _newArea->text().trimmed();
    if (!name.isEmpty())
        choose(AreaChoice { name });
}

// exec blocks in its own event loop until the sheet closes, which is why the sheet can live on the
// stack and its choice be read before it is destroyed.
std::optional<AreaChoice> AreaPickerSheet::pick(
    QWidget *context, const QStringList &areas, const std::optional<QString> &current)
{
    AreaPickerSheet sheet(areas, current, context);
    sheet.exec();
    return sheet.choice();
}
