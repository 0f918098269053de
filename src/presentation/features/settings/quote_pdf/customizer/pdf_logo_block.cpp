/*
 * Lets the user see, upload and remove the logo used on the PDF. The block keeps only the
 * uploading flag itself: the address lives in the form's settings and the picture bytes in the
 * form's sample data, and refresh() draws from all three. An upload runs as a coroutine that picks
 * an image, stores it and then writes bytes and address to the form. Removal clears both and
 * starts the company data load again, which can bring back the company's own logo on the sample
 * page.
 */
#include "presentation/features/settings/quote_pdf/customizer/pdf_logo_block.h"

#include "core/errors/error_messages.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_company_data.h"
#include "presentation/features/settings/quote_pdf/customizer/pdf_logo_upload.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kThumbMinSide = 48;
constexpr int kThumbMaxWidth = 120;
constexpr int kThumbMaxHeight = 64;
constexpr int kThumbInset = 4;
constexpr int kThumbRadius = 8;
constexpr int kPlaceholderIcon = 28;
constexpr int kUploadingSize = 16;

// An empty address counts as no logo, just like an absent one.
bool hasPdfLogo(const QuotePdfSettings &settings)
{
    return settings.pdfLogoUrl && !settings.pdfLogoUrl->isEmpty();
}

} // namespace

PdfLogoBlock::PdfLogoBlock(QuotePdfCustomizerForm &form, QWidget *parent)
    : QWidget(parent)
    , _form(form)
    , _thumbnail(new QLabel)
    , _placeholder(IconView::themed(
          u"image"_s, kPlaceholderIcon, [] { return ui::theme().colors.onSurfaceVariant; }))
    , _upload(new ui::Button(QString(), ui::Button::Variant::Outlined))
    , _uploading(new ui::CircularProgress)
    , _remove(new ui::Button(QString(), ui::Button::Variant::Text))
{
    setObjectName(u"pdfLogoBlock"_s);
    const AppLocalizations l10n = pageTexts(&form);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(texts::pdfLogo(l10n));
    title->setFont(theme.font(theme.text.titleSmall));
    keepTextColor(title, [] { return ui::theme().colors.onSurface; });
    auto *description = new QLabel(texts::pdfLogoDescription(l10n));
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(description);

    auto *box = new ui::SurfaceFrame;
    box->setObjectName(u"pdfLogoThumbnail"_s);
    const auto paintBox = [box] {
        box->setColors(ui::theme().colors.surfaceContainerLowest, ui::theme().colors.outline);
    };
    paintBox();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, box, paintBox);
    box->setRadius(kThumbRadius);
    box->setMinimumSize(kThumbMinSide, kThumbMinSide);
    box->setMaximumSize(kThumbMaxWidth, kThumbMaxHeight);
    // Shows either the picture or the placeholder. Adding them makes the box their parent, which
    // is how refresh() finds this layout again from the thumbnail.
    auto *stack = new QStackedLayout(box);
    stack->setContentsMargins(kThumbInset, kThumbInset, kThumbInset, kThumbInset);
    _thumbnail->setObjectName(u"pdfLogoImage"_s);
    _thumbnail->setAlignment(Qt::AlignCenter);
    stack->addWidget(_thumbnail);
    stack->addWidget(_placeholder);

    // The button gets no text here, because the wording depends on whether a logo is set;
    // refresh() has to run before the block is shown.
    _upload->setObjectName(u"pdfLogoUpload"_s);
    _upload->setIconName(u"upload"_s);
    _uploading->setFixedSize(kUploadingSize, kUploadingSize);
    _upload->setIconCover(_uploading);
    connect(_upload, &ui::Button::clicked, this, [this] { uploadPdfLogo(); });
    _remove->setObjectName(u"pdfLogoRemove"_s);
    _remove->setText(texts::removePdfLogo(l10n));
    _remove->setIconName(u"close"_s);
    _remove->setDestructive(true);
    connect(_remove, &ui::Button::clicked, this, [this] { removePdfLogo(); });

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(theme.spacing.xs);
    buttons->addWidget(_upload, 0, Qt::AlignLeft);
    buttons->addWidget(_remove, 0, Qt::AlignLeft);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(box);
    row->addLayout(buttons);
    row->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    column->addWidget(title);
    column->addWidget(description);
    column->addLayout(row);
}

