/*
 * Shows a customer's signature in one of three views of a stacked layout: none given, stored, or
 * being drawn. setCapturing() is the one switch between them; it builds the first two anew from
 * _args each time and keeps the drawing view once built. save() checks the pad and the name, waits
 * for the host's onSave, and writes the result into _args only when that succeeded, so the stored
 * view that follows shows the new signature.
 */
#include "presentation/common/calendar/customer_signature_card.h"

#include "core/services/timezone_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/signature_image.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/signature_pad.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

QLabel *signatureTitle(const QString &text)
{
    auto *title = new QLabel(text);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return title;
}

} // namespace

QString signedAtText(const QDateTime &signedAt, const QString &zone, const DateFormatContext &dates,
    const std::function<QString(QString date, QString time)> &dateAtTime)
{
    // Date and time are both taken from the converted moment, so the zone can change the date as
    // well: 23:30 UTC is shown as 01:30 of the next day at UTC+2.
    const QDateTime shown = zone.isEmpty() ? signedAt.toLocalTime()
                                           : TimezoneService::convertToTimezone(signedAt, zone);
    return dateAtTime(dates.formatDate(shown), dates.formatTime(shown));
}

CustomerSignatureCard::CustomerSignatureCard(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _views(new QStackedLayout(this))
{
    setObjectName(u"customerSignatureCard"_s);
    // Opens on the pad only when that is asked for, collecting is allowed and no signature was
    // given. A signature given as empty text counts as given here, so such a card opens on the
    // empty view.
    setCapturing(_args.captureOnOpen && _args.canCollect && !_args.signature);
}

bool CustomerSignatureCard::isCapturing() const
{
    // The drawing view stays in the stack after it is left, so its existence alone does not mean
    // that it is showing.
    return _capture && _views->currentWidget() == _capture;
}

void CustomerSignatureCard::setCapturing(bool capturing)
{
    QWidget *next = nullptr;
    if (capturing) {
        if (!_capture) {
            _capture = buildCapture();
            _views->addWidget(_capture);
        }
        next = _capture;
    } else {
        // Built on each call, so that it picks up what save() has put into _args since the last
        // one.
        QWidget *view
            = _args.signature && !_args.signature->isEmpty() ? buildStored() : buildEmpty();
        _views->addWidget(view);
        next = view;
    }
    // The drawing view is spared because _pad, _name and _save point into it. The others are
    // deleted later, not at once, since this can run from a click on a button inside the view
    // being replaced, as with the collect button.
    if (_shown && _shown != _capture && _shown != next) {
        _views->removeWidget(_shown);
        _shown->deleteLater();
    }
    _shown = next;
    _views->setCurrentWidget(next);
}

QWidget *CustomerSignatureCard::buildEmpty()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *view = new QWidget;
    QVBoxLayout *layout = ui::column(view, ui::theme().spacing.sm);
    layout->addWidget(signatureTitle(texts::customerSignature(l10n)));
    auto *none = new QLabel(texts::noSignature(l10n));
    none->setObjectName(u"signatureNone"_s);
    none->setAlignment(Qt::AlignCenter);
    none->setMinimumHeight(120);
    keepMutedText(none);
    layout->addWidget(none);
    if (_args.canCollect) {
        auto *collect = new ui::Button(texts::collectSignature(l10n));
        collect->setObjectName(u"signatureCollect"_s);
        collect->setIconName(u"draw"_s);
        connect(collect, &ui::Button::clicked, this, [this] { setCapturing(true); });
        layout->addWidget(collect);
    }
    return view;
}

