/*
 * Lets the user remove an avatar or replace it by a cropped picture or a preset rendered to a PNG.
 * Both replacements go through `uploadBytes` and then `finish`, which closes the sheet and reports
 * the new address; a failure makes the sheet usable again and shows a message. `_busy` turns
 * further choices away during an upload. The sheet may be destroyed while a task waits, so the
 * handlers test a `QPointer` before touching members again. `showEntityAvatarPicker` supplies the
 * closing callback that the rest depends on.
 */
#include "presentation/common/media/entity_avatar_picker_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/avatar_action_tile.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "core/errors/error_messages.h"
#include "core/services/image_picker_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/bottom_sheet.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPresetColumns = 6;
// Side of the uploaded preset picture, independent of the size drawn in the sheet.
constexpr int kPresetPixels = 256;

// A preset: its colour in a softly shadowed circle with its white icon, or a progress ring
// while it is being prepared.
class AvatarPresetCell final : public QAbstractButton {
public:
    AvatarPresetCell(const AvatarPreset &preset, QWidget *parent)
        : QAbstractButton(parent)
        , _preset(preset)
        , _progress(new ui::CircularProgress(this))
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(preset.icon);
        setMinimumSize(40, 40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        _progress->setFixedSize(20, 20);
        _progress->hide();
    }

    void setPreparing(bool preparing) { _progress->setVisible(preparing); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        _progress->move((width() - 20) / 2, (height() - 20) / 2);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 6 px leave room for the shadow: in a 40 px cell the circle is 34 px wide at (3, 2)
        // and its shadow ends at 39, inside the cell.
        const qreal side = std::min(width(), height()) - 6;
        const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0 - 1, side, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(argb(fixedcolors::kBlack, 26));
        painter.drawEllipse(circle.translated(0, 2).adjusted(-1, -1, 1, 1));
        painter.setBrush(_preset.color);
        painter.drawEllipse(circle);
        if (!_progress->isVisible()) {
            ui::paintIcon(painter, QRectF(circle.center() - QPointF(11, 11), QSizeF(22, 22)),
                _preset.icon, argb(fixedcolors::kWhite));
        }
    }

private:
    AvatarPreset _preset;
    ui::CircularProgress *_progress;
};

QLabel *avatarSheetLabel(
    const QString &text, const ui::TextStyle &style, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(style));
    setTextColor(label, color);
    return label;
}

// An `exception_ptr` can only be examined by throwing it again. A picking error shows its own
// message, or its code when that is empty; anything else gets the general wording.
QString pickingFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ImagePickingError &error) {
        const QString message = QString::fromUtf8(error.what());
        return message.isEmpty() ? error.code() : message;
    } catch (...) {
        return friendlyErrorMessage(std::current_exception());
    }
}

} // namespace

// `buildActions` and `buildPresetGrid` read `_args` and `_l10n` and store the buttons that
// `setBusy` uses, so both must have run before an action can start.
EntityAvatarPickerSheet::EntityAvatarPickerSheet(
    const AppLocalizations &l10n, AvatarPickerServices services, Args args, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _services(std::move(services))
    , _args(std::move(args))
{
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.xl);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(avatarSheetLabel(texts::selectAvatar(l10n),
                          theme.text.titleMedium.withWeight(600), theme.colors.onSurface, this),
        0, Qt::AlignHCenter);
    layout->addWidget(
        new UserAvatar({ .avatarUrl = _args.avatarUrl, .name = _args.name, .radius = 56 }, this), 0,
        Qt::AlignHCenter);
    layout->addWidget(buildActions());
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addWidget(avatarSheetLabel(
        texts::presetAvatars(l10n), theme.text.labelLarge, theme.colors.onSurfaceVariant, this));
    layout->addWidget(buildPresetGrid());
}

QWidget *EntityAvatarPickerSheet::buildActions()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    _choose = new AvatarActionTile(u"photo_library"_s, texts::chooseFromGallery(_l10n), false, row);
    connect(_choose, &QAbstractButton::clicked, this, &EntityAvatarPickerSheet::handleUpload);
    layout->addWidget(_choose);
    // Without a current avatar there is nothing to remove and no button is made, which is why
    // `setBusy` tests `_remove`.
    if (!_args.avatarUrl.isEmpty()) {
        _remove = new AvatarActionTile(u"delete"_s, texts::removeAvatar(_l10n), true, row);
        connect(_remove, &QAbstractButton::clicked, this, [this] {
            // `_args` is used again after the close, so closing must not delete the sheet on the
            // spot. The empty value tells the caller that the avatar was removed.
            _args.close();
            _args.onChanged(std::nullopt);
        });
        layout->addWidget(_remove);
    }
    return row;
}

QWidget *EntityAvatarPickerSheet::buildPresetGrid()
{
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    const QList<AvatarPreset> &presets = presetsOf(_args.kind);
    for (int position = 0; position < presets.size(); ++position) {
        auto *cell = new AvatarPresetCell(presets.at(position), grid);
        // The position is captured by value, since the loop variable is gone when the click comes.
        connect(
            cell, &QAbstractButton::clicked, this, [this, position] { handlePreset(position); });
        // Position 7 lands in row 1, column 1.
        layout->addWidget(cell, position / kPresetColumns, position % kPresetColumns);
        _presets.append(cell);
    }
    return grid;
}

