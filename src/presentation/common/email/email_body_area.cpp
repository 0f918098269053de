/*
 * Keeps three things in step: the body text, the editor on its desk and the preview of the wrapped
 * e-mail. Edits come in through the desk's callback, are stored at once and reach the preview
 * after a pause. The company design arrives separately from a provider and refreshes both the
 * strips around the editor and the preview. The stored body is the source from which the preview
 * and a renewed editor are filled.
 */
#include "presentation/common/email/email_body_area.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/email/email_body_wrapping.h"
#include "presentation/common/email/email_editor_desk.h"
#include "presentation/common/email/email_wrapper_provider.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaneGap = 16;

QWidget *previewPane(const AppLocalizations &l10n, HtmlPreviewWidget *preview)
{
    auto *pane = new QWidget;
    pane->setObjectName(u"emailPreviewPane"_s);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *label = new QWidget;
    auto *labelRow = new QHBoxLayout(label);
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addWidget(new IconView(u"visibility"_s, 16, ui::theme().colors.onSurfaceVariant));
    auto *title = new QLabel(texts::preview(l10n));
    title->setFont(ui::theme().font(ui::theme().text.labelLarge));
    labelRow->addWidget(title);
    labelRow->addStretch(1);
    column->addWidget(label);
    preview->setObjectName(u"emailPreview"_s);
    column->addWidget(preview, 1);
    return pane;
}

} // namespace

EmailBodyArea::EmailBodyArea(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _desk(nullptr)
    , _previewPane(nullptr)
    , _preview(nullptr)
    , _previewTimer(new QTimer(this))
{
    setObjectName(u"emailBodyArea"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _desk = new EmailEditorDesk(l10n, [this](const QString &html) { bodyEdited(html); });
    _preview = new HtmlPreviewWidget(l10n, QString());
    _previewPane = previewPane(l10n, _preview);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPaneGap);
    // With stretches 3 and 2, a width of 1016 leaves 1000 after the gap, shared as 600 and 400 if
    // the panes' size limits allow it.
    row->addWidget(_desk, 3);
    row->addWidget(_previewPane, 2);
    _previewTimer->setSingleShot(true);
    _previewTimer->setInterval(kPreviewDelayMs);
    _wrapperWatch
        = state::watch(scope, emailWrapperProvider, this, [this](const auto &) { takeWrapper(); });
    // Picks up a design that is already loaded, without relying on the watch to report it.
    takeWrapper();
}

EmailBodyArea::~EmailBodyArea() = default;

HtmlEditorWidget *EmailBodyArea::editor() const
{
    return _desk->editor();
}

// While the provider has no value or an empty one, the design taken earlier stays in use. An
// unchanged design is ignored, so the strips are not set again.
void EmailBodyArea::takeWrapper()
{
    const auto wrapper = _scope.read(emailWrapperProvider);
    if (!wrapper.hasValue() || wrapper.value().isEmpty() || wrapper.value() == _wrapper)
        return;
    _wrapper = wrapper.value();
    _desk->setStrips(emailBrandingStrip(_wrapper, true), emailBrandingStrip(_wrapper, false));
    // Runs on a later pass of the event loop and reads the body then, so an edit made in between
    // is included. With this object as context, the call is dropped if the area is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { showPreviewOf(_bodyHtml); });
}

void EmailBodyArea::bodyEdited(const QString &html)
{
    _bodyHtml = html;
    // The previous connection holds older text and must go, or each pause would render every
    // earlier edit as well. Starting a running timer restarts its wait: edits at 0 and 200 ms give
    // one preview, at about 550 ms. This removes all connections of the timer, so nothing else can
    // listen to it.
    _previewTimer->disconnect();
    connect(_previewTimer, &QTimer::timeout, this, [this, html] { showPreviewOf(html); });
    _previewTimer->start();
}

// Until a design has been taken, the body is shown in a bare page.
void EmailBodyArea::showPreviewOf(const QString &body)
{
    _previewHtml = wrapEmailBody(_wrapper, body);
    _preview->setHtml(_previewHtml);
}

void EmailBodyArea::setBody(const QString &html)
{
    _bodyHtml = html;
    showPreviewOf(html);
    // The editor is looked up when the call runs, not when it is posted, so the text goes to
    // whichever editor the desk holds by then.
    QTimer::singleShot(0, this, [this, html] {
        if (editor())
            editor()->setHtml(html);
    });
}

void EmailBodyArea::setNarrow(bool narrow)
{
    if (narrow == _narrow)
        return;
    _narrow = narrow;
    arrange();
}

void EmailBodyArea::setPreviewShown(bool shown)
{
    if (shown == _previewShown)
        return;
    _previewShown = shown;
    arrange();
}

void EmailBodyArea::arrange()
{
    // Wide, both panes are visible whatever the preview switch says; narrow, exactly one is. The
    // switch keeps its value while wide and takes effect again on narrowing.
    const bool deskShown = !_narrow || !_previewShown;
    // The editor is made afresh from the body whenever it comes back into view.
    if (deskShown && !_deskShown)
        _desk->renewEditor(_bodyHtml);
    // Remembering the last state limits renewal to the change from hidden to shown. It starts as
    // true, so the first arrangement does not replace the editor made by the constructor.
    _deskShown = deskShown;
    _desk->setVisible(deskShown);
    _previewPane->setVisible(!_narrow || _previewShown);
}
