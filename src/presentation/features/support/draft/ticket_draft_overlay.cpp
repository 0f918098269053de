/*
 * Carries a draft's files from a form that stepped aside to the callback that reopens it. show
 * puts a pill on the navigator and watches that widget's events; the pill's signals lead to
 * capture, which adds files, or restore, which hands them back. Each change of content passes
 * through refreshPill, which also places the pill anew.
 */
#include "presentation/features/support/draft/ticket_draft_overlay.h"

#include "presentation/common/support/screenshot_service.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"

#include "ui/next_turn_call.h"

#include <QEvent>
#include <QWidget>

TicketDraftOverlay::TicketDraftOverlay(std::shared_ptr<ScreenshotService> screenshots)
    : _screenshots(std::move(screenshots))
    , _captureCall(std::make_unique<ui::NextTurnCall>(this, [this] { finishCapture(); }))
{ }

TicketDraftOverlay::~TicketDraftOverlay()
{
    hide();
}

void TicketDraftOverlay::show(QList<PendingAttachment> attachments, const QString &label,
    QWidget *navigator, Restore onRestore)
{
    // Must come before the new values are stored, since hide clears `_onRestore`.
    hide();
    _label = label;
    _onRestore = std::move(onRestore);
    _attachments = std::move(attachments);
    if (!navigator)
        return;
    _navigator = navigator;
    _pill = new TicketDraftPill(navigator);
    connect(_pill, &TicketDraftPill::openRequested, this, &TicketDraftOverlay::restore);
    connect(_pill, &TicketDraftPill::captureRequested, this, &TicketDraftOverlay::capture);
    navigator->installEventFilter(this);
    refreshPill();
    _pill->show();
}

void TicketDraftOverlay::hide()
{
    if (_navigator)
        _navigator->removeEventFilter(this);
    _navigator.clear();
    if (_pill) {
        _pill->hide();
        _pill->deleteLater();
    }
    _pill.clear();
    _onRestore = nullptr;
}

void TicketDraftOverlay::restore()
{
    // Files and callback are taken out first: hide clears the callback, and the callback may
    // itself start a new draft that replaces `_attachments`.
    const QList<PendingAttachment> attachments = _attachments;
    const Restore onRestore = std::move(_onRestore);
    hide();
    if (onRestore)
        onRestore(attachments);
}

void TicketDraftOverlay::capture()
{
    if (_capturing)
        return;
    _capturing = true;
    refreshPill();
    _captureCall->request();
}

void TicketDraftOverlay::finishCapture()
{
    // A failed capture yields no file, yet the flag below is still reset so that the next request
    // can run.
    if (const std::optional<PendingAttachment> shot = _screenshots->capture())
        _attachments.append(*shot);
    _capturing = false;
    refreshPill();
}

void TicketDraftOverlay::refreshPill()
{
    if (!_pill)
        return;
    _pill->setContent(_label, int(_attachments.size()), _capturing);
    place();
}

void TicketDraftOverlay::place()
{
    if (!_pill || !_navigator)
        return;
    _pill->adjustSize();
    const QSize size = _pill->sizeHint();
    const QRect area = _navigator->rect();
    // Centred along the bottom: in an area 1000 wide, a pill of 300 starts at 350.
    _pill->setGeometry((area.width() - size.width()) / 2,
        area.height() - TicketDraftPill::kBottomGap - size.height(), size.width(), size.height());
    _pill->raise();
}

bool TicketDraftOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Pages the navigator shows later would otherwise cover the pill.
    if (watched == _navigator
        && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded
            || event->type() == QEvent::LayoutRequest))
        place();
    return QObject::eventFilter(watched, event);
}
