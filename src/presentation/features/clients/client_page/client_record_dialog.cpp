/*
 * Puts a form into a scroll area above Cancel and Save and sizes the dialog to fit it. A subclass
 * hands over its form with setForm, reacts to saveRequested, switches setSaving on while it writes
 * and ends with finishSave. The event filter asks for a new placement whenever the form's layout
 * changes, and surfaceGeometry works out the height from the form at the chosen width.
 */
#include "presentation/features/clients/client_page/client_record_dialog.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/buttons/button.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Room for the title and the actions stays around the scrolling form.
constexpr qreal kRecordFormHeightShare = 0.7;

} // namespace

ClientRecordDialog::ClientRecordDialog(
    const QString &title, std::function<int(int)> widthFor, QWidget *parent, int savingLoaderSize)
    : ui::Dialog(title, parent)
    , _widthFor(std::move(widthFor))
    , _scroll(new QScrollArea)
{
    const AppLocalizations l10n = pageTexts(parent);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout()->addWidget(_scroll);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"recordDialogCancel"_s);
    // Save is given no result code, unlike Cancel: its click is passed on as saveRequested, and
    // finishSave accepts the dialog once the write has succeeded.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"recordDialogSave"_s);
    _loader = new AppLoader(savingLoaderSize, {}, _save);
    _loader->hide();
    _save->setIconCover(_loader);
    connect(_save, &ui::Button::clicked, this, &ClientRecordDialog::saveRequested);
}

void ClientRecordDialog::setForm(QWidget *form)
{
    _scroll->setWidget(form);
    form->installEventFilter(this);
}

bool ClientRecordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends LayoutRequest to the form when its layout needs redoing. The event is only
    // observed, and still goes on to the base class.
    if (watched == _scroll->widget() && event->type() == QEvent::LayoutRequest && isVisible())
        placeSurface();
    return ui::Dialog::eventFilter(watched, event);
}

void ClientRecordDialog::setSaving(bool saving)
{
    _saving = saving;
    _cancel->setEnabled(!saving);
    _save->setEnabled(!saving);
    _loader->setVisible(saving);
}

void ClientRecordDialog::finishSave(const std::exception_ptr &failure, const QString &success)
{
    setSaving(false);
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        return;
    }
    // The message goes to the parent because this dialog closes right after, while a failure is
    // shown on the dialog that stays open.
    SnackBarHelper::showSuccess(parentWidget(), success);
    accept();
}

QRect ClientRecordDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(_widthFor(overlay.width()), overlay.width());
    if (QWidget *form = _scroll->widget()) {
        // A form of wrapping texts is as tall as it is at the width the dialog gives it, not
        // at the width of its own size hint.
        const QMargins card = contentLayout()->parentWidget()->layout()->contentsMargins();
        const int formWidth = width - card.left() - card.right();
        const int needed = form->hasHeightForWidth() ? form->heightForWidth(formWidth) : -1;
        // With an overlay 1000 high the form gets at most 700: a form needing 900 scrolls within
        // 700, one needing 300 gets 300.
        const int most = int(overlay.height() * kRecordFormHeightShare);
        _scroll->setFixedHeight(qMin(needed > 0 ? needed : form->sizeHint().height(), most));
    }
    // Asked only after the scroll area has its fixed height, since the surface's own height
    // depends on it.
    const int hinted = surface()->heightForWidth(width);
    const int height = qMin(hinted > 0 ? hinted : surface()->sizeHint().height(), overlay.height());
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}
