/*
 * Builds the tabbed card that lists one client's invoices, quotes, orders, payments and contracts.
 * The constructor reads the user's rights, the currency settings and the money visibility once,
 * then creates a page, a row builder and a watch for each kind of document the user may see. When
 * a watched list reports a change, its page turns the records into plain rows and replaces its
 * content with a loader, an error, an empty note or a scrolling list of tiles. A click on a tile
 * pushes the location stored in its row. Tabs and pages are matched by index alone, so they must
 * be added together and in the same order.
 */
#include "presentation/features/clients/client_page/client_documents_section.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/projects/contract.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/client_documents_providers.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/clients/client_page/client_document_statuses.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/navigation/tab_bar.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The stack of pages keeps this height whatever it holds, so a long list scrolls inside its page
// instead of stretching the client's page.
constexpr int kDocumentsHeight = 300;

// One document as its tile shows it.
struct DocumentRow {
    // The row builders fill this struct by position, and several neighbours are QStrings, so
    // swapping two fields here would still compile but show the wrong text. Change the order only
    // together with the five builders in the constructor.
    QString id;
    QString icon;
    DocumentStatus status;
    QString primary;
    QString subtitle;
    // Without a value the tile has no amount label at all; a hidden amount is different and
    // arrives as the text "***".
    std::optional<QString> amount;
    std::optional<QString> code;
    QString location; // empty: the tile opens nothing
};

QColor documentColor(const DocumentStatus &status)
{
    // The flag has to be tested first: a primary status may carry colour 0, which would come out
    // transparent.
    return status.primary ? ui::theme().colors.primary
                          : readableAccent(QColor::fromRgba(status.color));
}

// A rounded box filled with `color` at 12 %, holding `child`.
ui::SurfaceFrame *documentTintBox(QWidget *child, const QColor &color, int radius, QWidget *parent)
{
    auto *box = new ui::SurfaceFrame(parent);
    // The tint is the same colour at low opacity, so whatever lies behind the box shows through
    // and the child drawn in the full colour stands out.
    QColor fill = color;
    fill.setAlphaF(0.12);
    box->setColors(fill, Qt::transparent);
    box->setRadius(radius);
    auto *inside = new QHBoxLayout(box);
    // This padding suits a short text such as the status label; a caller with a fixed-size box has
    // to reset it.
    inside->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs);
    // Adding the child to the box's layout also makes the box its parent, which is why callers may
    // pass a widget created without one.
    inside->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

// Lays out one row from left to right: tinted icon, project code and title above the subtitle,
// amount above the status, and a chevron. The tile copies only the location from the row, since
// the rest is already in its child widgets, and it does not update itself: a changed document gets
// a new tile when the page shows its list again.
class DocumentTile : public QWidget {
public:
    explicit DocumentTile(const DocumentRow &row)
        : _location(row.location)
    {
        // The record's id makes the name distinct per document, so a single tile can be looked up
        // by it.
        setObjectName(u"clientDocument_"_s + row.id);
        setCursor(Qt::PointingHandCursor);
        const QColor color = documentColor(row.status);
        auto *line = new QHBoxLayout(this);
        line->setContentsMargins(ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        ui::SurfaceFrame *iconBox
            = documentTintBox(new IconView(row.icon, 20, color), color, 8, this);
        iconBox->setFixedSize(32, 32);
        // Clears the text padding set by documentTintBox, so that the 20-pixel icon sits in the
        // 32-pixel square with 6 pixels free on each side.
        iconBox->layout()->setContentsMargins(0, 0, 0, 0);
        line->addWidget(iconBox);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(ui::theme().spacing.xxs);
        auto *top = new QHBoxLayout;
        top->setSpacing(ui::theme().spacing.xs);
        if (row.code && !row.code->isEmpty())
            top->addWidget(new ProjectCodeBadge(*row.code, false, this));
        auto *primary = new QLabel(row.primary, this);
        primary->setObjectName(u"clientDocumentTitle"_s);
        primary->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
        // The stretch gives the title the width left over by the badge, which keeps the badge at
        // its own size on the left.
        top->addWidget(primary, 1);
        texts->addLayout(top);
        // Skipped when empty, so that a document without a project does not leave a blank line
        // under its title.
        if (!row.subtitle.isEmpty()) {
            auto *subtitle = new QLabel(row.subtitle, this);
            subtitle->setObjectName(u"clientDocumentSubtitle"_s);
            subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
            keepMutedText(subtitle);
            texts->addWidget(subtitle);
        }
        line->addLayout(texts, 1);
        auto *figures = new QVBoxLayout;
        figures->setSpacing(ui::theme().spacing.xxs);
        if (row.amount) {
            auto *amount = new QLabel(*row.amount, this);
            amount->setObjectName(u"clientDocumentAmount"_s);
            amount->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
            figures->addWidget(amount, 0, Qt::AlignRight);
        }
        auto *status = new QLabel(row.status.label, this);
        status->setObjectName(u"clientDocumentStatus"_s);
        status->setFont(ui::theme().font(ui::theme().text.labelSmall.withWeight(600)));
        // Same choice as in documentColor, made again because the label's text colour is set by a
        // different helper for a theme colour than for a fixed one.
        if (row.status.primary)
            keepTextColor(status, [] { return ui::theme().colors.primary; });
        else
            keepAccentText(status, QColor::fromRgba(row.status.color));
        figures->addWidget(documentTintBox(status, color, 4, this), 0, Qt::AlignRight);
        line->addLayout(figures);
        line->addWidget(
            new IconView(u"chevron_right"_s, 20, ui::theme().colors.onSurfaceVariant, this));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // An empty location makes the click do nothing, as for a payment without an invoice. The
        // router is looked up at the click and may be null, in which case nothing is pushed
        // either.
        if (event->button() == Qt::LeftButton && !_location.isEmpty())
            if (router::Router *router = routerOf(this))
                pushPage(*router, _location);
        QWidget::mouseReleaseEvent(event);
    }

private:
    QString _location;
};

// The page of one kind of document: a loader, the failure, the empty note or the tiles.
class DocumentsPage : public QWidget {
public:
    DocumentsPage(QString emptyIcon, QString emptyMessage)
        : _emptyIcon(std::move(emptyIcon))
        , _emptyMessage(std::move(emptyMessage))
    {
        _layout = new QVBoxLayout(this);
        _layout->setContentsMargins(0, 0, 0, 0);
    }

