/*
 * Builds the activity's photo sections once, in the constructor, from the arguments it is given: a
 * header with an optional add button, over either a strip of square tiles or a box saying there
 * are none. A click on a tile opens the gallery on that section's photos, while a click on its
 * badge asks for confirmation and then calls the delete function. The card never changes its own
 * list, so an addition or a deletion shows only once a new card is built from fresh groups.
 */
#include "presentation/features/calendar/activity_detail/activity_photos_card.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_card_parts.h"
#include "presentation/features/calendar/activity_detail/activity_photo_gallery.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Also the height of the box shown for an empty section and the base of the strip's height, so a
// change here resizes all three.
constexpr int kPhotoTileSide = 100;
constexpr int kPhotoTileGap = 8;
constexpr int kPhotoBadgeSide = 22;

// Takes the first group of that type. A type without a group gives an empty list, so callers need
// not tell a missing group from an empty one.
QList<ActivityPhoto> photosOf(const ActivityPhotoGroups &groups, const QString &type)
{
    for (const auto &[group, photos] : groups) {
        if (group == type)
            return photos;
    }
    return {};
}

// One photo, cropped to its square: grey with a spinner while it loads, a broken picture when
// it cannot be.
class PhotoTile : public QAbstractButton {
public:
    PhotoTile(const ActivityPhoto &photo, QWidget *parent = nullptr)
        : QAbstractButton(parent)
        , _picture(new ui::NetworkPicture(&networkImageCache(), this))
    {
        setFixedSize(kPhotoTileSide, kPhotoTileSide);
        setCursor(Qt::PointingHandCursor);
        // Connected before the address is set, so a change reported straight away still repaints
        // the tile.
        connect(_picture, &ui::NetworkPicture::changed, this, qOverload<>(&QWidget::update));
        // The thumbnail is preferred because the tile is small; the full picture stands in when
        // there is none.
        _picture->setUrl(photo.thumbnailUrl.value_or(photo.url.value_or(QString())));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), 8, 8);
        // Everything drawn after this, photo or placeholder, is cut to the rounded corners.
        painter.setClipPath(rounded);
        if (_picture->state() == ui::NetworkPicture::State::Loaded) {
            // Scaled until the shorter side fills the tile, then centred so the excess falls
            // outside. A 400 x 200 photo becomes 200 x 100 and is drawn at x = (100 - 200) / 2 =
            // -50, losing 50 px on the left and on the right.
            const QImage scaled = _picture->image().scaled(
                size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            painter.drawImage(
                (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
            return;
        }
        painter.fillRect(rect(), argb(fixedcolors::kGrey200));
        // A picture in state None is drawn like a failed one, so a tile with nothing to load does
        // not look as if it were still waiting.
        const bool failed = _picture->state() == ui::NetworkPicture::State::Failed
            || _picture->state() == ui::NetworkPicture::State::None;
        const int side = 24;
        const QPixmap mark = ui::icon(
            failed ? u"broken_image"_s : u"hourglass_empty"_s, argb(fixedcolors::kGrey600), side)
                                 .pixmap(side);
        painter.drawPixmap((width() - side) / 2, (height() - side) / 2, mark);
    }

private:
    ui::NetworkPicture *_picture;
};

// The small dark disc with a white cross in a tile's corner.
class DeleteBadge : public QAbstractButton {
public:
    explicit DeleteBadge(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(kPhotoBadgeSide, kPhotoBadgeSide);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor disc = argb(fixedcolors::kBlack);
        // Partly see-through, so the photo still shows under the disc while the cross stays
        // readable on a bright picture.
        disc.setAlphaF(0.6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(rect());
        const int side = 14;
        painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
            ui::icon(u"close"_s, argb(fixedcolors::kWhite), side).pixmap(side));
    }
};

} // namespace

