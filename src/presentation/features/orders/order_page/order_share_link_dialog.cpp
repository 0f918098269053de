/*
 * Lets the user choose a link kind, a pricing mode and a validity day, generates the link and then
 * copies or opens it. The choices and the finished links live in _state; handlers change it and
 * call render(), which brings the widgets in line with it. While _generating is set, the inputs
 * are disabled and the dialog cannot be dismissed. The function at the end reads the settings,
 * supplies the fetch callback that does the generation, and waits until the dialog closes.
 */
#include "presentation/features/orders/order_page/order_share_link_dialog.h"

#include "core/providers/platform_providers.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/quotes/order.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/share_link_actions.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/orders/order_page/order_pdf_export.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLatestDays = 1825;
constexpr int kLinkLines = 3;
constexpr int kShareContentWidth = 560;
constexpr qreal kBoxRadius = 8;
constexpr int kSmallLoader = 16;

QString sharePricingTitle(const AppLocalizations &l10n, const QString &mode)
{
    if (mode == u"detailed")
        return texts::pdfPricingDetailed(l10n);
    if (mode == u"per_area")
        return texts::pdfPricingPerArea(l10n);
    // Any mode other than the two above, an unknown one included, gets the total-only title.
    return texts::pdfPricingTotalOnly(l10n);
}

/// The link with a break allowed between any two characters, so that it wraps inside the box.
QString wrappableShareLink(const QString &link)
{
    QString shown;
    for (const QChar character : link) {
        // A zero-width space goes between characters but not before the first, so "abc" gets two.
        // This text is for display; copying and opening by button use the link held in _state.
        if (!shown.isEmpty())
            shown.append(QChar(0x200B));
        shown.append(character);
    }
    return shown;
}

} // namespace

OrderShareLinkDialog::OrderShareLinkDialog(state::Scope &scope, QString quoteId,
    OrderShareLinkState initial, OrderShareLinkFetch fetch, QWidget *parent)
    : ui::Dialog(texts::shareQuoteTitle(pageTexts(parent)), parent)
    , _scope(scope)
    , _quoteId(std::move(quoteId))
    , _state(std::move(initial))
    , _fetch(std::move(fetch))
{
    setObjectName(u"orderShareLinkDialog"_s);
    setIconName(u"share"_s, ui::theme().colors.primary);
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.md);
    // The four builders below create widgets and store them in members without filling in the
    // current values. render() reads those members, so it has to come after all of them and after
    // _actionsLayout.
    column->addWidget(kindChoice());
    _description = new QLabel;
    _description->setObjectName(u"orderShareDescription"_s);
    _description->setWordWrap(true);
    _description->setMaximumWidth(kShareContentWidth);
    keepMutedText(_description);
    column->addWidget(_description);
    column->addWidget(validUntilRow());
    column->addWidget(pricingField());
    column->addWidget(linkBox());
    _actionsLayout = new QVBoxLayout;
    column->addLayout(_actionsLayout);
    render();
}

QWidget *OrderShareLinkDialog::kindChoice()
{
    const AppLocalizations l10n = pageTexts(this);
    _kind = new ui::SegmentedButton;
    _kind->setObjectName(u"orderShareLinkKind"_s);
    // The order of the segments matters: index 0 is the approval link and index 1 the document.
    // The handler below and render() both rely on it.
    _kind->addSegment(texts::shareApprovalLink(l10n), u"check_circle"_s);
    _kind->addSegment(texts::sharePdfLink(l10n), u"picture_as_pdf"_s);
    connect(_kind, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        // An empty selection is ignored and the current kind stays.
        if (chosen.isEmpty())
            return;
        _state.type = chosen.contains(1) ? QuoteShareLinkType::Pdf : QuoteShareLinkType::Approval;
        render();
    });
    return _kind;
}

