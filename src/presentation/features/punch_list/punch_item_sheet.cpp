/*
 * Lays out the sheet for one punch item: its description, whichever photos it has, then the
 * actions that fit its state. Everything is built once in the constructor, and no copy of the item
 * is kept. addEntry ties each button to a choice string, which leaves through the chosen signal.
 * The sheet changes no data itself; PunchListScreen::act listens and carries the choice out.
 */
#include "presentation/features/punch_list/punch_item_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/punch_list.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSheetPhotoHeight = 150;

// The column is returned without a parent; the layout the caller adds it to takes it over.
QWidget *photoColumn(const QString &label, const QString &url, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *column = new QWidget;
    column->setObjectName(name);
    auto *caption = new QLabel(label);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(theme.font(theme.text.labelLarge));
    auto *photo = new TvNetworkImage({ .imageUrl = url,
        .height = kSheetPhotoHeight,
        .errorView = IconView::themed(
            u"broken_image"_s, 32, [] { return ui::theme().colors.onSurfaceVariant; }) });
    ui::column(column, theme.spacing.xs, { caption, photo });
    return column;
}

} // namespace

PunchItemSheet::PunchItemSheet(const AppLocalizations &l10n, const PunchItem &item, QWidget *parent)
    : ui::BottomSheet(parent)
{
    setObjectName(u"punchItemSheet"_s);
    const ui::Theme &theme = ui::theme();
    auto *head = new QWidget;
    auto *column = ui::column(head, theme.spacing.md, {},
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.sm));
    auto *title = new QLabel(item.description);
    title->setObjectName(u"punchItemSheetTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleMedium));
    column->addWidget(title);
    // An address that is present but empty counts as no photo. With an empty photoUrl and a filled
    // fixPhotoUrl, only the after column is built and takes the whole row. These flags also guard
    // the dereferences below.
    const bool before = item.photoUrl && !item.photoUrl->isEmpty();
    const bool after = item.fixPhotoUrl && !item.fixPhotoUrl->isEmpty();
    if (before || after) {
        auto *photos = ui::row(nullptr, theme.spacing.sm);
        if (before)
            photos->addWidget(
                photoColumn(texts::punchBefore(l10n), *item.photoUrl, u"punchItemBefore"_s), 1);
        if (after)
            photos->addWidget(
                photoColumn(texts::punchAfter(l10n), *item.fixPhotoUrl, u"punchItemAfter"_s), 1);
        column->addLayout(photos);
    }
    contentLayout()->addWidget(head);
    // The three choice strings are compared literally in PunchListScreen::act, so a change here
    // must be made there too.
    if (item.isOpen())
        addEntry(u"check_circle"_s, texts::punchMarkFixed(l10n), u"fix"_s);
    else
        addEntry(u"undo"_s, texts::punchReopen(l10n), u"reopen"_s);
    addEntry(u"delete"_s, texts::punchDelete(l10n), u"delete"_s);
}

void PunchItemSheet::addEntry(const QString &icon, const QString &label, const QString &choice)
{
    auto *button = new ui::Button(label, ui::Button::Variant::Text);
    button->setIconName(icon);
    button->setObjectName(u"punchItemSheet_"_s + choice);
    // The choice is captured by value because the parameter is gone by the time of a click. It is
    // emitted before accept, so listeners run while the sheet is still open.
    connect(button, &QAbstractButton::clicked, this, [this, choice] {
        emit chosen(choice);
        accept();
    });
    contentLayout()->addWidget(button, 0, Qt::AlignLeft);
}