// Everything in the name but ASCII letters and digits becomes an underscore, so `Café Sol` with
// source `upload` begins `caf__sol_upload_`. The time in milliseconds keeps repeated uploads for
// one name apart.
QString EntityAvatarPickerSheet::uploadFileName(
    const QString &name, const QString &source, qint64 milliseconds)
{
    QString safe = name;
    for (QChar &c : safe) {
        const bool plain
            = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!plain)
            c = u'_';
    }
    return safe.toLower() + u'_' + source + u'_' + QString::number(milliseconds) + u".jpg"_s;
}

QByteArray EntityAvatarPickerSheet::presetPng(const AvatarPreset &preset)
{
    QImage image(kPresetPixels, kPresetPixels, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the circle stay transparent, which the PNG format keeps.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(preset.color);
        painter.drawEllipse(QRectF(0, 0, kPresetPixels, kPresetPixels));
        // Half the side, centred: a 128 px icon at (64, 64) in the 256 px picture.
        const qreal glyph = kPresetPixels / 2.0;
        ui::paintIcon(painter, QRectF(glyph / 2, glyph / 2, glyph, glyph), preset.icon,
            argb(fixedcolors::kWhite));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// All that is needed from the sheet is read before the only suspension and nothing of it is
// touched afterwards, so the upload can finish without the sheet. The parameters come by value to
// live in the coroutine.
QCoro::Task<QString> EntityAvatarPickerSheet::uploadBytes(QByteArray bytes, QString source)
{
    const qint64 now = _services.clock->now().toMSecsSinceEpoch();
    const QString fileName = uploadFileName(_args.name, source, now);
    const QString folder = storageFolderOf(_args.kind);
    const QByteArray contentType = "image/png";
    // The sheet may go while the upload runs; the upload's own copy keeps what it captured.
    const auto upload = _services.upload;
    QCoro::Task<QString> uploading = upload(std::move(bytes), fileName, folder, contentType);
    QString url = co_await std::move(uploading);
    co_return url;
}

void EntityAvatarPickerSheet::handleUpload()
{
    if (_busy)
        return;
    runForOwner(this, [this, self = QPointer(this)]() -> QCoro::Task<void> {
        try {
            // Copied for the same reason as the upload callback: the sheet may go while the picker
            // is open.
            const auto pickAndCrop = _services.pickAndCrop;
            QCoro::Task<std::optional<QByteArray>> picking = pickAndCrop(QPointer<QWidget>(this));
            const std::optional<QByteArray> bytes = co_await std::move(picking);
            // `self` is tested first, because the sheet may have gone meanwhile. No bytes means
            // the picking ended without a picture, which is no error and shows no message.
            if (!self || !bytes)
                co_return;
            setBusy(true);
            QCoro::Task<QString> uploading = uploadBytes(*bytes, u"upload"_s);
            const QString url = co_await std::move(uploading);
            // With the sheet gone the picture stays uploaded, but `onChanged` is not called.
            if (self)
                finish(url);
        } catch (...) {
            if (self) {
                setBusy(false);
                SnackBarHelper::showError(this,
                    texts::errorSelectingImage(
                        _l10n, pickingFailureText(std::current_exception())));
            }
        }
    });
}

void EntityAvatarPickerSheet::handlePreset(int position)
{
    if (_busy)
        return;
    // Busy at once, with the ring on the chosen cell, since no picking step comes before the
    // upload.
    setBusy(true, position);
    const AvatarPreset preset = presetsOf(_args.kind).at(position);
    runForOwner(this, [this, self = QPointer(this), preset, position]() -> QCoro::Task<void> {
        try {
            QCoro::Task<QString> uploading
                = uploadBytes(presetPng(preset), u"preset_"_s + QString::number(position));
            const QString url = co_await std::move(uploading);
            if (self)
                finish(url);
        } catch (...) {
            if (self) {
                setBusy(false);
                SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
            }
        }
    });
}

// The controls are released and the sheet is closed before the caller's own code runs in
// `onChanged`.
void EntityAvatarPickerSheet::finish(const QString &url)
{
    setBusy(false);
    _args.close();
    _args.onChanged(url);
}

void EntityAvatarPickerSheet::setBusy(bool busy, std::optional<int> preparing)
{
    _busy = busy;
    _preparing = preparing;
    _choose->setEnabled(!busy);
    if (_remove)
        _remove->setEnabled(!busy);
    for (int position = 0; position < _presets.size(); ++position) {
        // The cast holds because only `buildPresetGrid` fills the list, with `AvatarPresetCell`
        // objects.
        auto *cell = static_cast<AvatarPresetCell *>(_presets.at(position));
        // An empty `preparing` equals no position, so `setBusy(false)` hides every ring.
        cell->setPreparing(preparing == position);
        // The cells are not disabled but skip the mouse; a click from the keyboard still arrives
        // and is turned away by `_busy` in `handlePreset`.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
    }
}

ui::BottomSheet *showEntityAvatarPicker(QWidget *context, const AppLocalizations &l10n,
    AvatarPickerServices services, EntityAvatarPickerSheet::Args args)
{
    auto *sheet = AppBottomSheet::build(context, nullptr, 0, false);
    // A weak pointer, so closing after the sheet was destroyed does nothing.
    QPointer<ui::BottomSheet> guard(sheet);
    // Has to be set before `args` is moved into the content; it replaces a callback the caller may
    // have filled in.
    args.close = [guard] {
        if (guard)
            guard->accept();
    };
    sheet->contentLayout()->addWidget(
        new EntityAvatarPickerSheet(l10n, std::move(services), std::move(args), sheet));
    sheet->open();
    return sheet;
}