    // T is deduced from both arguments, which works only if toRow already is a std::function; a
    // bare lambda would not match, so the constructor spells out the type of its row builders. The
    // name also hides QWidget::show() for calls made through a DocumentsPage.
    template <typename T>
    void show(
        const state::AsyncValue<QList<T>> &list, const std::function<DocumentRow(const T &)> &toRow)
    {
        // An error counts only once loading has ended. While a retry runs, the page falls through
        // to the old list if there is one, or else to the loader. A failure that is no longer
        // loading replaces even a list that still has a value.
        if (list.hasError() && !list.isLoading()) {
            auto *error = new QLabel(u"Error: "_s + friendlyErrorMessage(list.error()));
            error->setObjectName(u"clientDocumentsError"_s);
            error->setAlignment(Qt::AlignCenter);
            error->setWordWrap(true);
            keepTextColor(error, [] { return ui::theme().colors.error; });
            swap(error);
        } else if (!list.hasValue()) {
            swap(new AppLoader(32, QString()));
        } else if (list.value().isEmpty()) {
            swap(emptyNote());
        } else {
            // The records are converted before any tile is built, which keeps tiles() and
            // DocumentTile free of the document type and outside the template.
            QList<DocumentRow> rows;
            for (const T &item : list.value())
                rows.append(toRow(item));
            swap(tiles(rows));
        }
    }

private:
    QWidget *emptyNote() const
    {
        auto *box = new QWidget;
        box->setObjectName(u"clientDocumentsEmpty"_s);
        auto *column = new QVBoxLayout(box);
        // Equal stretches above and below centre the icon and the message vertically in the page.
        column->addStretch(1);
        column->addWidget(new IconView(_emptyIcon, 40, ui::theme().colors.onSurfaceVariant, box), 0,
            Qt::AlignHCenter);
        auto *message = new QLabel(_emptyMessage, box);
        QFont italic = message->font();
        italic.setItalic(true);
        message->setFont(italic);
        keepMutedText(message);
        column->addWidget(message, 0, Qt::AlignHCenter);
        column->addStretch(1);
        return box;
    }

    static QWidget *tiles(const QList<DocumentRow> &rows)
    {
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // One divider opens the list and one follows each tile, so three rows get four dividers.
        column->addWidget(new ui::Divider);
        for (const DocumentRow &row : rows) {
            column->addWidget(new DocumentTile(row));
            column->addWidget(new ui::Divider);
        }
        // Takes up the spare height, so that a few tiles stay at the top instead of spreading over
        // the page.
        column->addStretch(1);
        auto *scroll = new QScrollArea;
        // Lets the list follow the width of the viewport; otherwise it would keep its own size and
        // the tiles would not fill the row.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(list);
        return scroll;
    }

