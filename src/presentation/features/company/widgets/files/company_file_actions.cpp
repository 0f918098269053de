/*
 * Carries out the actions on a company's files for one page: choosing and uploading, uploading
 * dropped files, previewing and deleting. A choice in the sheet leads to the picker, a size check,
 * reading and then the upload; deletion goes through a confirmation first. Uploads and deletions
 * run as coroutines on the media notifier of the company that is current when they start. The page
 * may disappear while they wait, so the object and its page are checked again before any message
 * is shown.
 */
#include "presentation/features/company/widgets/files/company_file_actions.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/file_uploads.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/image_preview_screen.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/company/providers/company_media_provider.h"
#include "presentation/features/company/widgets/files/company_file_picker_provider.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One row of the upload sheet. The texts are functions, not strings, so the shared table holds no
// language and each opening of the sheet uses the current one.
struct AssetEntry {
    CompanyAssetKind kind;
    QString icon;
    QString objectName;
    QString (*title)(const AppLocalizations &);
    QString (*subtitle)(const AppLocalizations &);
};

// Built once on first use; the order here is the order of the tiles in the sheet.
const QList<AssetEntry> &assetEntries()
{
    static const QList<AssetEntry> entries {
        { CompanyAssetKind::logo, u"business"_s, u"uploadLogoOption"_s, texts::uploadLogo,
            texts::uploadLogoDescription },
        { CompanyAssetKind::image, u"image"_s, u"uploadImageOption"_s, texts::uploadImage,
            texts::uploadImageDescription },
        { CompanyAssetKind::document, u"attachment"_s, u"uploadDocumentOption"_s,
            texts::uploadDocument, texts::uploadDocumentDescription },
    };
    return entries;
}

// Maps a kind to the collection name passed to the upload. The switch has no default, so a
// compiler can warn about a kind that is not handled; the last return covers values outside the
// enumeration.
QString collectionOf(CompanyAssetKind kind)
{
    switch (kind) {
    case CompanyAssetKind::logo:
        return u"logo"_s;
    case CompanyAssetKind::image:
        return u"images"_s;
    case CompanyAssetKind::document:
        return u"documents"_s;
    }
    return u"documents"_s;
}

// Logos and images use the filter's default values; only documents replace them, with images off
// and a fixed list of extensions.
CompanyFilePickFilter filterOf(CompanyAssetKind kind)
{
    if (kind != CompanyAssetKind::document)
        return {};
    return { .images = false,
        .extensions = { u"pdf"_s, u"doc"_s, u"docx"_s, u"xls"_s, u"xlsx"_s, u"txt"_s } };
}

QString assetFileText(const nlohmann::ordered_json &file, const char *key)
{
    const auto found = file.find(key);
    // A missing key, a JSON null or a value of another type all give an empty string. The type
    // test comes first because converting a non-string would throw.
    return found != file.end() && found->is_string() ? found->get<QString>() : QString();
}

} // namespace

// The page becomes the QObject parent, so this object is destroyed with it. The company id is kept
// as a source to call, not as a value, and is asked again for each operation.
CompanyFileActions::CompanyFileActions(
    state::Scope &scope, QWidget *page, CompanyIdSource companyId)
    : QObject(page)
    , _scope(scope)
    , _page(page)
    , _companyId(std::move(companyId))
{ }

// Sorts by extension alone: a name ending in png goes to images, one ending in svg to documents. A
// dropped file is never filed as the logo.
QString CompanyFileActions::collectionForDroppedFile(const QString &name)
{
    static const QSet<QString> pictures { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"gif"_s };
    return pictures.contains(FileDropZone::extensionOf(name)) ? u"images"_s : u"documents"_s;
}

