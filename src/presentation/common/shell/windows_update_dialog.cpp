#include "presentation/common/shell/windows_update_dialog.h"

#include "core/services/windows_update_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kUpdateWideWindow = 600;
constexpr int kWideContent = 520;
constexpr int kNarrowContent = 400;
constexpr int kNotesMaxHeight = 150;

QLabel *updateLabel(const QString &objectName, const ui::TextStyle &style, const QColor &color)
{
    const ui::Theme &t = ui::theme();
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(t.font(style));
    label->setStyleSheet(u"color: %1;"_s.arg(color.name(QColor::HexArgb)));
    return label;
}

QWidget *updateNotesBox(const QString &notes)
{
    const ui::Theme &t = ui::theme();
    const QColor fill = t.colors.surfaceContainerHighest.isValid()
        ? t.colors.surfaceContainerHighest
        : t.colors.surface;
    auto *text = updateLabel(u"updateReleaseNotes"_s, t.text.bodyMedium, t.colors.onSurface);
    text->setText(notes);
    text->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"updateReleaseNotesBox"_s);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(kNotesMaxHeight);
    scroll->setStyleSheet(
        u"QScrollArea#updateReleaseNotesBox { background: %1; border-radius: 8px; }"
        " QLabel { background: transparent; }"_s.arg(fill.name()));
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

} // namespace

WindowsUpdateDialog::WindowsUpdateDialog(
    UpdateInfo update, std::shared_ptr<WindowsUpdateService> service, QWidget *parent)
    : ui::Dialog(texts::updateAvailable(pageTexts(parent)), parent)
    , _update(std::move(update))
    , _service(std::move(service))
    , _body(new QWidget)
    , _progressBox(new QWidget)
    , _progressBar(new ui::LinearProgress)
{
    setObjectName(u"windowsUpdateDialog"_s);
    setDismissible(true);
    const ui::Theme &t = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    setIconName(u"system_update"_s, t.colors.primary);

    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins({});
    column->setSpacing(0);
    auto *version = updateLabel(u"updateVersion"_s, t.text.bodyLarge, t.colors.onSurface);
    version->setText(texts::updateVersionAvailable(l10n, _update.releaseTag));
    column->addWidget(version);
    column->addSpacing(ui::theme().spacing.lg);
    if (_update.notes && !_update.notes->isEmpty()) {
        auto *heading = updateLabel(u"updateNotesTitle"_s, t.text.titleSmall, t.colors.onSurface);
        heading->setText(texts::releaseNotes(l10n));
        column->addWidget(heading);
        column->addSpacing(ui::theme().spacing.sm);
        column->addWidget(updateNotesBox(*_update.notes));
        column->addSpacing(ui::theme().spacing.lg);
    }
    if (_update.installerSize) {
        auto *size = updateLabel(u"updateSize"_s, t.text.bodySmall, t.colors.onSurfaceVariant);
        size->setText(texts::downloadSize(
            l10n, fileSizeFormatted(_update.installerSize, QLocale(l10n.languageCode()))));
        column->addWidget(size);
    }
    auto *progress = new QVBoxLayout(_progressBox);
    progress->setContentsMargins(0, ui::theme().spacing.lg, 0, 0);
    progress->setSpacing(ui::theme().spacing.sm);
    _progressBar->setObjectName(u"updateProgress"_s);
    _percent = updateLabel(u"updatePercent"_s, t.text.bodySmall, t.colors.onSurface);
    progress->addWidget(_progressBar);
    progress->addWidget(_percent);
    column->addWidget(_progressBox);
    _error = updateLabel(u"updateError"_s, t.text.bodyMedium, t.colors.error);
    _error->setContentsMargins(0, ui::theme().spacing.lg, 0, 0);
    column->addWidget(_error);
    contentLayout()->addWidget(_body);

    _later = addAction(texts::later(l10n), ActionRole::Secondary);
    _later->setObjectName(u"updateLater"_s);
    _download = addAction(texts::downloadAndInstall(l10n), ActionRole::Primary);
    _download->setObjectName(u"updateDownloadAndInstall"_s);
    _download->setIconName(u"download"_s);
    _install = addAction(texts::install(l10n), ActionRole::Primary);
    _install->setObjectName(u"updateInstall"_s);
    _install->setIconName(u"install_desktop"_s);
    connect(_later, &ui::Button::clicked, this, &QDialog::reject);
    connect(_download, &ui::Button::clicked, this, &WindowsUpdateDialog::downloadAndInstall);
    connect(_install, &ui::Button::clicked, this, &WindowsUpdateDialog::install);
    refresh();
}

void WindowsUpdateDialog::show(state::Scope &scope, QWidget *context, const UpdateInfo &update)
{
    WindowsUpdateDialog dialog(update, scope.read(windowsUpdateServiceProvider), context);
    dialog.exec();
}

WindowsUpdateDialog *WindowsUpdateDialog::offer(
    state::Scope &scope, QWidget *context, const UpdateInfo &update)
{
    auto *dialog
        = new WindowsUpdateDialog(update, scope.read(windowsUpdateServiceProvider), context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

int WindowsUpdateDialog::contentWidthFor(int windowWidth)
{
    return windowWidth >= kUpdateWideWindow ? kWideContent : kNarrowContent;
}

int WindowsUpdateDialog::percentOf(qreal progress)
{
    return int(std::lround(progress * 100));
}

void WindowsUpdateDialog::showEvent(QShowEvent *event)
{
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    _body->setFixedWidth(contentWidthFor(window ? window->width() : kUpdateWideWindow));
    ui::Dialog::showEvent(event);
}

// A closed dialog drops the download's result: nothing is installed.
void WindowsUpdateDialog::downloadAndInstall()
{
    _downloading = true;
    _errorText.reset();
    _progress = 0;
    refresh();
    runForOwner(
        this, [self = QPointer(this), service = _service, update = _update]() -> QCoro::Task<> {
            auto downloading
                = service->downloadUpdate(update, [self](qint64 received, qint64 total) {
                      if (self)
                          self->onProgress(received, total);
                  });
            const std::optional<QString> file = co_await std::move(downloading);
            if (!self || !self->isVisible())
                co_return;
            self->_downloading = false;
            if (!file) {
                self->_errorText = texts::downloadFailed(pageTexts(self));
                self->refresh();
                co_return;
            }
            self->_downloadedFile = file;
            self->refresh();
            self->install();
        });
}

void WindowsUpdateDialog::onProgress(qint64 received, qint64 total)
{
    if (!isVisible() || total <= 0)
        return;
    _progress = qreal(received) / qreal(total);
    refresh();
}

void WindowsUpdateDialog::install()
{
    if (!_downloadedFile)
        return;
    if (_service->installUpdate(*_downloadedFile))
        return;
    if (!isVisible())
        return;
    _errorText = texts::installFailed(pageTexts(this));
    refresh();
}

void WindowsUpdateDialog::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _progressBox->setVisible(_downloading);
    _progressBar->setValue(_progress);
    _percent->setText(texts::downloadingUpdate(l10n, QString::number(percentOf(_progress))));
    _error->setVisible(_errorText.has_value());
    _error->setText(_errorText.value_or(QString()));
    _later->setVisible(!_downloading);
    _download->setVisible(!_downloading);
    _install->setVisible(_downloadedFile.has_value());
}
