/*
 * A bottom sheet with two modes, chosen once by whether an item to fix is passed in: it adds a new
 * punch item or marks that one fixed. Taking a photo stores its URL and shows a preview, and
 * saving sends that URL along with the typed texts. Both run asynchronously and share one busy
 * flag, so neither can start while the other is under way.
 */
#include "presentation/features/punch_list/punch_form_sheet.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/punch_list.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/features/punch_list/punch_items_manager.h"
#include "presentation/features/punch_list/punch_photo_upload.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFormPreviewHeight = 120;

// Blank input counts as none: "  " gives nothing, and " door " gives "door".
std::optional<QString> typedText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

PunchFormSheet::PunchFormSheet(
    state::Scope &scope, QString projectId, std::optional<PunchItem> fixing, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _fixing(std::move(fixing))
{
    setObjectName(u"punchFormSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const bool adding = !_fixing;
    auto *body = new QWidget;
    // Kept as a member because showPhoto() inserts the preview into it later.
    _column = ui::column(body, theme.spacing.md, {},
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg));
    QVBoxLayout *column = _column;
    auto *title = new QLabel(adding ? texts::punchAdd(l10n) : _fixing->description);
    title->setObjectName(u"punchFormTitle"_s);
    // The title may be an item's description, so markup in it must show as typed.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleMedium));
    column->addWidget(title);
    _main = new ui::TextField(adding ? texts::punchDescription(l10n) : texts::punchFixNote(l10n));
    _main->setObjectName(u"punchFormMain"_s);
    column->addWidget(_main);
    // A fix has no location field; save() tests the pointer for that reason.
    if (adding) {
        _location = new ui::TextField(texts::punchLocation(l10n));
        _location->setObjectName(u"punchFormLocation"_s);
        column->addWidget(_location);
    }
    _photo = new ui::Button(adding ? texts::punchPhoto(l10n) : texts::punchFixPhoto(l10n),
        ui::Button::Variant::Outlined);
    _photo->setObjectName(u"punchFormPhoto"_s);
    _photo->setIconName(u"photo_camera"_s);
    _save = new ui::Button(
        adding ? texts::punchSave(l10n) : texts::punchMarkFixed(l10n), ui::Button::Variant::Filled);
    _save->setObjectName(u"punchFormSave"_s);
    connect(_photo, &ui::Button::clicked, this, &PunchFormSheet::takePhoto);
    connect(_save, &ui::Button::clicked, this, &PunchFormSheet::save);
    for (ui::Button *button : { _photo, _save })
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *buttons = ui::row(nullptr, theme.spacing.md);
    buttons->addWidget(_photo, 1);
    buttons->addWidget(_save, 1);
    column->addLayout(buttons);
    contentLayout()->addWidget(body);
    // Focus waits for the next turn of the event loop, because the sheet is not on screen during
    // construction. With the line edit as context, the call is dropped if the field is gone by
    // then.
    QTimer::singleShot(0, _main->lineEdit(), qOverload<>(&QWidget::setFocus));
}

void PunchFormSheet::setBusy(bool busy)
{
    _busy = busy;
    _photo->setEnabled(!busy);
    _save->setEnabled(!busy);
}

void PunchFormSheet::showPhoto()
{
    _photo->setIconName(_photoUrl ? u"check"_s : u"photo_camera"_s);
    // Deleting the widget also takes it out of the column, so the count below has no old preview
    // in it. When adding, the title, two fields and button row make 4, and the new preview goes in
    // at index 3.
    delete _preview;
    _preview = nullptr;
    if (!_photoUrl)
        return;
    _preview = new TvNetworkImage({ .imageUrl = *_photoUrl,
        .height = kFormPreviewHeight,
        .errorView = IconView::themed(
            u"broken_image"_s, 48, [] { return ui::theme().colors.onSurfaceVariant; }) });
    _preview->setObjectName(u"punchFormPreview"_s);
    // Above the row of buttons, the form's last line.
    _column->insertWidget(_column->count() - 1, _preview);
}

void PunchFormSheet::takePhoto()
{
    if (_busy)
        return;
    setBusy(true);
    // The sheet may be closed while the photo is being taken, so the coroutine holds this guarded
    // pointer and tests it after the wait.
    QPointer<PunchFormSheet> self(this);
    runForOwner(this, [self]() -> QCoro::Task<> {
        auto taking = takePunchPhoto(self->_scope);
        // The outer optional comes from awaitAction() and the inner one from takePunchPhoto().
        // Both must be set; otherwise an earlier photo stays as it was.
        const std::optional<std::optional<QString>> url
            = co_await awaitAction(self, std::move(taking));
        if (!self)
            co_return;
        if (url && *url) {
            self->_photoUrl = **url;
            self->showPhoto();
        }
        // Runs with or without a new photo, or the buttons would stay disabled.
        self->setBusy(false);
    });
}

void PunchFormSheet::save()
{
    const std::optional<QString> main = typedText(_main->text());
    // A new item needs a description, while the note on a fix may be left blank.
    if (_busy || (!_fixing && !main))
        return;
    setBusy(true);
    const auto writes = _scope.notifier(punchWritesProvider);
    const std::optional<QString> location
        = _location ? typedText(_location->text()) : std::optional<QString>();
    // Everything the write needs is copied in, so it does not read the sheet's fields while it
    // runs.
    auto work = [writes, projectId = _projectId, fixing = _fixing, main, location,
                    photo = _photoUrl]() -> QCoro::Task<void> {
        if (fixing) {
            auto fixing_ = writes->markFixed(projectId, fixing->id, main, photo);
            co_await std::move(fixing_);
        } else {
            // `main` holds a value here, because save() returns early when adding without one.
            auto adding = writes->add(projectId, *main, location, photo);
            co_await std::move(adding);
        }
    };
    // On success saved() is emitted before the sheet accepts. On failure only the buttons come
    // back, so the sheet keeps the typed text and photo for another try.
    runAction(this, work,
        { .done =
                [this] {
                    setBusy(false);
                    emit saved();
                    accept();
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}
