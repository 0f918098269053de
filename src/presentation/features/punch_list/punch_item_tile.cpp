/*
 * Draws one punch item as an outlined card and turns a left click or a confirming key into the
 * activated signal. The constructor reads the item once to pick the leading picture or mark, the
 * text lines and the trailing icon, and nothing is refreshed afterwards. A changed item therefore
 * needs a new tile, which PunchListScreen::buildList makes for each item it gets.
 */
#include "presentation/features/punch_list/punch_item_tile.h"

#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/punch_list/punch_rules.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPicture = 48;
constexpr int kPunchTileIcon = 28;

// A picture wins over the marks: an open item with a photo shows no circle. A fixed item with a
// photo is recognised by its struck-through title and the check at the other end of the row.
QWidget *leading(const PunchItem &item)
{
    if (const std::optional<QString> picture = punchrules::tilePicture(item)) {
        auto *image = new TvNetworkImage({ .imageUrl = *picture,
            .width = kPicture,
            .height = kPicture,
            .errorView = IconView::themed(u"broken_image"_s, kPunchTileIcon,
                [] { return ui::theme().colors.onSurfaceVariant; }) });
        image->setObjectName(u"punchTilePicture"_s);
        image->setFixedSize(kPicture, kPicture);
        return image;
    }
    if (item.isOpen()) {
        return IconView::themed(u"radio_button_unchecked"_s, kPunchTileIcon,
            [] { return ui::theme().colors.onSurfaceVariant; });
    }
    auto *fixed = IconView::themed(
        u"check_circle"_s, kPunchTileIcon, [] { return TvColors::of(ui::theme())[u"success"]; });
    fixed->setObjectName(u"punchTileFixedMark"_s);
    return fixed;
}

} // namespace

// The argument is moved into _item, so the body must read _item; the parameter is already emptied.
PunchItemTile::PunchItemTile(const AppLocalizations &l10n, PunchItem item, QWidget *parent)
    : QWidget(parent)
    , _item(std::move(item))
{
    setObjectName(u"punchTile_"_s + _item.id);
    setCursor(Qt::PointingHandCursor);
    // Without a focus policy the tile could not be reached with Tab, and keyPressEvent would get
    // no keys.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_item.description);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    auto *title = new QLabel(_item.description);
    title->setObjectName(u"punchTileTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont font = theme.font(theme.text.bodyLarge);
    // The label copies the font, so the strike-out has to be set before setFont.
    font.setStrikeOut(!_item.isOpen());
    title->setFont(font);
    auto *lines = ui::column(nullptr, theme.spacing.xxs, { title });
    // An item with nothing to say below its title gets no second label, which would otherwise add
    // an empty line and its spacing.
    if (const QString subtitle = punchrules::subtitle(_item, l10n); !subtitle.isEmpty()) {
        auto *below = new QLabel(subtitle);
        below->setObjectName(u"punchTileSubtitle"_s);
        below->setTextFormat(Qt::PlainText);
        below->setWordWrap(true);
        below->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(below);
        lines->addWidget(below);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(leading(_item), 0, Qt::AlignVCenter);
    // The stretch gives the text all spare width and holds the trailing icon at the far edge.
    row->addLayout(lines, 1);
    row->addWidget(_item.isOpen() ? IconView::themed(u"chevron_right"_s, kPunchTileIcon,
                       [] { return ui::theme().colors.onSurfaceVariant; })
                                  : IconView::themed(u"check"_s, kPunchTileIcon,
                                      [] { return TvColors::of(ui::theme())[u"success"]; }),
        0, Qt::AlignVCenter);
    card->contentLayout()->addLayout(row);
}

// Activation waits for the release and checks its position, so dragging off the tile before
// letting go cancels the click.
void PunchItemTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    QWidget::mouseReleaseEvent(event);
}

// Return, Enter and Space end here as handled; other keys go to QWidget, which lets them travel on
// to the parent.
void PunchItemTile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}
