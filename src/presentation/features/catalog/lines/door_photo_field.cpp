/*
 * Keeps the door photo chosen in a form in memory and shows it with the buttons to replace or
 * remove it. A dropped file and a picked one meet in `takePicked`, which fits the photo to the
 * size limit, stores it, redraws the content and emits `changed`. Two optionals make up the state,
 * the new photo and the address of the stored one, and the new photo wins in the preview. The
 * owner of the form reads both when it saves; the field itself uploads nothing.
 */
#include "presentation/features/catalog/lines/door_photo_field.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/images/app_image.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/limited_image.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewSide = 72;
constexpr qreal kDoorPreviewRadius = 4;
// A photo is sent at most this long; a bigger one than the limit below is sent as it is.
constexpr int kLongestSide = 2048;
constexpr int kJpegQuality = 85;
// Limits the decoding in both `fitted` and `preview`, so the two agree on which photos can be
// read.
constexpr QSize kMostPreviewSize { 8192, 8192 };

QLabel *photoCaption(const QString &text, bool muted)
{
    auto *label = new QLabel(text);
    // Plain text keeps a caption with characters such as "<" from being taken for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(theme.text.bodySmall));
    if (muted) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, theme.colors.onSurfaceVariant);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

// `_content` has to be declared before `_column` in the class, because members are initialized in
// that order and the layout is installed on the widget. The drop zone wraps `_content` once and
// stays, while `rebuild` replaces only what is inside it.
DoorPhotoField::DoorPhotoField(std::shared_ptr<ImagePickingFacility> picker,
    std::optional<QString> currentUrl, QWidget *parent)
    : QWidget(parent)
    , _picker(std::move(picker))
    , _currentUrl(std::move(currentUrl))
    , _content(new QWidget)
    , _column(new QVBoxLayout(_content))
{
    setObjectName(u"line-door-photo"_s);
    _column->setContentsMargins({});
    _column->setSpacing(ui::theme().spacing.xs);
    const AppLocalizations l10n = pageTexts(parent);
    // Only the first of several dropped files is taken, and an empty drop changes nothing.
    auto *zone = new FileDropZone({ .child = _content,
        .onFilesDropped =
            [this](QList<DroppedFile> files) {
                if (!files.isEmpty())
                    takePicked({ files.first().bytes, files.first().name });
            },
        .overlayLabel = texts::catSwatchUpload(l10n),
        .allowedExtensions = QSet<QString> { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s } });
    zone->setObjectName(u"line-door-photo-drop"_s);
    ui::column(this, 0, { zone });
    rebuild();
}

// A photo that cannot be decoded, or whose longer side is at most 2048, comes back with its own
// bytes and name. One of 4000 by 3000 becomes 2048 by 1536 and is encoded anew as JPEG, so its
// name has to change too.
PickedImage DoorPhotoField::fitted(PickedImage image)
{
    const QImage decoded = ui::decodeLimitedImage(image.bytes, kMostPreviewSize);
    if (decoded.isNull() || std::max(decoded.width(), decoded.height()) <= kLongestSide)
        return image;
    const QImage scaled
        = decoded.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "JPEG", kJpegQuality);
    // Only the last extension is replaced: "oak.front.png" becomes "oak.front.jpg" and "photo"
    // becomes "photo.jpg". A dot at position 0 does not count as the start of an extension, so
    // ".png" becomes ".png.jpg" and the base is never empty.
    const qsizetype dot = image.name.lastIndexOf(u'.');
    return { jpeg, (dot > 0 ? image.name.left(dot) : image.name) + u".jpg"_s };
}

// `_currentUrl` is left as it is: a new photo covers the stored one without marking it as removed.
void DoorPhotoField::takePicked(PickedImage image)
{
    _picked = fitted(std::move(image));
    rebuild();
    emit changed();
}

// Clears both sources, so removing a newly picked photo does not bring the stored one back.
void DoorPhotoField::remove()
{
    _picked.reset();
    _currentUrl.reset();
    rebuild();
    emit changed();
}

void DoorPhotoField::pick()
{
    QPointer<DoorPhotoField> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        ImagePickerService service(_picker);
        const std::optional<PickedImage> image = co_await service.pickImageAsBytes();
        // The field may have been destroyed while the picker was open, so `self` is tested before
        // any member is touched. Without an image the present photo stays.
        if (self && image)
            takePicked(*image);
    });
}

// Call only when `hasPhoto()` holds: with no picked photo, `_currentUrl` is read unchecked.
QWidget *DoorPhotoField::preview() const
{
    if (_picked) {
        const QImage decoded = ui::decodeLimitedImage(_picked->bytes, kMostPreviewSize);
        auto *image = new QLabel;
        image->setObjectName(u"line-door-photo-preview"_s);
        image->setFixedSize(kPreviewSide, kPreviewSide);
        // The photo is scaled to cover the square, not to fit inside it: 2048 by 1536 becomes 96
        // by 72, and the label shows 72 of the 96 columns. A photo that cannot be decoded leaves
        // the square blank at the same size.
        if (!decoded.isNull())
            image->setPixmap(QPixmap::fromImage(decoded.scaled(
                image->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
        return image;
    }
    auto *image = new AppImage({ .imageUrl = *_currentUrl,
        .width = kPreviewSide,
        .height = kPreviewSide,
        .borderRadius = kDoorPreviewRadius });
    image->setObjectName(u"line-door-photo-preview"_s);
    return image;
}

void DoorPhotoField::rebuild()
{
    // `takeAt` hands over the layout item but not its widget, so each needs its own delete. Taking
    // index 0 repeatedly empties the column, as the remaining items move up.
    while (QLayoutItem *item = _column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    _column->addWidget(photoCaption(texts::catSwatchImage(l10n), false));
    auto *row = new QWidget;
    auto *flow = new ui::FlowLayout(row, ui::theme().spacing.sm);
    // With a photo the row holds the preview, a replace button and a remove button; without one it
    // holds the upload button alone, and the drop hint follows below.
    if (hasPhoto())
        flow->addWidget(preview());
    auto *choose
        = new ui::Button(hasPhoto() ? texts::replacePhoto(l10n) : texts::catSwatchUpload(l10n),
            ui::Button::Variant::Outlined);
    choose->setIconName(hasPhoto() ? u"refresh"_s : u"upload"_s);
    choose->setObjectName(u"line-door-photo-pick"_s);
    connect(choose, &ui::Button::clicked, this, &DoorPhotoField::pick);
    flow->addWidget(choose);
    if (hasPhoto()) {
        auto *drop = new ui::Button(texts::remove(l10n), ui::Button::Variant::Text);
        drop->setIconName(u"delete"_s);
        drop->setObjectName(u"line-door-photo-remove"_s);
        connect(drop, &ui::Button::clicked, this, &DoorPhotoField::remove);
        flow->addWidget(drop);
    }
    _column->addWidget(row);
    if (!hasPhoto())
        _column->addWidget(photoCaption(texts::catSwatchDropHint(l10n), true));
}
