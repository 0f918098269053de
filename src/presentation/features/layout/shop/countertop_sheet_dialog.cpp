/*
 * Collects what a countertop sheet needs and either previews it as a PDF or mails it. The fields
 * start with defaults; the watched project and the remembered settings then fill them in as they
 * arrive, replacing a text only while it is untouched. The labour rates load beside them and serve
 * to name the material. view() and send() validate first, lock the dialog and take their bytes
 * from pdf(), which reads the fields, the session and the project as they are at that call.
 */
#include "presentation/features/layout/shop/countertop_sheet_dialog.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/email_rule.h"
#include "core/utils/pdf_fonts.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/shop/countertop_sheet.h"
#include "features/layout/shop/countertop_sheet_mail.h"
#include "features/layout/shop/countertop_sheet_pdf.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/countertop_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/auth_state.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDate>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Also marks an untouched field: loadRemembered() overwrites the setback only while it still shows
// this value.
constexpr double kDefaultSetbackIn = 3;
constexpr double kDeepestSetbackIn = 12;
constexpr int kCountertopDialogWidth = 480;

} // namespace

CountertopSheetDialog::CountertopSheetDialog(
    state::Container &scope, CountertopSheetInputs inputs, QWidget *parent)
    : ui::Dialog(texts::ctsTitle(pageTexts(parent)), parent)
    , _scope(scope)
    , _inputs(std::move(inputs))
    , _fileName(texts::ctsTitle(pageTexts(parent)) + u" – "_s
          + userToday(scope).toString(u"yyyy-MM-dd"_s) + u".pdf"_s)
{
    setObjectName(u"countertopSheetDialog"_s);
    // Must come first, because the project watch and loadRemembered() write to the fields created
    // here.
    buildFields();
    _projectWatch = _scope.listen(
        projectDetailProvider(_inputs.projectId),
        [this](const auto &, const state::AsyncValue<Project> &next) {
            // Only the first loaded project is taken. Later updates of it leave the dialog's texts
            // alone.
            if (!_project && next.hasValue())
                takeProject(next.value());
        },
        true);
    loadRemembered();
    loadRates();
}

void CountertopSheetDialog::ask(
    state::Container &scope, CountertopSheetInputs inputs, QWidget *parent)
{
    auto *dialog = new CountertopSheetDialog(scope, std::move(inputs), parent);
    // Nobody keeps a pointer to the dialog, so Qt deletes it on close. This is why the coroutines
    // below hold it through a QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CountertopSheetDialog::buildFields()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const layout::CountertopSheet pieces = sheet(kDefaultSetbackIn);
    // Counted over all pieces: one piece with two sink cutouts and another with only a cutout of a
    // different kind give 2.
    qsizetype sinkCutouts = 0;
    for (const layout::SheetPiece &piece : pieces.pieces)
        sinkCutouts += std::count_if(piece.cutouts.begin(), piece.cutouts.end(),
            [](const layout::SheetCutout &cut) { return cut.sink; });
    auto *summary = new QLabel(texts::ctsSummary(l10n, pieces.pieces.size(),
        areaText(pieces.takeoff.sqFt(), layout::ShopUnits::current().metric, l10n), sinkCutouts));
    summary->setObjectName(u"cts-summary"_s);
    contentLayout()->addWidget(summary);

    _setback = new ui::TextField(texts::ctsSetback(l10n));
    _setback->setObjectName(u"cts-setback"_s);
    _setback->setText(layout::formatInches(kDefaultSetbackIn, false, layout::ShopUnits::current()));
    _edge = new ui::TextField(texts::ctsEdgeProfile(l10n));
    _edge->setObjectName(u"cts-edge"_s);
    _edge->setHint(texts::ctsEdgeHint(l10n));
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(_setback);
    row->addWidget(_edge);
    contentLayout()->addLayout(row);

    _email = new ui::TextField(texts::ctsFabricator(l10n));
    _email->setObjectName(u"cts-email"_s);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _subject = new ui::TextField(texts::ctsSubject(l10n));
    _subject->setObjectName(u"cts-subject"_s);
    // Built from an empty title, as no project is stored yet. takeProject() builds the same text
    // again to find out whether the user has edited the field, so the two calls must stay alike.
    _subject->setText(layout::countertopSheetSubject(QString(), l10n));
    _message = new ui::TextArea(texts::ctsMessage(l10n), 5);
    _message->setObjectName(u"cts-message"_s);
    _message->setHelperText(texts::ctsAttachedNote(l10n));
    _message->setText(defaultMessage());
    for (QWidget *field : std::initializer_list<QWidget *> { _email, _subject, _message })
        contentLayout()->addWidget(field);
    contentLayout()->setSpacing(ui::theme().spacing.md);
    surface()->setMinimumWidth(kCountertopDialogWidth);

    _viewButton = addAction(texts::ctsView(l10n), ActionRole::Secondary);
    _viewButton->setObjectName(u"cts-view"_s);
    _viewButton->setIconName(u"picture_as_pdf"_s);
    _viewButton->setToolTip(texts::ctsView(l10n));
    connect(_viewButton, &QAbstractButton::clicked, this, &CountertopSheetDialog::view);
    _cancelButton = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancelButton->setObjectName(u"cts-cancel"_s);
    _sendButton = addAction(texts::ctsSendShort(l10n), ActionRole::Primary);
    _sendButton->setObjectName(u"cts-send"_s);
    _sendButton->setToolTip(texts::ctsSend(l10n));
    connect(_sendButton, &QAbstractButton::clicked, this, &CountertopSheetDialog::send);
}

