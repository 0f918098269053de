/*
 * Builds the page that lists text-message templates under their trigger events and starts the
 * actions on them. A change in the watched list provider runs render(), which hands the provider's
 * state and a list builder to the frame; the builder groups the templates, finds those in effect
 * and makes one row for each. Editing goes through the router to the form page. Duplicating,
 * deleting, seeding and restoring go through the templateactions helpers, which get a function
 * that starts the matching coroutine on the provider's notifier.
 */
#include "presentation/features/settings/templates/sms/sms_templates_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/templates/sms_template_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/settings/template_lists/template_actions.h"
#include "presentation/features/settings/template_lists/template_actions_menu.h"
#include "presentation/features/settings/template_lists/template_list_frame.h"
#include "presentation/features/settings/templates/sms/sms_segments.h"
#include "presentation/features/settings/templates/sms/sms_template_groups.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSmsRowIconSize = 24;
constexpr int kSmsRowMarkSize = 14;
constexpr int kSmsListRoomBelow = 80;

// The id is taken by value so that the coroutine's frame owns it; a reference could dangle once
// the calling lambda is gone. The scope is used only before the first suspension, which holds for
// the three coroutines below as well.
QCoro::Task<void> duplicateSms(state::Scope *scope, QString id)
{
    const auto store = scope->notifier(smsTemplateProvider);
    co_await store->duplicateTemplate(std::move(id));
}

QCoro::Task<void> deleteSms(state::Scope *scope, QString id)
{
    const auto store = scope->notifier(smsTemplateProvider);
    co_await store->deleteTemplate(std::move(id));
}

QCoro::Task<void> seedSms(state::Scope *scope)
{
    const auto store = scope->notifier(smsTemplateProvider);
    co_await store->seedDefaults();
}

QCoro::Task<void> restoreSms(state::Scope *scope)
{
    const auto store = scope->notifier(smsTemplateProvider);
    co_await store->restoreDefaults();
}

// A small icon and its text, in `color` when one is given, else muted.
QWidget *smsMarkedText(
    const QString &icon, const QString &text, const QString &name, QColor (*color)() = nullptr)
{
    // The icon is coloured with the value worked out here, while the label is handed the colour
    // function itself, which is why `color` is a function pointer and not a QColor.
    auto *mark = new QLabel;
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    const QColor shown = color ? color() : ui::theme().colors.onSurfaceVariant;
    keepAccentIcon(mark, icon, kSmsRowMarkSize, shown);
    if (color)
        keepTextColor(label, color);
    else
        keepMutedText(label);
    auto *holder = new QWidget;
    ui::row(holder, ui::theme().spacing.xxs, { mark, label });
    return holder;
}

// Marks a message longer than one SMS, and also the inactive mark of a template.
QColor smsOverColor()
{
    return ui::theme().colors.error;
}

// One template: a click opens it, as the menu's edit does.
class SmsTemplateRow : public QWidget {
public:
    // `onEdit` is copied into the row first, because the whole set of actions is moved into the
    // menu at the end of the constructor; the row and its menu then each hold their own copy.
    SmsTemplateRow(const SmsTemplate &shown, bool inEffect, const QString &eventLabel,
        TemplateActionsMenu::Actions actions)
        : _onEdit(actions.onEdit)
    {
        setObjectName(u"smsTemplateRow_"_s + shown.id);
        setCursor(Qt::PointingHandCursor);
        const AppLocalizations l10n = pageTexts(this);
        const ui::Theme &theme = ui::theme();
        auto *icon = new QLabel;
        if (shown.isSystem)
            keepAccentIcon(icon, u"lock"_s, kSmsRowIconSize, theme.colors.onSurfaceVariant);
        else
            keepAccentIcon(icon, u"sms"_s, kSmsRowIconSize, theme.colors.primary);
        auto *name = new QLabel(shown.name);
        // A QLabel guesses the format by default, so a name containing tags would be drawn as rich
        // text without this.
        name->setTextFormat(Qt::PlainText);
        name->setFont(theme.font(theme.text.titleSmall));
        auto *title = new QWidget;
        QHBoxLayout *titleRow = ui::row(title, theme.spacing.sm, { name });
        // A template can carry both badges: a system one in effect shows this mark first and the
        // system badge after it.
        if (inEffect) {
            auto *mark = new StatusBadge(
                { .label = texts::fontSizeDefault(l10n), .variant = BadgeVariant::primary });
            mark->setObjectName(u"smsTemplateInEffect"_s);
            titleRow->addWidget(mark);
        }
        if (shown.isSystem)
            titleRow->addWidget(new StatusBadge({ .label = texts::themeSystem(l10n) }));
        titleRow->addStretch(1);
        // One line cut with an ellipsis to the row's width, rather than widening the list.
        auto *body = new ElidedLine(QString(shown.body).replace(u'\n', u' '));
        keepMutedText(body);
        // The mark reads units used over the limit of a single message. With a limit of 160, a
        // body of 170 units shows "170/160" in the error colour, while one of exactly 160 stays
        // muted.
        const SmsLength length = SmsLength::of(shown.body);
        auto *marks = new QWidget;
        QHBoxLayout *marksRow = ui::row(marks, theme.spacing.md,
            { smsMarkedText(u"bolt"_s, eventLabel, u"smsTemplateEvent"_s),
                smsMarkedText(u"straighten"_s,
                    u"%1/%2"_s.arg(length.units).arg(length.singleLimit()), u"smsTemplateLength"_s,
                    length.units > length.singleLimit() ? &smsOverColor : nullptr) });
        if (!shown.isActive)
            marksRow->addWidget(smsMarkedText(u"visibility_off"_s, texts::inactive(l10n),
                u"smsTemplateInactive"_s, &smsOverColor));
        marksRow->addStretch(1);
        auto *lines = new QWidget;
        ui::column(lines, theme.spacing.xxs, { title, body, marks });
        QHBoxLayout *row = ui::row(this, theme.spacing.md);
        row->setContentsMargins(
            theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
        row->addWidget(icon);
        row->addWidget(lines, 1);
        // The last use of `actions`, which is empty of its callbacks after the move.
        row->addWidget(new TemplateActionsMenu(std::move(actions)));
    }

protected:
    // QWidget ignores a press by default and passes it to the parent, which would then get the
    // release as well. Accepting it here makes this row receive the release.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release arrives here even when the pointer has left the row, so the position check
        // lets the user cancel a click by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onEdit();
    }

private:
    std::function<void()> _onEdit;
};

} // namespace

