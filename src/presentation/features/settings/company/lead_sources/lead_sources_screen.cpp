#include "presentation/features/settings/company/lead_sources/lead_sources_screen.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/datasources/clients/lead_source_datasource.h"
#include "data/datasources/clients/lead_source_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/settings/company/lead_sources/lead_source_card.h"
#include "presentation/features/settings/company/lead_sources/lead_source_create_dialog.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/expansion_tile.h"
#include "ui/floating_action_button.h"
#include "ui/pull_to_refresh.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeadSourcesButtonMargin = 16;

QLabel *leadSourcesHintText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

QWidget *leadSourcesEmpty(const AppLocalizations &l10n)
{
    auto *empty = new QWidget;
    empty->setObjectName(u"leadSourcesEmpty"_s);
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(32, 80, 32, 0);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(
        new IconView(u"link_off"_s, 48, ui::theme().colors.onSurfaceVariant), 0, Qt::AlignHCenter);
    auto *title = new QLabel(texts::leadSourceEmpty(l10n));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *subtitle = leadSourcesHintText(texts::leadSourcesSubtitle(l10n));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
    column->addWidget(subtitle);
    column->addStretch(1);
    return empty;
}

QWidget *leadSourcesError(const QString &message, const std::function<void()> &retry)
{
    auto *error = new QWidget;
    error->setObjectName(u"leadSourcesError"_s);
    auto *column = new QVBoxLayout(error);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    auto *text = new QLabel(message);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    // The same word in every language.
    auto *again = new ui::Button(u"Retry"_s, ui::Button::Variant::Outlined);
    again->setObjectName(u"leadSourcesRetry"_s);
    QObject::connect(again, &ui::Button::clicked, error, retry);
    column->addWidget(again, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return error;
}

} // namespace

LeadSourcesScreen::LeadSourcesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QStackedWidget)
{
    setObjectName(u"leadSourcesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *title = new QLabel(texts::leadSources(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    layout->addWidget(_body, 1);
    _new = new ui::FloatingActionButton(u"add"_s, texts::leadSourceNew(l10n), this);
    _new->setObjectName(u"leadSourcesNew"_s);
    connect(_new, &ui::FloatingActionButton::clicked, this, &LeadSourcesScreen::createSource);
    _sources = state::watch(scope, leadSourcesProvider, this, [this](const auto &) { render(); });
}

void LeadSourcesScreen::render()
{
    const auto value = _scope.read(leadSourcesProvider);
    QWidget *shown = nullptr;
    if (value.isLoading() && !value.valueOrNull())
        shown = new AppLoader(40);
    else if (value.hasError())
        shown = leadSourcesError(friendlyErrorMessage(value.error()),
            [this] { _scope.invalidate(leadSourcesProvider); });
    else
        shown = buildList();
    while (_body->count() > 0) {
        QWidget *old = _body->widget(0);
        _body->removeWidget(old);
        old->deleteLater();
    }
    _body->addWidget(shown);
    placeButton();
}

QWidget *LeadSourcesScreen::buildList()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 88);
    column->setSpacing(ui::theme().spacing.sm);
    // A source opened before the list loaded again stays open.
    QSet<QString> opened;
    for (const LeadSourceCard *card : findChildren<LeadSourceCard *>()) {
        if (card->tile()->isExpanded())
            opened.insert(card->source().id);
    }
    const QList<LeadSource> sources = _scope.read(leadSourcesProvider).valueOr({});
    if (sources.isEmpty()) {
        column->addWidget(leadSourcesEmpty(l10n));
    } else {
        column->addWidget(leadSourcesHintText(texts::leadSourcesSubtitle(l10n)));
        for (const LeadSource &source : sources) {
            auto *card = new LeadSourceCard(_scope, source, this);
            card->tile()->setExpanded(opened.contains(source.id));
            column->addWidget(card);
        }
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"leadSourcesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this,
        [this] { _scope.invalidate(leadSourcesProvider); });
    return scroll;
}

void LeadSourcesScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButton();
}

void LeadSourcesScreen::placeButton()
{
    const QSize size = _new->sizeHint();
    _new->setGeometry(width() - size.width() - kLeadSourcesButtonMargin,
        height() - size.height() - kLeadSourcesButtonMargin, size.width(), size.height());
    _new->raise();
}

void LeadSourcesScreen::createSource()
{
    auto *dialog = new LeadSourceCreateDialog(_scope, window());
    connect(dialog, &QDialog::finished, this, [this, dialog](int) {
        dialog->deleteLater();
        if (const std::optional<NewLeadSource> source = dialog->answer())
            runForOwner(this,
                [this, source = *source] { return create(source.name, source.kanbanStageId); });
    });
    dialog->open();
}

QCoro::Task<> LeadSourcesScreen::create(QString name, std::optional<QString> kanbanStageId)
{
    QPointer<LeadSourcesScreen> self(this);
    std::exception_ptr failure;
    try {
        const auto datasource = _scope.read(leadSourceDataSourceProvider);
        auto creating = datasource->createSource(std::move(name), std::move(kanbanStageId));
        co_await std::move(creating);
    } catch (...) {
        failure = std::current_exception();
    }
    // The list loads again by the write's change notice.
    if (self && failure)
        SnackBarHelper::show(this, friendlyErrorMessage(failure));
}