QString CountertopSheetDialog::title() const
{
    // Empty until the project has arrived, and pdf() then leaves the job out of the sheet.
    if (!_project)
        return {};
    return _project->title.value_or(_project->name()).trimmed();
}

layout::CountertopSheet CountertopSheetDialog::sheet(double setbackIn) const
{
    // Built anew on each call, so the summary and the message can use the default setback while
    // the PDF uses the typed one.
    return layout::countertopSheet(_inputs.doc, _inputs.skuById, setbackIn);
}

QString CountertopSheetDialog::defaultMessage() const
{
    // The text depends on the project and the session at the time of the call, so it changes once
    // takeProject() has stored the project. Without a signed-in user or a company the matching
    // sender names stay unset.
    const AuthState &session = _scope.read(authProvider);
    layout::CountertopMailSender sender { .title = title(),
        .address = _project ? _project->fullAddress().value_or(QString()) : QString() };
    if (session.user) {
        sender.userName = session.user->name;
        if (session.user->company)
            sender.companyName = session.user->company->name;
    }
    return layout::countertopSheetMessage(
        sheet(kDefaultSetbackIn), sender, pageTexts(parentWidget()));
}

void CountertopSheetDialog::takeProject(const Project &project)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // Both bare texts have to be made before _project is set, since defaultMessage() reads it.
    // Made afterwards, the bare message would already name the project, and an untouched field
    // would no longer match it.
    const QString bareSubject = layout::countertopSheetSubject(QString(), l10n);
    const QString bareMessage = defaultMessage();
    _project = project;
    // An edited text differs from the bare one and stays as the user typed it; the message below
    // follows the same rule.
    if (_subject->text() == bareSubject)
        _subject->setText(layout::countertopSheetSubject(title(), l10n));
    if (_message->text() == bareMessage)
        _message->setText(defaultMessage());
}

void CountertopSheetDialog::loadRemembered()
{
    const auto source = _scope.read(layoutHolderProvider);
    runForOwner(this, [self = QPointer(this), source, id = _inputs.projectId]() -> QCoro::Task<> {
        try {
            const CountertopSheetSettings settings = co_await source->countertopSheetSettings(id);
            // The dialog may have been closed and deleted while the settings were loading.
            if (!self)
                co_return;
            if (self->_email->text().isEmpty())
                self->_email->setText(settings.fabricatorEmail.value_or(QString()));
            const layout::ShopUnits &units = layout::ShopUnits::current();
            // The comparison is between formatted texts in the current shop units, the same way
            // buildFields() filled the field, so both calls need the same arguments.
            if (self->_setback->text() == layout::formatInches(kDefaultSetbackIn, false, units))
                self->_setback->setText(layout::formatInches(settings.sinkSetbackIn, false, units));
        } catch (...) {
            // A failure is only logged: the fields keep their defaults and the sheet can still be
            // viewed and sent.
            qDebug().noquote() << u"countertop sheet settings: "_s
                    + describeFailure(std::current_exception());
        }
    });
}

void CountertopSheetDialog::loadRates()
{
    // The rates are used only to find the material's name in pdf(), so nothing is fetched when the
    // drawing has no labour rate chosen for its countertop.
    const std::optional<layout::CountertopChoice> &choice = _inputs.doc.takeoff().countertop;
    if (!choice || !choice->laborRateId)
        return;
    const auto catalog = _scope.read(layoutPricingProvider);
    runForOwner(this, [self = QPointer(this), catalog]() -> QCoro::Task<> {
        try {
            QList<LaborRate> rates = co_await catalog->getLaborRates();
            // Until this runs the list is empty, and a PDF built in the meantime simply carries no
            // material.
            if (self)
                self->_rates = std::move(rates);
        } catch (...) {
            qDebug().noquote() << u"countertop sheet labour rates: "_s
                    + describeFailure(std::current_exception());
        }
    });
}

std::optional<double> CountertopSheetDialog::setbackIn() const
{
    const std::optional<double> setback
        = layout::parseInches(_setback->text(), layout::ShopUnits::current());
    // Text that cannot be read and a setback that is too deep end the same way, with no value. The
    // small margin lets a rounding error from unit conversion pass: 12.0000000001 is accepted,
    // 12.01 is not.
    if (!setback || *setback > kDeepestSetbackIn + 1e-9)
        return std::nullopt;
    return setback;
}