void PdfLogoBlock::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool set = hasPdfLogo(_form.settings());
    const auto &bytes = _form.sampleData().logoBytes;
    // Stays null when no PDF logo is set, when its bytes have not arrived or when they cannot be
    // decoded; all three cases lead to the placeholder.
    QPixmap picture;
    // The sample data may hold the company's logo instead, so bytes alone do not prove that there
    // is a PDF logo to show.
    if (set && bytes)
        picture.loadFromData(*bytes);
    // The cast holds only while the thumbnail's parent is the box with the stacked layout built in
    // the constructor.
    auto *stack = static_cast<QStackedLayout *>(_thumbnail->parentWidget()->layout());
    if (picture.isNull()) {
        stack->setCurrentWidget(_placeholder);
    } else {
        // The insets leave 112 by 56 pixels, and the proportions are kept: a picture of 400 by 100
        // becomes 112 by 28.
        _thumbnail->setPixmap(picture.scaled(kThumbMaxWidth - 2 * kThumbInset,
            kThumbMaxHeight - 2 * kThumbInset, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        stack->setCurrentWidget(_thumbnail);
    }
    _upload->setText(set ? texts::changePdfLogo(l10n) : texts::pdfLogo(l10n));
    _upload->setEnabled(!_isUploading);
    _uploading->setVisible(_isUploading);
    _remove->setVisible(set);
}

void PdfLogoBlock::uploadPdfLogo()
{
    if (_isUploading)
        return;
    runForOwner(this, [this] { return upload(); });
}

QCoro::Task<> PdfLogoBlock::upload()
{
    // The block can be destroyed during either wait, so this pointer is checked after each one
    // before a member is touched.
    QPointer<PdfLogoBlock> self(this);
    state::Scope &scope = _form.scope();
    const auto picker = scope.read(profileImagePickerProvider);
    auto picking = picker->pickImageAsBytes();
    const std::optional<PickedImage> picked = co_await std::move(picking);
    // The flag is set only after an image was picked, so a second click may open another picker
    // meanwhile. Checking the flag again lets just the first pick go on to upload; a cancelled
    // pick ends here too.
    if (!self || !picked || _isUploading)
        co_return;
    // Set before refresh(), which disables the button and shows the progress ring from this flag.
    _isUploading = true;
    refresh();
    const QString fileName = pdfLogoFileName(_form.companyId(), picked->name);
    // Held by the coroutine, so the service lives until the upload has finished.
    const auto storage
        = std::make_shared<StorageService>(scope.read(httpClientProvider)->options().baseUrl,
            *scope.read(secureStorageServiceProvider));
    QString url;
    std::exception_ptr failure;
    try {
        auto uploading = storage->uploadBytes(
            picked->bytes, fileName, u"company_pdf_logos"_s, pictureContentType(picked->bytes));
        url = co_await std::move(uploading);
    } catch (...) {
        // Kept for later so that success and failure share the check of the block and the reset of
        // the flag below.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared before the refresh, or the button would stay disabled after a failed upload.
    _isUploading = false;
    if (failure) {
        refresh();
        SnackBarHelper::showError(this,
            texts::errorUploadingLogo(pageTexts(this)) + u": "_s + friendlyErrorMessage(failure));
        co_return;
    }
    // Read after the upload, so changes made to the sample data during the wait are kept.
    CustomizerSampleData data = _form.sampleData();
    data.logoBytes = picked->bytes;
    data.logoUrl = url;
    _form.setSampleData(data);
    // The settings follow the sample data, so whatever reacts to the new address already finds the
    // matching bytes.
    _form.updateSettings(
        _form.settings().copyWith([&url](QuotePdfSettings &each) { each.pdfLogoUrl = url; }));
}

void PdfLogoBlock::removePdfLogo()
{
    CustomizerSampleData data = _form.sampleData();
    // Cleared explicitly because a logo load that fails keeps the bytes it finds, and the removed
    // picture would stay on the page.
    data.logoBytes.reset();
    data.logoUrl.reset();
    _form.setSampleData(data);
    _form.updateSettings(
        _form.settings().copyWith([](QuotePdfSettings &each) { each.pdfLogoUrl.reset(); }));
    // Must come after the settings are cleared: the load prefers the PDF logo's address and would
    // otherwise fetch the removed logo again.
    startLoadingCompanyData(_form);
}