void CompanyFileActions::showUploadOptions()
{
    if (!_page)
        return;
    const AppLocalizations l10n = pageTexts(_page);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"uploadOptionsSheet"_s);
    auto *column = new QVBoxLayout(content);
    auto *title = new QLabel(texts::uploadCompanyAsset(l10n), content);
    title->setFont(theme.font(theme.text.titleMedium));
    column->addWidget(title);
    ui::BottomSheet *sheet = AppBottomSheet::build(_page, content, 0.4, false);
    sheet->setHeightFraction(std::nullopt);
    for (const AssetEntry &entry : assetEntries()) {
        auto *tile = new ui::ListTile(entry.title(l10n), entry.subtitle(l10n), content);
        tile->setObjectName(entry.objectName);
        tile->setLeadingIcon(entry.icon);
        column->addWidget(tile);
        // The sheet is the connection's context, so the handler goes when the sheet does. It is
        // closed before the picker opens, so the two are not up together.
        connect(tile, &ui::ListTile::clicked, sheet, [this, sheet, kind = entry.kind] {
            sheet->accept();
            pickAndUpload(kind);
        });
    }
    // The sheet is created for each opening and frees itself once closed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void CompanyFileActions::pickAndUpload(CompanyAssetKind kind)
{
    if (!_page)
        return;
    const CompanyFilePicker picker = _scope.read(companyFilePickerProvider);
    std::optional<PickedCompanyFile> picked = picker(_page, filterOf(kind));
    // No file came back, so there is nothing to report.
    if (!picked)
        return;
    const AppLocalizations l10n = pageTexts(_page);
    // Checked before the content is read, so an oversized file costs no reading. A file of exactly
    // the limit passes.
    if (pickedFileSize(*picked) > FileDropZone::kMaxUploadBytes) {
        SnackBarHelper::showError(_page, texts::fileTooLargeToUpload(l10n, picked->name));
        return;
    }
    SnackBarHelper::showLoading(_page, texts::readingFileProgress(l10n, 0));
    // The company is fixed here, before the waiting starts; a later change of company does not
    // redirect this upload.
    const auto media = _scope.notifier(companyMediaProvider(_companyId()));
    runForOwner(
        this,
        [self = QPointer(this), media, collection = collectionOf(kind),
            file = *std::move(picked)]() -> QCoro::Task<> {
            // The progress callback can run after the page has gone, so it checks both pointers on
            // each call.
            auto reading = pickedFileContent(file, [self](int percent) {
                if (self && self->_page)
                    SnackBarHelper::showLoading(
                        self->_page, texts::readingFileProgress(pageTexts(self->_page), percent));
            });
            const std::optional<QByteArray> content = co_await std::move(reading);
            // If the page goes away during reading, the upload is not started.
            if (!self || !self->_page)
                co_return;
            // Only a missing value means that reading failed; an empty file still has content and
            // is uploaded. The failure gets its own message and ends here, without passing through
            // the handler below.
            if (!content) {
                SnackBarHelper::showError(
                    self->_page, texts::errorReadingFile(pageTexts(self->_page)));
                co_return;
            }
            SnackBarHelper::showLoading(self->_page, texts::uploading(pageTexts(self->_page)));
            co_await media->uploadMedia(collection, *content, file.name);
            if (self && self->_page)
                SnackBarHelper::showSuccess(
                    self->_page, texts::uploadSuccess(pageTexts(self->_page)));
        },
        [self = QPointer(this)](const std::exception_ptr &failure) {
            if (self && self->_page)
                SnackBarHelper::showError(self->_page,
                    texts::uploadError(pageTexts(self->_page)) + u": "_s
                        + friendlyErrorMessage(failure));
        });
}

void CompanyFileActions::uploadDropped(QList<DroppedFile> files)
{
    if (files.isEmpty())
        return;
    const auto media = _scope.notifier(companyMediaProvider(_companyId()));
    // The list is captured by value because the coroutine goes on after this function has
    // returned. Files are sent one after another, each waiting for the previous one to finish.
    runForOwner(this, [self = QPointer(this), media, files]() -> QCoro::Task<> {
        for (const DroppedFile &file : files) {
            try {
                auto uploading = media->uploadMedia(
                    collectionForDroppedFile(file.name), file.bytes, file.name);
                co_await std::move(uploading);
            } catch (...) {
                // One refused file must not hold back the others; the listing shows what arrived.
                logIgnoredFailure(u"Uploading a dropped file"_s, std::current_exception());
            }
        }
        if (self && self->_page)
            SnackBarHelper::showSuccess(self->_page, texts::uploadSuccess(pageTexts(self->_page)));
    });
}

void CompanyFileActions::previewFile(const nlohmann::ordered_json &file)
{
    const QString url = assetFileText(file, "url");
    if (url.isEmpty() || !_page)
        return;
    // A type such as image/png opens the preview inside the application. Anything else, including
    // an entry without a type, is opened outside.
    if (assetFileText(file, "mime_type").startsWith(u"image/"_s)) {
        const QString name = assetFileText(file, "name");
        ImagePreviewScreen::open(
            _page, url, name.isEmpty() ? texts::imageLabel(pageTexts(_page)) : name);
        return;
    }
    openOutside(_scope, url);
}

void CompanyFileActions::deleteAsset(int mediaId)
{
    if (!_page)
        return;
    const AppLocalizations l10n = pageTexts(_page);
    // The page as the question's owner: these actions are its child and go with it.
    ConfirmationDialog::askThen(_page, texts::deleteFile(l10n),
        texts::deleteAssetConfirmation(l10n), ConfirmationDialog::deleteOptions(_page),
        [self = QPointer(this), mediaId] {
            // The answer may arrive after these actions are gone, in which case nothing is
            // deleted.
            if (self)
                self->sendDelete(mediaId);
        });
}

// Deletes without asking, so the confirmation has to come before it. The company id is read now,
// when the answer is given, not when the question was shown.
void CompanyFileActions::sendDelete(int mediaId)
{
    const auto media = _scope.notifier(companyMediaProvider(_companyId()));
    runForOwner(
        this,
        [self = QPointer(this), media, mediaId]() -> QCoro::Task<> {
            // If this throws, the success message is skipped and the handler below reports the
            // failure instead.
            co_await media->deleteMedia(mediaId);
            if (self && self->_page)
                SnackBarHelper::showSuccess(
                    self->_page, texts::deleteSuccess(pageTexts(self->_page)));
        },
        [self = QPointer(this)](const std::exception_ptr &failure) {
            if (self && self->_page)
                SnackBarHelper::showError(self->_page,
                    texts::deleteError(pageTexts(self->_page)) + u": "_s
                        + friendlyErrorMessage(failure));
        });
}
