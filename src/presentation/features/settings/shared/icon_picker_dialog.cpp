/*
 * Lets the user search a grid of icons and pick one. Typing rebuilds the grid through
 * `showMatches`, while a click goes to `choose`, which only moves the mark. `_selected` follows
 * the clicks, but `_answer` is written just before the dialog is accepted, by the remove or
 * confirm button, so a cancel leaves it empty.
 */
#include "presentation/features/settings/shared/icon_picker_dialog.h"

#include "core/constants/icon_catalog.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/colors/tinted_icon_tile.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerColumns = 6;
constexpr int kPickerWidth = 340;
constexpr int kPickerHeight = 400;

} // namespace

// Members are initialized in the order the class declares them, so `_grid` has to stay declared
// before `_scroll` and `_cells`, which are built on it.
IconPickerDialog::IconPickerDialog(const std::optional<QString> &current, QWidget *parent)
    : ui::Dialog(texts::selectIcon(pageTexts(parent)), parent)
    , _selected(current)
    , _search(new ui::TextField)
    , _grid(new QWidget)
    , _scroll(ui::surfaceScroll(_grid))
    , _cells(new QGridLayout(_grid))
    , _noResults(new QLabel)
    , _remove(new ui::IconButton(u"delete"_s))
{
    setObjectName(u"iconPickerDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _remove->setObjectName(u"iconPickerRemove"_s);
    _remove->setContentColor(ui::theme().colors.error);
    _remove->setToolTip(texts::remove(l10n));
    _remove->setVisible(_selected.has_value());
    connect(_remove, &QAbstractButton::clicked, this, [this] {
        // An optional that holds an empty text, unlike an empty optional, tells the caller to
        // remove the icon.
        _answer = QString();
        accept();
    });
    setTitleTrailing(_remove);

    _search->setObjectName(u"iconPickerSearch"_s);
    _search->setHint(texts::searchIcons(l10n));
    _search->setPrefixIcon(u"search"_s);
    connect(_search, &ui::TextField::textChanged, this, &IconPickerDialog::showMatches);
    _cells->setContentsMargins(0, 0, 0, 0);
    _cells->setSpacing(ui::theme().spacing.xs);
    _cells->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _noResults->setObjectName(u"iconPickerNoResults"_s);
    _noResults->setText(texts::noResultsFound(l10n));
    _noResults->setAlignment(Qt::AlignCenter);
    auto *body = new QWidget;
    body->setFixedSize(kPickerWidth, kPickerHeight);
    auto *column = ui::column(body, ui::theme().spacing.lg, { _search, _scroll, _noResults });
    column->setStretchFactor(_scroll, 1);
    contentLayout()->addWidget(body, 0, Qt::AlignHCenter);

    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    auto *confirm = addAction(texts::confirm(l10n), ActionRole::Primary);
    confirm->setObjectName(u"iconPickerConfirm"_s);
    connect(confirm, &QAbstractButton::clicked, this, [this] {
        // May still be none when nothing was picked, so an accepted dialog does not by itself mean
        // a choice.
        _answer = _selected;
        accept();
    });
    // The search signal fires only on a change of text, so the first filling is done by hand.
    showMatches(QString());
    _search->lineEdit()->setFocus();
}

QStringList IconPickerDialog::matching(const QString &search)
{
    if (search.isEmpty())
        return iconCatalog();
    const QString wanted = search.toLower();
    QStringList found;
    for (const QString &name : iconCatalog()) {
        // Works on a copy, since `replace` edits in place and the result must keep the catalogue's
        // spelling. "Arrow B" finds "arrow_back", because "arrow back" contains "arrow b".
        if (QString(name).replace(u'_', u' ').contains(wanted))
            found.append(name);
    }
    return found;
}

QRect IconPickerDialog::surfaceGeometry(const QSize &overlay) const
{
    const QRect standard = ui::Dialog::surfaceGeometry(overlay);
    // Takes the wanted width unless the overlay is too narrow. Were the spacings 16 and 24, an
    // overlay of 400 would give min(368, 388) = 368, placed at x = 16.
    const int width = std::min(
        overlay.width() - 2 * ui::theme().spacing.lg, kPickerWidth + 2 * ui::theme().spacing.xl);
    return { (overlay.width() - width) / 2, standard.y(), width, standard.height() };
}

void IconPickerDialog::showMatches(const QString &search)
{
    // `takeAt` only detaches an item, so the cell and its layout item are both deleted here. Cells
    // left behind would still be found by `choose`.
    while (QLayoutItem *item = _cells->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList names = matching(search);
    for (int index = 0; index < names.size(); ++index) {
        auto *cell = new TintedIconTile(getIconFromName(names[index]), _grid);
        cell->setObjectName(u"iconPickerCell_"_s + names[index]);
        cell->setToolTip(QString(names[index]).replace(u'_', u' '));
        cell->setTint(ui::theme().colors.primary);
        // The mark comes from `_selected`, so a choice survives a search that hides it.
        cell->setChecked(names[index] == _selected);
        connect(
            cell, &QAbstractButton::clicked, this, [this, name = names[index]] { choose(name); });
        // Fills row by row: with six columns, index 8 lands in row 1, column 2.
        _cells->addWidget(cell, index / kPickerColumns, index % kPickerColumns);
    }
    _scroll->setVisible(!names.isEmpty());
    _noResults->setVisible(names.isEmpty());
}

void IconPickerDialog::choose(const QString &name)
{
    _selected = name;
    _remove->setVisible(true);
    // Re-marks the existing cells rather than calling `showMatches`, which would delete the very
    // cell whose click is being handled.
    for (auto *cell : _grid->findChildren<TintedIconTile *>())
        cell->setChecked(cell->objectName() == u"iconPickerCell_"_s + name);
}
