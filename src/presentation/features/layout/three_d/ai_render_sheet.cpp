/*
 * Turns a view of the kitchen into a rendered photo and lets the user share it with the client.
 * The sheet first shows its own snapshot of the scene; creating sends that snapshot with the typed
 * wishes and then shows the picture at the returned address. A phase, an optional result, an
 * optional error and two sharing flags hold the whole state, and each change to them is followed
 * by one refresh that sets every widget from them. Requests run as coroutines that check whether
 * the sheet still exists before touching it again.
 */
#include "presentation/features/layout/three_d/ai_render_sheet.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/files/project_file.h"
#include "features/layout/drawing/kitchen_3d_painter.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/paint_to_png.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSizeF kSnapshotSize(800, 500);
constexpr double kSnapshotRatio = 2;
// The same ratio as the 800 by 500 snapshot, so the snapshot fills the frame without bars.
constexpr double kPictureAspect = 1.6;
constexpr int kSheetWidth = 720;
constexpr int kWishWidth = 220;
constexpr int kWishLength = 80;
constexpr int kBrokenIconSize = 48;

// The snapshot, or the rendered photo once there is one; a broken-image icon when the photo
// cannot be loaded.
class AiRenderPicture final : public QWidget {
public:
    // The widget keeps a function and not an image: it asks for the picture at each paint, so it
    // shows a new one as soon as it is repainted.
    AiRenderPicture(std::function<QImage()> picture, QWidget *parent)
        : QWidget(parent)
        , _picture(std::move(picture))
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // Asks for a repaint even when the flag does not change. AiRenderSheet::refresh() depends on
    // that to bring a newly loaded photo on screen.
    void setBroken(bool broken)
    {
        _broken = broken;
        update();
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override
    {
        // A width of 720 asks for a height of 450.
        return qRound(width / kPictureAspect);
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        return { kSheetWidth, heightForWidth(kSheetWidth) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Starts from the full width and shrinks if the layout gave less height. In a widget of
        // 720 by 400 the 720 by 450 frame becomes 640 by 400, with 40 px free on each side.
        QSizeF area = QSizeF(width(), width() / kPictureAspect);
        area.scale(size(), Qt::KeepAspectRatio);
        const QRectF frame(QPointF((width() - area.width()) / 2, 0), area);
        // Clips everything painted below, the picture included, to the rounded corners.
        QPainterPath clip;
        clip.addRoundedRect(frame, 8, 8);
        painter.setClipPath(clip);
        painter.fillRect(frame, ui::theme().colors.surfaceContainerHighest);
        if (_broken) {
            const QRectF icon(frame.center() - QPointF(kBrokenIconSize, kBrokenIconSize) / 2,
                QSizeF(kBrokenIconSize, kBrokenIconSize));
            ui::paintIcon(painter, icon, u"broken_image"_s, ui::theme().colors.onSurfaceVariant);
            return;
        }
        const QImage image = _picture();
        // Without an image the plain background stays as a placeholder.
        if (image.isNull())
            return;
        // The whole image is kept in view, not cropped: a square photo in a 720 by 450 frame is
        // drawn 450 by 450 in the middle. The device-independent size takes the snapshot's pixel
        // ratio into account.
        QSizeF fitted = image.deviceIndependentSize();
        fitted.scale(frame.size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(frame.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), image);
    }

private:
    std::function<QImage()> _picture;
    bool _broken = false;
};

QLabel *smallText(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Shown literally, so angle brackets in a text are not read as rich text.
    label->setTextFormat(Qt::PlainText);
    const ui::Theme &theme = ui::theme();
    label->setFont(theme.font(theme.text.bodySmall));
    return label;
}

} // namespace

// A style other than lifestyle has no text, and the request then carries no style at all.
std::optional<QString> aiRenderStyleText(AiRenderStyle style)
{
    if (style == AiRenderStyle::lifestyle)
        return u"lifestyle"_s;
    return std::nullopt;
}

// A field left blank or holding only spaces counts as no wish, so no empty text is sent.
std::optional<QString> aiRenderWish(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Only makes the button; connecting its click is left to the caller.
ui::Button *aiRenderButton(AiRenderStyle style, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(parent);
    const bool lifestyle = style == AiRenderStyle::lifestyle;
    auto *button = new ui::Button(
        lifestyle ? texts::aiRenderLifestyleAction(l10n) : texts::aiRenderAction(l10n),
        ui::Button::Variant::Outlined, parent);
    button->setObjectName(lifestyle ? u"aiRenderLifestyleButton"_s : u"aiRenderPhotoButton"_s);
    button->setIconName(lifestyle ? u"weekend"_s : u"auto_awesome"_s);
    return button;
}

AiRenderSheet::AiRenderSheet(state::Scope &scope, AiRenderRequest request, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _request(std::move(request))
    , _photo(new ui::NetworkPicture(&networkImageCache(), this))
    , _progress(new ui::LinearProgress(this))
    , _working(smallText(u"aiRenderWorking"_s, this))
    , _doneText(smallText(u"aiRenderDone"_s, this))
    , _errorText(new QLabel(this))
{
    setObjectName(u"aiRenderSheet"_s);
    setMaximumWidth(kSheetWidth);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool lifestyle = _request.style == AiRenderStyle::lifestyle;

    auto *title = new QLabel(
        lifestyle ? texts::aiRenderLifestyleTitle(l10n) : texts::aiRenderTitle(l10n), this);
    title->setFont(theme.font(theme.text.titleLarge));
    auto *intro = smallText(u"aiRenderIntro"_s, this);
    intro->setText(lifestyle ? texts::aiRenderLifestyleIntro(l10n) : texts::aiRenderIntro(l10n));

    auto *picture = new AiRenderPicture(
        [this]() -> QImage {
            // The photo appears only once it has loaded in the done phase. Until then, and again
            // during a retry, the snapshot is shown, so the frame is not empty while the user
            // waits.
            if (_phase == Phase::done && _photo->state() == ui::NetworkPicture::State::Loaded)
                return _photo->image();
            QImage image = QImage::fromData(snapshot(), "PNG");
            // Image data does not carry the pixel ratio, so the one the snapshot was painted with
            // is set again; without it the image would count as twice its logical size.
            image.setDevicePixelRatio(kSnapshotRatio);
            return image;
        },
        this);
    picture->setObjectName(u"ai-render-photo"_s);
    _picture = picture;
    // The photo loads after create() has finished, so its arrival or failure needs a refresh of
    // its own.
    connect(_photo, &ui::NetworkPicture::changed, this, &AiRenderSheet::refresh);

    _working->setText(texts::aiRenderWorking(l10n));
    _errorText->setObjectName(u"aiRenderError"_s);
    _errorText->setWordWrap(true);
    _errorText->setFont(theme.font(theme.text.bodyMedium));
    keepTextColor(_errorText, [] { return ui::theme().colors.error; });

    auto *wishes = new QWidget(this);
    auto *wishFlow = new ui::FlowLayout(wishes, theme.spacing.sm);
    wishFlow->setContentsMargins(0, 0, 0, 0);
    _countertop = wishField(texts::aiRenderCountertop(l10n), texts::aiRenderCountertopHint(l10n),
        u"aiRenderCountertop"_s);
    _floor
        = wishField(texts::aiRenderFloor(l10n), texts::aiRenderFloorHint(l10n), u"aiRenderFloor"_s);
    _walls
        = wishField(texts::aiRenderWalls(l10n), texts::aiRenderWallsHint(l10n), u"aiRenderWalls"_s);
    // wishField() parents each field to the sheet; here they move into the container whose flow
    // layout wraps them when the sheet is narrow.
    for (ui::TextField *field : { _countertop, _floor, _walls }) {
        field->setParent(wishes);
        wishFlow->addWidget(field);
    }

    auto *buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch(1);
    auto *close = new ui::Button(texts::aiRenderClose(l10n), ui::Button::Variant::Text, buttons);
    close->setObjectName(u"aiRenderClose"_s);
    _retry = new ui::Button(texts::aiRenderRetry(l10n), ui::Button::Variant::Outlined, buttons);
    _retry->setObjectName(u"aiRenderRetry"_s);
    _create = new ui::Button(texts::aiRenderCreate(l10n), ui::Button::Variant::Filled, buttons);
    _create->setObjectName(u"aiRenderCreate"_s);
    _create->setIconName(u"auto_awesome"_s);
    // Has no text yet: refresh() sets label and icon, as they depend on whether the photo has been
    // shared.
    _share = new ui::Button({}, ui::Button::Variant::Filled, buttons);
    _share->setObjectName(u"aiRenderShare"_s);
    for (ui::Button *button : { close, _retry, _create, _share })
        buttonRow->addWidget(button);
    connect(close, &QAbstractButton::clicked, this, &AiRenderSheet::closeRequested);
    // Create and Retry start the same job; the wishes are read when it starts, so a retry uses
    // what the fields say by then.
    const auto startCreate = [this] { runForOwner(this, [this] { return create(); }); };
    connect(_retry, &QAbstractButton::clicked, this, startCreate);
    connect(_create, &QAbstractButton::clicked, this, startCreate);
    connect(_share, &QAbstractButton::clicked, this,
        [this] { runForOwner(this, [this] { return share(); }); });

    auto *column = new QVBoxLayout(this);
    column->setSpacing(theme.spacing.md);
    column->addWidget(title);
    column->addWidget(intro);
    column->addWidget(picture);
    column->addWidget(_progress);
    column->addWidget(_working);
    column->addWidget(_doneText);
    column->addWidget(_errorText);
    column->addWidget(wishes);
    column->addWidget(buttons);
    // Must come after all widgets are made, since it sets nearly all of them without a null check.
    refresh();
}

AiRenderSheet::~AiRenderSheet() = default;

ui::TextField *AiRenderSheet::wishField(
    const QString &label, const QString &hint, const QString &name)
{
    auto *field = new ui::TextField(label, this);
    field->setObjectName(name);
    field->setHint(hint);
    field->setFixedWidth(kWishWidth);
    field->lineEdit()->setMaxLength(kWishLength);
    return field;
}

// Painted at the first request and then kept for the life of the sheet. The picture on show and
// every attempt therefore use the same bytes, and a repaint does not draw the 3D scene again.
const QByteArray &AiRenderSheet::snapshot()
{
    if (!_snapshot) {
        const auto scene = std::make_shared<const layout::KitchenScene>(
            layout::KitchenScene::fromDoc(_request.doc));
        const layout::Kitchen3dPainter painter(scene, _request.camera, _request.specs);
        _snapshot = layout::paintToPng(
            [&painter](QPainter &canvas, QSizeF size) { painter.paint(canvas, size); },
            kSnapshotSize, kSnapshotRatio);
    }
    return *_snapshot;
}

// Moves the phase from busy to done or failed. A call while busy returns at once, so one rendering
// runs at a time.
QCoro::Task<> AiRenderSheet::create()
{
    if (_phase == Phase::busy)
        co_return;
    // The sheet can be closed during the request; after the await this pointer is tested before
    // any member is used.
    QPointer self(this);
    _phase = Phase::busy;
    _error.reset();
    // A new rendering brings a new file, so the shared mark of the previous one must not carry
    // over.
    _shared = false;
    refresh();
    // The wishes are collected before the await, and refresh() has already locked the fields, so
    // the request matches what they show.
    const AiRenderLook look { .countertop = aiRenderWish(_countertop->text()),
        .floor = aiRenderWish(_floor->text()),
        .style = aiRenderStyleText(_request.style),
        .walls = aiRenderWish(_walls->text()) };
    const auto layouts = _scope.read(layoutHolderProvider);
    try {
        AiRendering rendering = co_await layouts->aiRender(_request.projectId, snapshot(), look);
        if (!self)
            co_return;
        _result = std::move(rendering);
        _phase = Phase::done;
        // Result and phase are set before the address, so a refresh set off by the picture already
        // finds both. An address that is not a web address is not loaded, and refresh() shows the
        // broken-image icon for it.
        _photo->setUrl(isWebAddress(_result->url) ? _result->url : QString());
    } catch (...) {
        if (!self)
            co_return;
        _error = friendlyErrorMessage(std::current_exception());
        // Ends the busy state, so refresh() shows the message and offers Retry with the wishes
        // still filled in.
        _phase = Phase::failed;
    }
    refresh();
}

// Makes the rendered project file visible to the client. It does nothing without a result, while
// an earlier share is running or once the file is shared, so repeated clicks send one request.
QCoro::Task<> AiRenderSheet::share()
{
    if (!_result || _sharing || _shared)
        co_return;
    QPointer self(this);
    _sharing = true;
    _error.reset();
    refresh();
    const auto files = _scope.read(layoutHolderProvider);
    const FileOwner owner { .projectId = _request.projectId };
    const ProjectFileUpdate update { .fileId = _result->fileId, .clientVisible = true };
    auto sharing = awaitAction(this, files->updateProjectFile(owner, update));
    // An empty outcome means the update failed. `_shared` then stays false, and the button is
    // enabled again for another try.
    const bool shared = (co_await std::move(sharing)).has_value();
    if (!self)
        co_return;
    _shared = shared;
    _sharing = false;
    refresh();
}

// Derives every visible state from the members and changes none of them, so it can be called at
// any time after construction.
void AiRenderSheet::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool busy = _phase == Phase::busy;
    const bool done = _phase == Phase::done;
    _progress->setVisible(busy);
    _working->setVisible(busy);
    _doneText->setVisible(done);
    _doneText->setText(_shared ? texts::aiRenderShared(l10n) : texts::aiRenderSaved(l10n));
    _errorText->setVisible(_error.has_value());
    _errorText->setText(_error.value_or(QString()));
    for (ui::TextField *field : { _countertop, _floor, _walls })
        field->setEnabled(!busy);
    // Retry takes the place of Create once an attempt has ended. During a retry neither phase
    // holds, so Create comes back, disabled, until the answer is there.
    const bool again = done || _phase == Phase::failed;
    _retry->setVisible(again);
    _create->setVisible(!again);
    _create->setEnabled(!busy);
    // Tied to the phase and not to `_result`, because a failed retry leaves the earlier result in
    // place.
    _share->setVisible(done);
    _share->setText(_shared ? texts::aiRenderShared(l10n) : texts::aiRenderShare(l10n));
    _share->setIconName(_shared ? u"check"_s : u"share"_s);
    _share->setEnabled(!_sharing && !_shared);
    // The photo counts as unreadable when its address was refused or its download failed; a photo
    // that is still loading does not.
    const bool unreadable = _result
        && (!isWebAddress(_result->url) || _photo->state() == ui::NetworkPicture::State::Failed);
    // The cast holds because the constructor puts an AiRenderPicture in `_picture`. The done phase
    // is required so that an old unreadable result does not cover the snapshot during a retry.
    static_cast<AiRenderPicture *>(_picture)->setBroken(done && unreadable);
}

// Opens the sheet without waiting and returns its content. The scroll area owns that content, so
// the pointer is good only as long as the sheet exists.
AiRenderSheet *showAiRenderSheet(QWidget *context, state::Scope &scope, AiRenderRequest request)
{
    auto *content = new AiRenderSheet(scope, std::move(request));
    // Taller than a small window: the sheet scrolls.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which switches this fill on; otherwise the content would paint
    // over the sheet's own background.
    content->setAutoFillBackground(false);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, scroll, AppBottomSheet::kMaxShare);
    // The content does not know what holds it: it only asks to be closed, and the surrounding
    // sheet does it.
    QObject::connect(content, &AiRenderSheet::closeRequested, sheet, &QDialog::reject);
    sheet->open();
    return content;
}
