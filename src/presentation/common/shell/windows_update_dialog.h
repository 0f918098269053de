#pragma once

#include "core/services/windows_update_service.h"

#include "ui/dialog.h"

#include <memory>
#include <optional>

class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class LinearProgress;
} // namespace ui

/// Offers a newer release: its notes and size, then downloads the installer with a progress bar
/// and starts it once the service has checked it, which ends the application.
class WindowsUpdateDialog : public ui::Dialog {
    Q_OBJECT
public:
    WindowsUpdateDialog(UpdateInfo update, std::shared_ptr<WindowsUpdateService> service,
        QWidget *parent = nullptr);

    /// Opens the dialog over `context`, dismissible by a click outside; returns once it closes.
    static void show(state::Scope &scope, QWidget *context, const UpdateInfo &update);
    /// Opens the dialog over `context` and returns at once; the dialog goes when it closes.
    static WindowsUpdateDialog *offer(
        state::Scope &scope, QWidget *context, const UpdateInfo &update);

    /// The content's width for a window of `windowWidth`.
    static int contentWidthFor(int windowWidth);
    /// The whole percentage shown for a progress fraction.
    static int percentOf(qreal progress);

    [[nodiscard]] bool isDownloading() const { return _downloading; }
    [[nodiscard]] qreal progress() const { return _progress; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void downloadAndInstall();
    void install();
    void onProgress(qint64 received, qint64 total);
    void refresh();

    UpdateInfo _update;
    std::shared_ptr<WindowsUpdateService> _service;
    bool _downloading = false;
    qreal _progress = 0;
    std::optional<QString> _errorText;
    std::optional<QString> _downloadedFile;
    QWidget *_body;
    QWidget *_progressBox;
    ui::LinearProgress *_progressBar;
    QLabel *_percent;
    QLabel *_error;
    ui::Button *_later;
    ui::Button *_download;
    ui::Button *_install;
};