// The label and button sit in a widget of their own, so that render() can hide both at once for an
// approval link.
QWidget *OrderShareLinkDialog::validUntilRow()
{
    const AppLocalizations l10n = pageTexts(this);
    _validUntilRow = new QWidget;
    QVBoxLayout *column = ui::column(_validUntilRow, ui::theme().spacing.xs);
    auto *label = new QLabel(texts::validUntil(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    column->addWidget(label);
    // Created without a caption; render() writes the chosen day on it.
    _validUntil = new ui::Button({}, ui::Button::Variant::Outlined);
    _validUntil->setObjectName(u"orderShareValidUntil"_s);
    _validUntil->setIconName(u"calendar_today"_s);
    _validUntil->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_validUntil, &ui::Button::clicked, this, &OrderShareLinkDialog::pickValidUntil);
    column->addWidget(_validUntil);
    return _validUntilRow;
}

QWidget *OrderShareLinkDialog::pricingField()
{
    const AppLocalizations l10n = pageTexts(this);
    _pricing = new AppDropdownField(l10n, texts::pdfPricingMode(l10n));
    _pricing->setObjectName(u"orderSharePricing"_s);
    QList<DropdownItem> items;
    for (const QString &mode : pdfPricingModes())
        items.append({ .value = mode, .text = sharePricingTitle(l10n, mode) });
    _pricing->setItems(items);
    // The choice goes into the state first, and render() then shows the field and the link as the
    // state has them.
    _pricing->setOnChanged([this](const QVariant &value) {
        _state.choosePricingMode(value.toString());
        render();
    });
    return _pricing;
}

// Builds the empty frame. Its content is replaced on each render by renderLinkBox(), while the
// frame and its layout stay.
QWidget *OrderShareLinkDialog::linkBox()
{
    _box = new ui::SurfaceFrame;
    _box->setObjectName(u"orderShareLinkBox"_s);
    _box->setRadius(kBoxRadius);
    const int inner = ui::theme().spacing.md;
    _boxLayout = ui::column(_box, 0, {}, QMargins(inner, inner, inner, inner));
    return _box;
}

// Brings the whole dialog in line with _state and _generating. Call it after changing either, as
// nothing updates the widgets by itself.
void OrderShareLinkDialog::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool pdf = _state.type == QuoteShareLinkType::Pdf;
    _kind->setSelected({ pdf ? 1 : 0 });
    _kind->setEnabled(!_generating);
    _description->setText(
        pdf ? texts::sharePdfLinkDescription(l10n) : texts::shareApprovalLinkDescription(l10n));
    // Hiding the row does not drop the day: generate() sends it for an approval link too, and
    // fetchOrderShareLink() saves it on the quote.
    _validUntilRow->setVisible(pdf);
    _validUntil->setText(DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
                             .formatDate(QDateTime(_state.validUntil, QTime(0, 0))));
    _validUntil->setEnabled(!_generating);
    _pricing->setValue(_state.pricingMode);
    _pricing->setEnabled(!_generating);
    renderLinkBox();
    renderActions();
}

void OrderShareLinkDialog::renderLinkBox()
{
    _box->setColors(ui::theme().colors.surfaceContainerHighest, QColor());
    // The old content goes first, since the box shows either the waiting line or the link and
    // would otherwise gain a row with each render.
    deleteLayoutItems(_boxLayout);
    auto *content = new QWidget;
    QHBoxLayout *row = ui::row(content, ui::theme().spacing.sm);
    _boxLayout->addWidget(content);
    // A widget made after its parent is already on screen starts hidden, so it is shown
    // explicitly.
    content->show();
    if (_generating) {
        auto *waiting = new QLabel(texts::generatingLink(pageTexts(this)));
        waiting->setObjectName(u"orderShareGenerating"_s);
        QFont font = ui::theme().font(ui::theme().text.bodySmall);
        font.setItalic(true);
        waiting->setFont(font);
        keepMutedText(waiting);
        row->addWidget(waiting, 1);
        row->addWidget(new AppLoader(kSmallLoader));
        // While waiting there is no link text and no copy button, even if an earlier link exists.
        return;
    }
    const std::optional<QString> &link = _state.currentLink();
    // Without a link the label stays empty and the copy button below is disabled.
    auto *text = new QLabel(link ? wrappableShareLink(*link) : QString());
    text->setObjectName(u"orderShareLinkText"_s);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Polishing applies the final style and font first, so that the line height measured next is
    // the one on screen.
    text->ensurePolished();
    // Leaves room for three lines: a line spacing of 15 gives a limit of 47 pixels. A longer link
    // is cut off in the box but not in what the copy button takes.
    text->setMaximumHeight(kLinkLines * text->fontMetrics().lineSpacing() + 2);
    keepTextColor(text, [] { return readableAccent(ui::theme().colors.primary); });
    row->addWidget(text, 1);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"orderShareCopyLink"_s);
    copy->setToolTip(texts::copyLink(pageTexts(this)));
    copy->setEnabled(link.has_value());
    connect(copy, &ui::IconButton::clicked, this, &OrderShareLinkDialog::copyLink);
    row->addWidget(copy);
}

// Rebuilds the buttons from scratch, because whether a link exists and whether a generation runs
// are handed over at construction.
void OrderShareLinkDialog::renderActions()
{
    deleteLayoutItems(_actionsLayout);
    ShareLinkActionHandlers handlers;
    // The handlers may hold this, because the widget that gets them is placed inside the dialog
    // and goes with it.
    handlers.onClose = [this] { reject(); };
    handlers.onGenerate = [this] { generate(); };
    handlers.onOpen = [this] { openLink(); };
    handlers.onCopy = [this] { copyMessage(); };
    // The desktop has no share sheet: Share puts the message on the clipboard.
    handlers.onShare = [this] { copyMessage(); };
    auto *actions = new ShareLinkActions(
        pageTexts(this), _state.currentLink().has_value(), _generating, handlers);
    _actionsLayout->addWidget(actions);
    actions->show();
}