// Called only when _args.signature holds a text that is not empty, which is why it is dereferenced
// below without a test.
QWidget *CustomerSignatureCard::buildStored()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *view = new QWidget;
    QVBoxLayout *layout = ui::column(view, ui::theme().spacing.sm);
    auto *header = new QHBoxLayout;
    header->addWidget(signatureTitle(texts::customerSignature(l10n)), 1);
    auto *signedBadge = new QLabel(texts::signed_(l10n));
    signedBadge->setObjectName(u"signatureSigned"_s);
    header->addWidget(signedBadge);
    layout->addLayout(header);
    auto *image = new QLabel;
    image->setObjectName(u"signatureImage"_s);
    image->setFixedHeight(80);
    image->setAlignment(Qt::AlignCenter);
    QPixmap picture;
    // Bytes that are no readable picture make loadFromData() return false, and the label then
    // shows a pen sign in place of the image.
    if (picture.loadFromData(signatureImageBytes(*_args.signature)))
        image->setPixmap(picture.scaledToHeight(80, Qt::SmoothTransformation));
    else
        image->setText(u"✎"_s);
    layout->addWidget(image);
    auto *name = new QLabel(_args.signerName.value_or(texts::customer(l10n)));
    name->setObjectName(u"signatureSigner"_s);
    layout->addWidget(name);
    if (_args.signedAt) {
        const DateFormatContext dates
            = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
        auto *when = new QLabel(
            signedAtText(*_args.signedAt, _args.zone, dates, [&l10n](QString date, QString time) {
                return texts::signedAtDate(l10n, texts::dateAtTime(l10n, date, time));
            }));
        when->setObjectName(u"signatureSignedAt"_s);
        keepMutedText(when);
        layout->addWidget(when);
    }
    return view;
}

QWidget *CustomerSignatureCard::buildCapture()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *view = new QWidget;
    QVBoxLayout *layout = ui::column(view, ui::theme().spacing.sm);
    layout->addWidget(signatureTitle(texts::collectSignature(l10n)));
    _name = new ui::TextField(texts::customerName(l10n));
    _name->setObjectName(u"signatureName"_s);
    _name->setText(_args.defaultCustomerName.value_or(QString()));
    layout->addWidget(_name);
    _pad = new SignaturePad;
    _pad->setObjectName(u"signaturePad"_s);
    layout->addWidget(_pad);
    auto *clear = new ui::Button(texts::clear(l10n), ui::Button::Variant::Text);
    clear->setObjectName(u"signatureClear"_s);
    connect(clear, &ui::Button::clicked, _pad, &SignaturePad::clear);
    layout->addWidget(clear, 0, Qt::AlignRight);
    auto *actions = new QHBoxLayout;
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Outlined);
    cancel->setObjectName(u"signatureCancel"_s);
    connect(cancel, &ui::Button::clicked, this, &CustomerSignatureCard::leaveCapture);
    _save = new ui::Button(texts::save(l10n));
    _save->setObjectName(u"signatureSave"_s);
    connect(_save, &ui::Button::clicked, this,
        [this] { runForOwner(this, [this] { return save(); }); });
    actions->addWidget(cancel, 1);
    actions->addWidget(_save, 1);
    layout->addLayout(actions);
    return view;
}

// The drawing view is reused, so cancelling has to empty the pad and put the default name back by
// hand; otherwise the next opening would show the abandoned attempt.
void CustomerSignatureCard::leaveCapture()
{
    _pad->clear();
    _name->setText(_args.defaultCustomerName.value_or(QString()));
    setCapturing(false);
}

QCoro::Task<> CustomerSignatureCard::save()
{
    const AppLocalizations l10n = pageTexts(this);
    // These checks come before the save button is disabled, so each early return leaves it ready
    // for another click.
    if (_pad->isEmpty()) {
        SnackBarHelper::showWarning(this, texts::pleaseCollectSignature(l10n));
        co_return;
    }
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        SnackBarHelper::showWarning(this, texts::pleaseEnterCustomerName(l10n));
        co_return;
    }
    const QByteArray png = _pad->toPng();
    if (png.isEmpty()) {
        SnackBarHelper::showError(
            this, texts::errorSaving(l10n, texts::failedToExportSignature(l10n)));
        co_return;
    }
    // The card can be destroyed while the host saves, so after the await nothing of it may be
    // touched until this pointer has been tested. The button stays disabled meanwhile, so that a
    // second click does not start a second save.
    QPointer<CustomerSignatureCard> self(this);
    _save->setEnabled(false);
    const QString dataUrl = signatureDataUrl(png);
    // A refused save keeps the drawing and the name for another try.
    auto saving = awaitAction(this, _args.onSave(dataUrl, name));
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    _save->setEnabled(true);
    if (!saved)
        co_return;
    // The card fills in its own _args and does not wait for the host to pass new ones;
    // setCapturing(false) then builds its view from them. The time is the clock's once the save
    // has finished, not when the drawing was made.
    _args.signature = dataUrl;
    _args.signerName = name;
    _args.signedAt = _args.clock->now();
    setCapturing(false);
}
