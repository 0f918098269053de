/*
 * Shows one record in a modal bottom sheet and deletes the sheet once it closes.
 * showEntityDetailSheet turns the record into a view of lines under a header, then either fits the
 * sheet to them or, for a customer linked to a client, hands them to a CustomerComparison. The
 * comparison watches the linked client and fills its local side as answers come. When the sheet
 * crosses the side-by-side width it builds a new frame around the same two scroll areas, so their
 * contents survive the change of layout.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/detail_line_views.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_rows.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/navigation/tab_bar.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The largest share of the window the sheet takes.
constexpr qreal kDetailSheetShare = 0.85;
// From this width of the sheet the two records stand side by side; below it, in tabs.
constexpr int kDetailSideBySideWidth = 600;

QScrollArea *scrolled(QWidget *content, const QString &name)
{
    QScrollArea *scroll = ui::surfaceScroll(content);
    scroll->setObjectName(name);
    return scroll;
}

// A scroll as tall as its content, up to `cap`.
class FittedScroll : public QScrollArea {
public:
    FittedScroll(QWidget *content, int cap)
        : _cap(cap)
    {
        setObjectName(u"detailScroll"_s);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setWidget(content);
        viewport()->setAutoFillBackground(false);
        // Has to follow setWidget(), which turns the content's background filling on; set earlier,
        // it would be undone and the content would paint over the sheet's surface.
        content->setAutoFillBackground(false);
    }

    QSize sizeHint() const override
    {
        const QSize content = widget()->sizeHint();
        // With a cap of 500, content 300 high asks for 300 and shows whole, while content 900 high
        // asks for 500 and scrolls.
        return { content.width(), std::min(content.height() + 2 * frameWidth(), _cap) };
    }

private:
    int _cap;
};

// The band over one record of the comparison: its icon and name in its colour, on its tint.
class ComparedSideHeader : public QWidget {
public:
    ComparedSideHeader(const QString &title, const QString &icon, const QColor &colour)
        : _colour(colour)
    {
        const ui::Theme &theme = ui::theme();
        auto *label = new IconTextLabel(icon, theme.spacing.lg, colour);
        label->setTextFormat(Qt::PlainText);
        label->setText(title);
        label->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        QHBoxLayout *layout = ui::row(this, 0, {},
            QMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm));
        // Equal stretches on both sides keep the icon and name in the middle of the band.
        layout->addStretch(1);
        layout->addWidget(label);
        layout->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The tint is a copy, so the header's own colour keeps its full strength.
        QColor tint = _colour;
        tint.setAlphaF(0.08);
        QPainter(this).fillRect(rect(), tint);
    }

private:
    QColor _colour;
};

// A linked customer beside the client it is linked to: in two columns on a wide sheet, in two
// tabs on a narrow one. The client is read while the comparison shows.
class CustomerComparison : public QWidget {
public:
    // The formats and texts are copied because the client's lines are built later, from callbacks;
    // the scope is only referred to and must outlive the widget.
    CustomerComparison(state::Scope &scope, QString clientId, QWidget *quickBooksLines,
        const browsevalues::Formats &formats, const AppLocalizations &l10n)
        : _scope(scope)
        , _clientId(std::move(clientId))
        , _formats(formats)
        , _l10n(l10n)
        , _quickBooks(scrolled(quickBooksLines, u"detailQuickBooksSide"_s))
        , _client(new HolderArea(u"detailLocalClient"_s))
        , _local(scrolled(_client, u"detailLocalSide"_s))
    {
        setObjectName(u"detailComparison"_s);
        ui::column(this, 0);
        // The answer goes into _client, which the initialiser list has already made, so it can
        // come before or after the first arrangement.
        _watch = state::watch(_scope, clientDetailProvider(_clientId), this,
            [this](const auto &client) { showClient(client); });
        // Begins with tabs, since the widget is not in a sheet yet and has no width to judge by;
        // the first resize moves to columns if there is room.
        arrange(false);
    }

    [[nodiscard]] bool sideBySide() const { return _sideBySide; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Rebuilds only when the width crosses the limit: 599 to 600 changes the layout, 640 to
        // 700 does not. Without the comparison each resize would build a new frame, which itself
        // causes further layout work.
        if ((sheetWidth() >= kDetailSideBySideWidth) != _sideBySide)
            arrange(!_sideBySide);
    }

private:
    // The width of the sheet the comparison stands in, its own outside one.
    [[nodiscard]] int sheetWidth() const
    {
        // Walks up to the nearest overlay and measures its surface, so the choice follows the
        // sheet and not the space its layout happens to leave for this widget.
        for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
            if (auto *sheet = qobject_cast<ui::ModalOverlay *>(above))
                return sheet->surface()->width();
        }
        return width();
    }

    void showClient(const state::AsyncValue<Client> &client)
    {
        _client->show<Client>(
            // Kept: the failure's retry reads the client again.
            client, [this] { _scope.invalidate(clientDetailProvider(_clientId)); },
            [this](const Client &shown) {
                // The time zone is read at the moment the lines are built, each time a client is
                // shown.
                return detailLinesView(localClientDetailLines(shown, _formats,
                                           _scope.read(companyTimezoneProvider), _l10n),
                    _formats, _l10n);
            });
    }

    void arrange(bool sideBySide)
    {
        _sideBySide = sideBySide;
        // Both scroll areas must leave the old frame before it is deleted, because a widget
        // deletes its children and they would go with it. On the first call there is no frame and
        // the delete does nothing.
        _quickBooks->setParent(this);
        _local->setParent(this);
        delete _frame;
        _frame = new QWidget;
        _frame->setObjectName(sideBySide ? u"detailColumns"_s : u"detailTabs"_s);
        const ui::Theme &theme = ui::theme();
        if (sideBySide) {
            QHBoxLayout *columns = ui::row(_frame, 0);
            columns->addWidget(side(new ComparedSideHeader(
                                        u"QuickBooks"_s, u"cloud"_s, argb(fixedcolors::kGreen500)),
                                   _quickBooks),
                1);
            auto *line = new ui::Divider(Qt::Vertical);
            columns->addWidget(line);
            columns->addWidget(side(new ComparedSideHeader(texts::qbLocalSystem(_l10n),
                                        u"storage"_s, theme.colors.primary),
                                   _local),
                1);
        } else {
            auto *tabs = new ui::TabBar;
            tabs->setObjectName(u"detailComparisonTabs"_s);
            tabs->addTab(u"QuickBooks"_s, u"cloud"_s);
            tabs->addTab(texts::qbLocalSystem(_l10n), u"storage"_s);
            auto *pages = new QStackedWidget;
            pages->addWidget(_quickBooks);
            pages->addWidget(_local);
            // Restores the side last chosen, so going wide and narrow again returns to the same
            // tab. It is done before the signal is connected, so it does not run the handler.
            tabs->setCurrentIndex(_tab);
            pages->setCurrentIndex(_tab);
            // The pages are the connection's context, so it ends with them when the frame is
            // replaced.
            connect(tabs, &ui::TabBar::currentChanged, pages, [this, pages](int index) {
                _tab = index;
                pages->setCurrentIndex(index);
            });
            ui::column(_frame, 0, { tabs, pages });
        }
        layout()->addWidget(_frame);
        // Changing a widget's parent hides it. The stack shows its current page by itself, but in
        // columns both sides have to be shown again here.
        if (sideBySide) {
            _quickBooks->show();
            _local->show();
        }
    }

    static QWidget *side(QWidget *header, QWidget *content)
    {
        auto *column = new QWidget;
        ui::column(column, 0, { header, content });
        return column;
    }

    state::Scope &_scope;
    QString _clientId;
    browsevalues::Formats _formats;
    AppLocalizations _l10n;
    QScrollArea *_quickBooks;
    // Must stay declared above _local: members are initialised in the order of declaration, and
    // _local wraps this widget.
    HolderArea *_client;
    QScrollArea *_local;
    // Becomes null once the frame is deleted, so it cannot point at one that is gone.
    QPointer<QWidget> _frame;
    state::Subscription _watch;
    bool _sideBySide = false;
    // 0 is the QuickBooks side and 1 the local one, the order in which both the tabs and the pages
    // are added.
    int _tab = 0;
};

QWidget *entityNumber(const browsevalues::Json &item)
{
    const ui::Theme &theme = ui::theme();
    auto *number = new QLabel;
    number->setObjectName(u"detailQuickBooksId"_s);
    number->setTextFormat(Qt::PlainText);
    number->setText(u"QB #"_s + browsevalues::textOf(item, "id"));
    number->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(number);
    return number;
}

} // namespace

void showEntityDetailSheet(state::Scope &scope, QWidget *context, const QString &entity,
    const nlohmann::ordered_json &item)
{
    // Without a widget there is no window to open over or to measure, so nothing is shown.
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    const browsevalues::Formats formats = browsevalues::formatsOf(scope);
    // Only customers are checked for a linked client; for any other kind the id stays empty, which
    // leads to the single list below.
    const QString linkedClientId
        = entity == u"customers" ? browsevalues::textOf(item, "linkedClientId") : QString();

    auto *content = new QWidget;
    content->setObjectName(u"entityDetailSheet"_s);
    QVBoxLayout *layout = ui::column(content, 0);
    // Declared before the header because its close callback captures this variable by reference.
    // It is null until one of the branches below builds the sheet, hence the test in the callback,
    // and it stays in scope until the sheet is deleted.
    QPointer<ui::BottomSheet> sheet;
    auto *header = new DialogHeader({ .title = entityTitle(entity, item, l10n),
        .onClose =
            [&sheet] {
                if (sheet)
                    sheet->reject();
            },
        .trailing = entityNumber(item),
        .plain = true });
    layout->addWidget(header);
    layout->addWidget(new ui::Divider);
    QWidget *lines = detailLinesView(entityDetailLines(entity, item, formats, l10n), formats, l10n);
    if (!linkedClientId.isEmpty()) {
        layout->addWidget(new CustomerComparison(scope, linkedClientId, lines, formats, l10n), 1);
        sheet = AppBottomSheet::build(context, content, kDetailSheetShare);
        // The sheet opens at its largest share and can be dragged down as far as the smallest.
        sheet->setDragRange(AppBottomSheet::kMinShare, kDetailSheetShare);
    } else {
        // The height left for the lines: in a window 1000 high with a header of 60, int(850) - 60
        // gives 790. In a very low window the result can fall below 0, so the cap is held at 0 or
        // more.
        const int room
            = int(context->window()->height() * kDetailSheetShare) - header->sizeHint().height();
        layout->addWidget(new FittedScroll(lines, std::max(room, 0)));
        sheet = AppBottomSheet::build(context, content, 0, false);
    }
    sheet->exec();
    // The pointer turns null if the sheet was already destroyed while it ran, and deleting null
    // does nothing, so it is never deleted twice.
    delete sheet.data();
}
