#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ScreenshotService;
class QWidget;

namespace ui {
class NextTurnCall;
}

/// Keeps an unfinished ticket or reply while the user moves about the application to capture
/// screenshots for it: a floating pill above the pages of the navigator it was handed counts the
/// files gathered, captures the pages on request and hands the files back when opened. One per
/// application, so a new draft replaces the one before.
class TicketDraftOverlay : public QObject {
    Q_OBJECT
public:
    using Restore = std::function<void(QList<PendingAttachment>)>;

    explicit TicketDraftOverlay(std::shared_ptr<ScreenshotService> screenshots);
    ~TicketDraftOverlay() override;

    /// Shows the pill above `navigator`'s pages for a draft of these files, in place of any
    /// draft before; without a navigator the draft is kept but nothing shows.
    void show(QList<PendingAttachment> attachments, const QString &label, QWidget *navigator,
        Restore onRestore);
    /// Removes the pill; the files stay until the next draft.
    void hide();
    /// Removes the pill and hands a copy of the files to the restore action.
    void restore();
    /// Adds a capture of the application's pages, one at a time; a failed one adds nothing.
    void capture();

    [[nodiscard]] TicketDraftPill *pill() const { return _pill; }
    [[nodiscard]] const QList<PendingAttachment> &attachments() const { return _attachments; }
    [[nodiscard]] bool isCapturing() const { return _capturing; }
    [[nodiscard]] const QString &label() const { return _label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void refreshPill();
    void finishCapture();

    std::shared_ptr<ScreenshotService> _screenshots;
    QPointer<TicketDraftPill> _pill;
    QPointer<QWidget> _navigator;
    bool _capturing = false;
    QString _label;
    Restore _onRestore;
    QList<PendingAttachment> _attachments;
    // The capture runs on the next turn, once the pill has shown that it is capturing.
    std::unique_ptr<ui::NextTurnCall> _captureCall;
};