// The sections read the stored arguments, so these are set before any section is built. The work
// under way comes last and only with photos, which means an empty card still offers adding to the
// other two.
ActivityPhotosCard::ActivityPhotosCard(ActivityPhotosArgs args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    setObjectName(u"activityPhotos"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(section(u"before"_s, texts::before(l10n), fixedcolors::kAmber500));
    layout->addWidget(section(u"after"_s, texts::after(l10n), fixedcolors::kForest));
    if (!photosOf(_args.groups, u"during"_s).isEmpty())
        layout->addWidget(section(u"during"_s, texts::during(l10n), fixedcolors::kBlue500));
}

// Returns a holder without a parent; the layout it is added to takes it over. The type names the
// section's objects and is what the add callback receives, while the label is only shown.
QWidget *ActivityPhotosCard::section(const QString &type, const QString &label, QRgb colour)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const QList<ActivityPhoto> photos = photosOf(_args.groups, type);
    auto *holder = new QWidget;
    holder->setObjectName(u"photos_"_s + type);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.xs);
    const QColor tone = QColor::fromRgba(colour);
    header->addWidget(
        IconView::themed(u"photo_camera"_s, 18, [tone] { return readableAccent(tone); }));
    auto *title = new QLabel(label);
    title->setObjectName(u"photosLabel"_s);
    QFont semiBold = ui::theme().font(ui::theme().text.titleSmall);
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    keepAccentText(title, tone);
    header->addWidget(title, 1);
    // Both are needed: an editable card without a callback gets no button, since an empty function
    // must not be called.
    if (_args.editable && _args.onAdd) {
        auto *add = new ui::Button(texts::add(l10n), ui::Button::Variant::Text);
        add->setObjectName(u"photosAdd_"_s + type);
        add->setIconName(u"add_a_photo"_s);
        // Copied into the connection, so the click handler does not depend on the card's
        // arguments.
        const auto onAdd = _args.onAdd;
        connect(add, &ui::Button::clicked, add, [onAdd, type] { onAdd(type); });
        header->addWidget(add);
    }
    column->addLayout(header);
    // Returns early with a box as high as a tile, so an empty section keeps its place in the card
    // and no scroll area is built.
    if (photos.isEmpty()) {
        auto *empty = new TintedBox([] { return ui::theme().colors.surfaceContainerHigh; }, 8);
        empty->setObjectName(u"photosEmpty"_s);
        empty->setFixedHeight(kPhotoTileSide);
        auto *inside = new QVBoxLayout(empty);
        inside->addStretch(1);
        inside->addWidget(
            IconView::themed(u"image"_s, 28, [] { return ui::theme().colors.onSurfaceVariant; }), 0,
            Qt::AlignHCenter);
        QLabel *none = activityMutedLine(texts::noPhotos(l10n));
        none->setAlignment(Qt::AlignHCenter);
        inside->addWidget(none);
        inside->addStretch(1);
        column->addWidget(empty);
        return holder;
    }
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPhotoTileGap);
    for (int index = 0; index < photos.size(); ++index)
        row->addWidget(tile(photos, index));
    // Takes up the spare width, so a few tiles stay together at the left.
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"photosStrip"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Higher than the tiles by one spacing step, which leaves room below them for the horizontal
    // scroll bar.
    scroll->setFixedHeight(kPhotoTileSide + ui::theme().spacing.md);
    scroll->setWidget(strip);
    // The card shows between the tiles, not the theme's window colour.
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns this filling on for the widget it is given.
    strip->setAutoFillBackground(false);
    column->addWidget(scroll);
    return holder;
}

QWidget *ActivityPhotosCard::tile(const QList<ActivityPhoto> &photos, int index)
{
    auto *shown = new PhotoTile(photos.at(index));
    shown->setObjectName(u"photoTile_"_s + photos.at(index).id);
    const bool editable = _args.editable;
    const auto onDelete = _args.onDelete;
    // The list and the index are captured together by value, so the index keeps pointing at the
    // photo that was clicked. A card that is not editable passes an empty Delete, and the gallery
    // then has nothing to delete with.
    connect(shown, &QAbstractButton::clicked, this, [this, photos, index, editable, onDelete] {
        ActivityPhotoGallery::open(
            this, photos, index, editable ? onDelete : ActivityPhotoGallery::Delete());
    });
    if (editable && onDelete) {
        // A child of the tile and a button of its own: it takes the press itself, so deleting does
        // not also open the gallery.
        auto *badge = new DeleteBadge(shown);
        badge->setObjectName(u"photoDelete"_s);
        // Set by hand in the top right corner, as the tile has no layout. With a spacing of 4 the
        // badge lands at x = 100 - 22 - 4 = 74, y = 4.
        badge->move(
            kPhotoTileSide - kPhotoBadgeSide - ui::theme().spacing.xs, ui::theme().spacing.xs);
        const QString id = photos.at(index).id;
        connect(badge, &QAbstractButton::clicked, this, [this, id] { confirmDelete(id); });
    }
    return shown;
}

void ActivityPhotosCard::confirmDelete(const QString &photoId)
{
    // Copied before the question is asked, so the answer can be acted on without reading the
    // card's arguments again.
    const auto onDelete = _args.onDelete;
    runForOwner(this, [self = QPointer(this), photoId, onDelete]() -> QCoro::Task<> {
        const AppLocalizations l10n = AppLocalizations::of(self);
        const std::optional<bool> confirmed
            = co_await ConfirmationDialog::ask(self, texts::deletePhoto(l10n),
                texts::deletePhotoConfirmation(l10n), ConfirmationDialog::deleteOptions(self));
        // A dialog closed without an answer gives no value and counts as a no. The card may also
        // have been replaced while the question was open, and then nothing is deleted.
        if (confirmed != true || !self)
            co_return;
        // The card does not wait: the refreshed photos rebuild it.
        runForOwner(self, [onDelete, photoId]() -> QCoro::Task<> { co_await onDelete(photoId); });
    });
}