bool CountertopSheetDialog::validateSetback()
{
    const bool setbackValid = setbackIn().has_value();
    // Setting an empty text also clears the error left by an earlier attempt.
    _setback->setErrorText(setbackValid ? QString() : texts::ctsSetbackError(pageTexts(this)));
    return setbackValid;
}

bool CountertopSheetDialog::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    // Kept in a variable instead of returning early, so that a bad setback and a bad address are
    // both marked in one go.
    const bool setbackValid = validateSetback();
    const QString email = _email->text().trimmed();
    // The empty case is tested first, to ask for an address rather than call a blank one invalid.
    const QString emailError = email.isEmpty() ? texts::pleaseEnterEmail(l10n)
        : isEmailAddress(email)                ? QString()
                                               : texts::pleaseEnterValidEmail(l10n);
    _email->setErrorText(emailError);
    return setbackValid && emailError.isEmpty();
}

QByteArray CountertopSheetDialog::pdf() const
{
    // view() and send() validate the setback before they get here, so the default is only a
    // fallback.
    const layout::CountertopSheet built = sheet(setbackIn().value_or(kDefaultSetbackIn));
    const AuthState &session = _scope.read(authProvider);
    layout::CountertopSheetInfo info { .date = userNow(_scope) };
    if (session.user && session.user->company)
        info.dealer = session.user->company->name;
    if (!title().isEmpty())
        info.job = title();
    if (_project) {
        if (_project->client)
            info.client = _project->client->name;
        info.address = _project->fullAddress();
    }
    const std::optional<layout::CountertopChoice> &choice = _inputs.doc.takeoff().countertop;
    if (choice && choice->laborRateId) {
        // An id that is not in the list, or a list that has not loaded yet, leaves the material
        // unset instead of failing the sheet.
        const auto rate = std::find_if(_rates.begin(), _rates.end(),
            [&](const LaborRate &candidate) { return candidate.id == *choice->laborRateId; });
        if (rate != _rates.end())
            info.material = rate->name;
    }
    const QString edge = _edge->text().trimmed();
    if (!edge.isEmpty())
        info.edgeProfile = edge;
    return layout::buildCountertopSheetPdf(
        built, info, PdfFonts::shared().loadTheme(), pageTexts(parentWidget()));
}

void CountertopSheetDialog::setBusy(bool busy)
{
    // Closing is blocked together with the buttons, so the dialog stays open until the work ends.
    // Each path that sets busy has to end in setBusy(false) or in accept(), or the user could not
    // leave the dialog.
    for (ui::Button *button : { _viewButton, _cancelButton, _sendButton })
        button->setEnabled(!busy);
    setDismissible(!busy);
}

void CountertopSheetDialog::view()
{
    // Looking at the sheet needs no fabricator: only sending asks for the address.
    if (!validateSetback())
        return;
    setBusy(true);
    runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
        try {
            // Built inside the try block, so that a failure while making the PDF is shown as a
            // notice and the dialog is unlocked below.
            const QByteArray bytes = self->pdf();
            co_await showPdfPreviewDialog(self, self->_fileName, bytes);
        } catch (...) {
            if (self)
                SnackBarHelper::showApiError(self, std::current_exception());
        }
        // Reached after the preview closes and after a failure alike. The dialog is checked again
        // because it may have gone during the wait.
        if (self)
            self->setBusy(false);
    });
}

void CountertopSheetDialog::send()
{
    if (!validate())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString address = _email->text().trimmed();
    // validate() has just parsed the same text, so the value is present.
    const double setback = *setbackIn();
    setBusy(true);
    const auto source = _scope.read(layoutHolderProvider);
    // A blank subject does not go out empty; the generated one takes its place.
    const QString subject = _subject->text().trimmed().isEmpty()
        ? layout::countertopSheetSubject(title(), l10n)
        : _subject->text().trimmed();
    const QString body = layout::countertopSheetHtml(_message->text());
    const QByteArray bytes = pdf();
    // The request works on copies made above and does not touch the dialog's fields while it
    // waits. A failed send only unlocks the dialog, so the typed texts are still there for another
    // try.
    runAction(this,
        [source, address, setback, subject, body, bytes, id = _inputs.projectId,
            name = _fileName]() -> QCoro::Task<> {
            co_await source->sendCountertopSheet({ .projectId = id,
                                                     .messageBody = body,
                                                     .fileName = name,
                                                     .pdf = bytes,
                                                     .subject = subject,
                                                     .recipientEmail = address },
                setback);
        },
        { .done =
                [this, l10n, address] {
                    // Taken before accept(), which closes the dialog and leads to its deletion.
                    // The notice has to sit on a widget that stays.
                    QWidget *host = parentWidget();
                    accept();
                    SnackBarHelper::showSuccess(host, texts::ctsSent(l10n, address));
                },
            .failed = [this](const std::exception_ptr &) { setBusy(false); } });
}