void OrderShareLinkDialog::pickValidUntil()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = userToday(_scope);
    // A quote's day may already have passed, so the picker starts on the later of that day and
    // today, which keeps the start from falling before the range set below.
    ui::DatePicker picker({ texts::validUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        std::max(_state.validUntil, today), this);
    picker.setRange(today, today.addDays(kLatestDays));
    const QPointer<OrderShareLinkDialog> self(this);
    // A cancelled picker leaves the day and the links untouched.
    if (picker.exec() != QDialog::Accepted || !self)
        return;
    _state.chooseValidUntil(picker.selectedDate());
    render();
}

// Runs one generation with the choices as they stand now. Success and failure both clear the flag,
// allow dismissal again and render; success also stores the link.
void OrderShareLinkDialog::generate()
{
    if (_generating)
        return;
    // Set before render(), which disables the inputs and shows the waiting line by this flag.
    _generating = true;
    setDismissible(false);
    render();
    // A copy of the choices, so the running request does not depend on _state.
    const OrderShareRequest request { _quoteId, _state.type, _state.pricingMode,
        _state.validUntil };
    const QPointer self(this);
    runAction<QString>(
        this, [fetch = _fetch, request]() { return fetch(request); },
        [self, type = request.type](QString link) {
            self->_state.storeLink(type, link);
            self->_generating = false;
            self->setDismissible(true);
            self->render();
        },
        [self](const std::exception_ptr &) {
            // Nothing is stored here, so links made earlier show again after the render.
            self->_generating = false;
            self->setDismissible(true);
            self->render();
        });
}

// Copies the bare link, while copyMessage() wraps it in the introducing text. Both do nothing when
// the current choices have no link.
void OrderShareLinkDialog::copyLink()
{
    if (const std::optional<QString> &link = _state.currentLink()) {
        const AppLocalizations l10n = pageTexts(this);
        ClipboardHelper::copy(this, l10n, *link, { .message = texts::linkCopied(l10n) });
    }
}

void OrderShareLinkDialog::copyMessage()
{
    if (const std::optional<QString> &link = _state.currentLink()) {
        const AppLocalizations l10n = pageTexts(this);
        ClipboardHelper::copy(
            this, l10n, _state.message(l10n, *link), { .message = texts::messageCopied(l10n) });
    }
}

// Does nothing when there is no link, no plugin registry or no launcher registered in it.
void OrderShareLinkDialog::openLink()
{
    const std::optional<QString> &link = _state.currentLink();
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    if (!link || !registry)
        return;
    if (auto *launcher = registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher))
        launcher->launch(QUrl(*link));
}

// The order is taken by value because it is used after suspensions, when the caller's copy may be
// gone. The scope is kept by reference and pointer and must outlive the dialog.
QCoro::Task<void> showOrderShareLinkDialog(QWidget *page, state::Scope &scope, Order order)
{
    if (!order.quoteId)
        co_return;
    const QPointer<QWidget> alive(page);
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    const QuotePdfSettings settings
        = co_await sendingLook(scope, co_await readOrderPdfSettings(scope));
    // The page may have been destroyed while the settings were read, and its texts and window are
    // needed below.
    if (!alive)
        co_return;
    // Without a signed-in company the name is empty and the message is made with that.
    OrderShareLinkState initial = OrderShareLinkState::initial(
        order, settings, company ? company->name : QString(), userToday(scope));
    state::Scope *container = &scope;
    const AppLocalizations l10n = pageTexts(page);
    // The settings are captured by value, so all links made in this dialog use the settings read
    // when it opened. The page pointer goes along so that fetchOrderShareLink() can stop once the
    // page has left.
    OrderShareLinkFetch fetch = [container, alive, l10n, settings](OrderShareRequest request) {
        return fetchOrderShareLink(*container, alive, std::move(request),
            [container, l10n, settings](Quote quote, QString mode) {
                QuotePdfOptions options;
                options.showQuantities = settings.showQuantities;
                options.showSignature = settings.showSignature;
                options.headerTitleOverride = settings.documentTitle;
                // The same settings that gave the initial pricing mode are passed on whole, next
                // to the single options copied from them above.
                options.settingsOverride = settings;
                return generateQuotePdf(
                    *container, l10n, std::move(mode), std::move(quote), std::move(options));
            });
    };
    // The parent is the window, not the page, so the dialog is not destroyed along with the page.
    // The window can still destroy it, hence the QPointer.
    QPointer<OrderShareLinkDialog> dialog = new OrderShareLinkDialog(
        scope, *order.quoteId, std::move(initial), std::move(fetch), page->window());
    // Returns at once, unlike exec(); the wait for the closing is the co_await below.
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The pointer is null if the window has already destroyed the dialog. Otherwise the deletion
    // is left to the event loop, so that the dialog is not destroyed in the middle of its own
    // closing.
    if (dialog)
        dialog->deleteLater();
}
