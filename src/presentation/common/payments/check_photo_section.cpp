/*
 * Shows the check's photo, or a button to attach one, and passes what the user asks for to the
 * owner. rebuild() fills the changing part of the card from _photo, which only setPhoto() writes.
 * Attach and replace run pick(), and the corner button reports that the photo is gone. Neither
 * path touches _photo: the card changes once the owner answers with setPhoto(). pick() is a
 * coroutine, so after each wait it checks that the section still exists before using its members.
 */
#include "presentation/common/payments/check_photo_section.h"

#include "core/services/image_picker_service.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/limited_image.h"
#include "ui/painting.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCheckPictureHeight = 200;
constexpr qreal kCheckPictureRadius = 8;
constexpr QSize kMostDecodedSize(4096, 4096);
constexpr int kPhotoQuality = 85;

// The photo cropped to fill its box, with rounded corners.
class CheckPhotoPicture : public QWidget {
public:
    explicit CheckPhotoPicture(QImage image)
        : _image(std::move(image))
    {
        setObjectName(u"checkPhotoPicture"_s);
        setFixedHeight(kCheckPictureHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The clip is set before the null test, so the placeholder gets the same rounded corners
        // as a picture.
        painter.setClipPath(ui::roundedPath(rect(), kCheckPictureRadius));
        // A file that could not be opened arrives as a null image; the plain area then keeps the
        // card's height and a place for the remove button.
        if (_image.isNull()) {
            painter.fillRect(rect(), ui::theme().colors.surfaceContainerHighest);
            return;
        }
        // The picture grows until it covers the box, and the centred overflow is cut by the clip.
        // A 1000x1000 photo in a 400x200 box scales to 400x400 and is drawn at y = (200 - 400) / 2
        // = -100, losing 100 pixels at the top and at the bottom.
        const QSize scaled = _image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(
            QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        painter.drawImage(target, _image);
    }

private:
    QImage _image;
};

QImage decodedPhoto(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ui::decodeLimitedImage(file.readAll(), kMostDecodedSize);
}

} // namespace

CheckPhotoSection::CheckPhotoSection(
    std::shared_ptr<ImagePickingFacility> picker, OnChanged onChanged, QWidget *parent)
    : QWidget(parent)
    , _picker(std::move(picker))
    , _onChanged(std::move(onChanged))
    , _content(nullptr)
    , _column(nullptr)
{
    setObjectName(u"checkPhotoSection"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    QVBoxLayout *inside = card->contentLayout();
    inside->setSpacing(theme.spacing.sm);
    QLabel *title = styledLabel(texts::checkPhoto(l10n), theme.text.titleSmall);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    inside->addWidget(title);
    QLabel *description = styledLabel(texts::checkPhotoDescription(l10n), theme.text.bodySmall);
    description->setWordWrap(true);
    keepMutedText(description);
    inside->addWidget(description);
    // Only this inner widget's contents are replaced by rebuild(); the title and description above
    // it stay.
    _content = new QWidget;
    _column = ui::column(_content, theme.spacing.sm, {});
    inside->addWidget(_content);
    ui::column(this, 0, { card });
    rebuild();
}

void CheckPhotoSection::setPhoto(const std::optional<CheckPhoto> &photo)
{
    // Path and name both have to match. An owner that repeats the current photo then costs no
    // second read and decode of the file.
    if (photo == _photo)
        return;
    _photo = photo;
    rebuild();
}

void CheckPhotoSection::rebuild()
{
    // takeAt() gives null once the layout is empty, which ends the loop. A taken item belongs to
    // the caller, and its widget would otherwise stay behind as a child of _content, so both are
    // deleted.
    while (QLayoutItem *item = _column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    if (!_photo) {
        auto *attach = new ui::Button(texts::attachCheckPhoto(l10n), ui::Button::Variant::Outlined);
        attach->setObjectName(u"checkPhotoAttach"_s);
        attach->setIconName(u"photo_camera"_s);
        connect(attach, &ui::Button::clicked, this, &CheckPhotoSection::pick);
        _column->addWidget(attach, 0, Qt::AlignLeft);
        return;
    }
    auto *picture = new CheckPhotoPicture(decodedPhoto(_photo->path));
    // The button is a child of the picture and laid out on top of it, so it goes when the picture
    // is deleted.
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Tonal, picture);
    close->setObjectName(u"checkPhotoRemove"_s);
    close->setToolTip(texts::remove(l10n));
    QHBoxLayout *corner
        = ui::row(picture, 0, {}, { 0, ui::theme().spacing.sm, ui::theme().spacing.sm, 0 });
    corner->addStretch();
    corner->addWidget(close, 0, Qt::AlignTop);
    connect(close, &ui::IconButton::clicked, this, [this] {
        if (_onChanged)
            _onChanged(std::nullopt);
    });
    _column->addWidget(picture);
    auto *replace = new ui::Button(texts::replacePhoto(l10n), ui::Button::Variant::Text);
    replace->setObjectName(u"checkPhotoReplace"_s);
    replace->setIconName(u"refresh"_s);
    connect(replace, &ui::Button::clicked, this, &CheckPhotoSection::pick);
    _column->addWidget(replace, 0, Qt::AlignLeft);
}

void CheckPhotoSection::pick()
{
    QPointer<CheckPhotoSection> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        // Without a camera there is nothing to choose between, so no menu opens and this value
        // stands.
        ImageSource source = ImageSource::gallery;
        if (_picker->hasCamera()) {
            const AppLocalizations l10n = pageTexts(this);
            ui::PopupMenu menu(this);
            menu.setObjectName(u"checkPhotoSource"_s);
            menu.addItem(u"photo_camera"_s, texts::takePhoto(l10n), u"camera"_s);
            menu.addItem(u"photo_library"_s, texts::chooseFromGallery(l10n), u"gallery"_s);
            // The choice comes back as the string given to addItem(), or as nothing when the menu
            // is dismissed. The section may have gone while the menu was open, hence the test of
            // self first.
            const std::optional<QVariant> chosen = menu.choose(mapToGlobal(rect().center()));
            if (!self || !chosen)
                co_return;
            source = chosen->toString() == u"camera"_s ? ImageSource::camera : ImageSource::gallery;
        }
        std::optional<QString> path;
        try {
            path = co_await _picker->pickSingle(source, PickLimits { .quality = kPhotoQuality });
        } catch (const ImagePickingError &) {
            // A chooser that could not open is a cancel here: the card stays as it was.
            co_return;
        }
        // self is tested first because _onChanged is a member of the section. The name is the last
        // part of the path, "Scan.PNG" for "/tmp/Scan.PNG", and the stored file's extension is
        // later derived from it.
        if (self && path && _onChanged)
            _onChanged(CheckPhoto { *path, QFileInfo(*path).fileName() });
    });
}