SmsTemplatesScreen::SmsTemplatesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    // The callbacks capture this screen, which is safe to call back into only while it lives; the
    // frame is laid out inside it and goes with it.
    _frame = new TemplateListFrame({ .name = u"smsTemplates"_s,
        .title = &texts::smsTemplates,
        .emptyIcon = u"sms"_s,
        .onNew = [this] { openForm(std::nullopt); },
        .onRefresh = [this] { _scope.invalidate(smsTemplateListProvider); },
        .onSeedDefaults =
            [this] {
                // The inner lambda captures the scope's address and not the screen, so the task it
                // starts does not reach back into this widget.
                templateactions::seedDefaults(this, [scope = &_scope] { return seedSms(scope); });
            },
        .onRestoreDefaults =
            [this] {
                templateactions::restoreDefaults(
                    this, [scope = &_scope] { return restoreSms(scope); });
            } });
    ui::column(this, 0, { _frame });
    // The subscription is tied to the screen's lifetime, so no render() runs on a destroyed one.
    // The callback ignores the value it is given because render() reads the provider itself.
    state::keepUntilDestroyed(this,
        state::watch(scope, smsTemplateListProvider, this, [this](const auto &) { render(); }));
}

// Without an id the form opens for a new template; the id "abc" adds the query "id=abc" to the
// form's path.
void SmsTemplatesScreen::openForm(const std::optional<QString> &id)
{
    QUrl location(locationOf(routeids::smsTemplateForm));
    if (id) {
        QUrlQuery query;
        query.addQueryItem(u"id"_s, *id);
        location.setQuery(query);
    }
    // Outside a router nothing happens.
    if (router::Router *router = routerOf(this))
        router->push(location.toString());
}

void SmsTemplatesScreen::render()
{
    // Each run of the builder makes the whole list anew, so anything a row holds is lost on the
    // next one and must come from the template.
    _frame->show<SmsTemplate>(_scope.read(smsTemplateListProvider),
        [this](const QList<SmsTemplate> &templates) -> QWidget * {
            const AppLocalizations l10n = pageTexts(this);
            const ui::Theme &theme = ui::theme();
            auto *list = new QWidget;
            list->setObjectName(u"smsTemplatesList"_s);
            QVBoxLayout *column = ui::column(list, theme.spacing.sm);
            // The scroll area stretches a short list to its full height; without this the rows
            // would spread over the spare room.
            column->setAlignment(Qt::AlignTop);
            column->addWidget(new InfoBanner({ .message = texts::smsTemplatesDescription(l10n),
                .iconName = u"sms"_s,
                .type = InfoBannerType::info }));
            const QList<SmsTemplateGroup> groups = smsTemplateGroups(templates);
            // Worked out once for all groups, so that a row needs only a set lookup by its id.
            const QSet<QString> inEffect = smsTemplatesInEffect(groups);
            for (qsizetype at = 0; at < groups.size(); ++at) {
                const SmsTemplateGroup &group = groups.at(at);
                const QString label = texts::triggerEventLabel(l10n, group.triggerEvent);
                auto *heading = new QLabel(label);
                heading->setObjectName(u"smsTemplateGroup_"_s + group.triggerEvent);
                heading->setFont(theme.font(theme.text.titleSmall));
                keepAccentText(heading, theme.colors.primary);
                column->addWidget(heading);
                for (const SmsTemplate &each : group.templates) {
                    // Copied because the callbacks run on a later click, when `each` and the
                    // groups it refers to no longer exist.
                    const QString id = each.id;
                    const QString name = each.name;
                    TemplateActionsMenu::Actions actions { .onEdit = [this, id] { openForm(id); },
                        .onDuplicate =
                            [this, id] {
                                templateactions::duplicate(this,
                                    [scope = &_scope, id] { return duplicateSms(scope, id); });
                            },
                        .isSystem = each.isSystem };
                    // For a system template `onDelete` stays unset, and `isSystem` tells the menu
                    // so.
                    if (!each.isSystem)
                        actions.onDelete = [this, id, name] {
                            templateactions::remove(
                                this, name, [scope = &_scope, id] { return deleteSms(scope, id); });
                        };
                    // The row repeats its group's heading label as the event beside the length.
                    column->addWidget(
                        new SmsTemplateRow(each, inEffect.contains(id), label, std::move(actions)));
                }
                // Dividers stand between groups only: three groups get one after the first and the
                // second, none after the last.
                if (at + 1 < groups.size())
                    column->addWidget(new ui::Divider);
            }
            column->addSpacing(kSmsListRoomBelow);
            auto *scroll = new QScrollArea;
            // The list takes the viewport's width, so long bodies are cut to it and no sideways
            // scrolling is needed.
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setWidget(list);
            return scroll;
        });
}