    // Stores the widget now shown, because the next call has to pass it in as the one to replace.
    void swap(QWidget *next) { _shown = swapLayoutWidget(_layout, _shown, next, 1); }

    QString _emptyIcon;
    QString _emptyMessage;
    QVBoxLayout *_layout;
    QWidget *_shown = nullptr;
};

QString projectCodeOf(const SharedRecord<Project> &project)
{
    // Both the project and its code may be missing; either case gives an empty string.
    return project && project->code ? *project->code : QString();
}

QString contractProjectText(const std::optional<OpaqueJson> &object, const char *key)
{
    // The project is loosely typed JSON, so its shape is checked step by step. A missing key, a
    // null or a number gives an empty string, whereas get<std::string>() on a value that is not a
    // string would throw.
    if (!object || !object->json().is_object())
        return {};
    const auto found = object->json().find(key);
    return found != object->json().end() && found->is_string()
        ? QString::fromStdString(found->get<std::string>())
        : QString();
}

std::optional<QString> presentOrNone(const QString &text)
{
    // Turns "no text" into "no value" for the row's optional code, so the tile leaves out the
    // badge.
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

ClientDocumentsSection::ClientDocumentsSection(
    state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
{
    setObjectName(u"clientDocumentsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    QVBoxLayout *column = card->contentLayout();
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(u"description"_s, 22, ui::theme().colors.primary, card));
    auto *title = new QLabel(texts::documents(l10n), card);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    header->addWidget(title, 1);
    column->addLayout(header);
    _tabs = new ui::TabBar(card);
    _tabs->setObjectName(u"clientDocumentsTabs"_s);
    column->addWidget(_tabs);
    _pages = new QStackedWidget(card);
    _pages->setFixedHeight(kDocumentsHeight);
    column->addWidget(_pages);
    // Passes the tab's index straight to the stack, which holds only as long as addTab adds one
    // page for each tab.
    connect(_tabs, &ui::TabBar::currentChanged, _pages, &QStackedWidget::setCurrentIndex);

    // Read once and not watched: a later change of the currency settings or of the money
    // visibility does not reach this section until it is built again. Settings without a value are
    // passed on as nullopt.
    const auto settings = scope.read(userSettingsProvider);
    const CurrencyFormatContext money
        = CurrencyFormatter::resolve(LocaleCode::parse(l10n.languageCode()),
            settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    const bool showMoney = scope.read(financialVisibilityProvider);
    // Captures by value because the row builders keep a copy and run after the constructor has
    // returned. Without the right to see money, the amount is masked and still takes its place in
    // the tile.
    const auto amountOf
        = [money, showMoney](double amount) { return showMoney ? money.format(amount) : u"***"_s; };
    const QString localeTag = icutext::languageTag({ l10n.languageCode(), l10n.countryCode() });
    const auto clock = scope.read(appClockProvider);

    // The right is checked once, here. Without it neither the tab nor the watch is created, so
    // this section does not subscribe to the client's invoices.
    if (signedInMay(scope, u"invoices.view"_s)) {
        auto *page = new DocumentsPage(u"receipt_long"_s, texts::noInvoicesYet(l10n));
        const std::function<DocumentRow(const Invoice &)> row = [amountOf, l10n, localeTag, clock](
                                                                    const Invoice &invoice) {
            const QString due = texts::dueDate(l10n,
                icutext::formatSkeleton(localeTag, u"yMMMd"_s, invoice.dueDate.toQDateTime()));
            const QString project = invoice.projectName.value_or(QString());
            // The overdue test runs when the row is built, so a tile already on screen does not
            // change at the moment its invoice falls due. The subtitle is the due text alone, or
            // for a project "Roof" it is "Roof • " followed by that text.
            return DocumentRow { invoice.id, u"receipt_long"_s,
                invoiceDocumentStatus(invoice.status, invoice.isOverdue(*clock), l10n),
                invoice.invoiceNumber, project.isEmpty() ? due : project + u" • "_s + due,
                amountOf(invoice.total), invoice.projectCode,
                locationOf(routeids::invoiceDetail, { { u"id"_s, invoice.id } }) };
        };
        _watches.push_back(state::watch(scope, clientInvoicesProvider(_clientId), page,
            [page, row](const auto &list) { page->show(list, row); }));
        addTab(texts::invoices(l10n), page);
    }
    if (signedInMay(scope, u"crm.view_quotes"_s)) {
        auto *page = new DocumentsPage(u"request_quote"_s, texts::noQuotesYet(l10n));
        // The title falls back to a shortened id when the quote has no number, and the subtitle
        // stays empty without a project or a project title.
        const std::function<DocumentRow(const Quote &)> row = [amountOf](const Quote &quote) {
            return DocumentRow { quote.id, u"request_quote"_s, quoteDocumentStatus(quote.status),
                documentNumberOr(quote.number, quote.id),
                quote.project ? quote.project->title.value_or(QString()) : QString(),
                amountOf(quote.total), presentOrNone(projectCodeOf(quote.project)),
                locationOf(routeids::quoteDetail, { { u"id"_s, quote.id } }) };
        };
        _watches.push_back(
            state::watch(scope, quotesListProvider(QuotesListKey { .clientId = _clientId }), page,
                [page, row](const auto &list) { page->show(list, row); }));
        addTab(texts::quotes(l10n), page);
    }
    if (signedInMay(scope, u"orders.view"_s)) {
        auto *page = new DocumentsPage(u"shopping_cart"_s, texts::noOrdersYet(l10n));
        const std::function<DocumentRow(const Order &)> row = [amountOf](const Order &order) {
            return DocumentRow { order.id, u"shopping_cart"_s,
                orderDocumentStatus(order.paymentStatus), documentNumberOr(order.number, order.id),
                order.name.value_or(QString()), amountOf(order.total),
                presentOrNone(projectCodeOf(order.project)),
                locationOf(routeids::orderDetail, { { u"id"_s, order.id } }) };
        };
        _watches.push_back(state::watch(scope, clientOrdersProvider(_clientId), page,
            [page, row](const auto &list) { page->show(list, row); }));
        addTab(texts::orders(l10n), page);
    }
    if (signedInMay(scope, u"payments.view"_s)) {
        auto *page = new DocumentsPage(u"credit_card"_s, texts::noPaymentsYet(l10n));
        const std::function<DocumentRow(const Payment &)> row = [amountOf](const Payment &payment) {
            // A payment opens its invoice, not a page of its own; without an invoice id the
            // location stays empty and the tile opens nothing.
            const QString invoice = payment.invoiceId.value_or(QString());
            return DocumentRow { payment.id, u"credit_card"_s,
                paymentDocumentStatus(payment.status), payment.paymentMethod,
                payment.projectName.value_or(QString()), amountOf(payment.amount),
                payment.projectCode,
                invoice.isEmpty() ? QString()
                                  : locationOf(routeids::invoiceDetail, { { u"id"_s, invoice } }) };
        };
        _watches.push_back(state::watch(scope, clientPaymentsProvider(_clientId), page,
            [page, row](const auto &list) { page->show(list, row); }));
        addTab(texts::payments(l10n), page);
    }
    // Added without a check of rights, so the section has at least this tab.
    auto *contracts = new DocumentsPage(u"description"_s, texts::noContractsYet(l10n));
    const std::function<DocumentRow(const Contract &)> row = [](const Contract &contract) {
        // Unlike quotes and orders, a contract without a number shows its title instead of a
        // shortened id. It has no amount, and its id travels in the query string, so it is
        // percent-encoded: "a&b" becomes "a%26b", where a bare "&" would end the value early.
        return DocumentRow { contract.id, u"description"_s, contractDocumentStatus(contract.status),
            contract.number && !contract.number->isEmpty() ? *contract.number : contract.title,
            contractProjectText(contract.project, "title"), std::nullopt,
            presentOrNone(contractProjectText(contract.project, "code")),
            locationOf(routeids::contractDetail) + u"?id="_s
                + QString::fromUtf8(QUrl::toPercentEncoding(contract.id)) };
    };
    _watches.push_back(state::watch(scope, clientContractListProvider(_clientId), contracts,
        [contracts, row](const auto &list) { contracts->show(list, row); }));
    addTab(texts::contracts(l10n), contracts);
    // Index 0 exists because the contracts tab is added in any case. Which tab that is depends on
    // the rights: invoices if allowed, otherwise the next permitted kind, and contracts if none of
    // the others is.
    _tabs->setCurrentIndex(0);
}

QStringList ClientDocumentsSection::tabLabels() const
{
    return _labels;
}

void ClientDocumentsSection::addTab(const QString &label, QWidget *page)
{
    // Label, tab and page are appended together, so one index means the same document kind in all
    // three. The stack also becomes the page's parent here; until then the page has none.
    _labels.append(label);
    _tabs->addTab(label);
    _pages->addWidget(page);
}
