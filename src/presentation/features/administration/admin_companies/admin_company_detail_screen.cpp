/*
 * Draws one company's detail from the JSON its provider delivers. The route's id picks the
 * provider entry; changes of that entry reach render, which hands the area the value, a retry and
 * buildBody as the builder. buildBody puts the header, the counts and the team members into one
 * scrolled column. The helpers at the top turn missing or wrongly typed keys into empty objects,
 * empty text or "0", so the builders need few checks of their own. References into the JSON are
 * used just while the widgets are built.
 */
#include "presentation/features/administration/admin_companies/admin_company_detail_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/administration/admin_companies/admin_company_detail_provider.h"
#include "presentation/features/administration/admin_companies/company_badge.h"
#include "presentation/features/administration/shared/admin_moments.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr qreal kDetailLogoRadius = 36;
constexpr qreal kDetailMemberAvatarRadius = 20;
constexpr int kCountIconSize = 22;
constexpr int kVerifiedIconSize = 18;

// Static, because detailObjectAt returns a reference to it; a local object would be gone by the
// time the caller read it.
const Json &emptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

// The result refers into `parent` or to the shared empty object, so `parent` must outlive it. With
// {"company": null} the caller gets an empty object and can go on reading keys. find gives end()
// on a value that is no object, so such a parent is accepted too.
const Json &detailObjectAt(const Json &parent, const char *key)
{
    const auto found = parent.find(key);
    return found != parent.end() && found->is_object() ? *found : emptyObject();
}

// The detail is the backend's map read key by key: a value of another type reads as absent.
std::optional<QString> detailOptionalText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    // An empty string counts as present here; a missing key or another type gives no value.
    return QString::fromStdString(found->get<std::string>());
}

// Folds absent and empty into one case, which callers test with isEmpty.
QString detailText(const Json &object, const char *key)
{
    return detailOptionalText(object, key).value_or(QString());
}

// Takes numbers and text alike: 12 and "12" both show as 12, and a missing or null count shows as
// 0. Text is taken out directly, since dump would leave its quotes in the label.
QString detailCountText(const Json &stats, const char *key)
{
    const auto found = stats.find(key);
    if (found == stats.end() || found->is_null())
        return u"0"_s;
    return found->is_string() ? QString::fromStdString(found->get<std::string>())
                              : QString::fromStdString(found->dump());
}

QLabel *plainDetailLabel(const QString &value, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = styledLabel(value, style);
    label->setObjectName(name);
    // Names and other values come from the backend. Without this, QLabel would guess the format,
    // and a name such as "<b>A</b>" would turn bold instead of being shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *mutedDetailLabel(const QString &value, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = plainDetailLabel(value, style, name);
    keepMutedText(label);
    return label;
}

} // namespace

// A route without the parameter leaves `_companyId` empty. The id is set once here, and the watch,
// the read and the retry all use it, so they address the same provider entry.
AdminCompanyDetailScreen::AdminCompanyDetailScreen(
    state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(route.pathParameters.value(u"companyId"_s))
    , _area(new HolderArea(u"adminCompanyDetail"_s))
{
    setObjectName(u"adminCompanyDetailScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"adminCompanyDetailBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::adminCompanies)); });
    QLabel *title = plainDetailLabel(
        texts::backofficeCompanyDetail(l10n), theme.text.titleLarge, u"adminCompanyDetailTitle"_s);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);
    ui::column(this, theme.spacing.sm, { titleRow, _area }, theme.spacing.page)
        ->setStretchFactor(_area, 1);
    _detail = state::watch(
        _scope, adminCompanyDetailProvider(_companyId), this, [this](const auto &) { render(); });
    // Shows the provider's present state at once, without waiting for a change to be reported.
    render();
}

// Accepts two shapes. {"role": "owner", "user": {"name": "A"}} gives the inner object, while
// {"role": "owner", "name": "A"} gives the member itself. The result refers into `member` and must
// not outlive it.
const Json &AdminCompanyDetailScreen::memberPerson(const Json &member)
{
    const auto user = member.find("user");
    return user != member.end() && user->is_object() ? *user : member;
}

void AdminCompanyDetailScreen::render()
{
    const auto value = _scope.read(adminCompanyDetailProvider(_companyId));
    // The retry draws nothing itself: it invalidates the entry, and the watch set up in the
    // constructor leads back here.
    const auto retry = [this] { _scope.invalidate(adminCompanyDetailProvider(_companyId)); };
    _area->show<Json>(value, retry, [this](const Json &detail) { return buildBody(detail); });
}

// Builds a whole new tree and keeps no pointer to it in a member, so a new value needs no code
// that updates old widgets.
QWidget *AdminCompanyDetailScreen::buildBody(const Json &detail)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"adminCompanyDetailBody"_s);
    auto *column = ui::column(content, theme.spacing.md, {});
    column->addWidget(buildHeader(detailObjectAt(detail, "company")));
    const Json &stats = detailObjectAt(detail, "stats");
    // The row is left out when the stats are missing, of another type or empty. A single known
    // count is enough to show it: {"clients_count": 3} gives 3, 0 and 0.
    if (!stats.empty())
        column->addWidget(buildStats(stats));
    column->addWidget(plainDetailLabel(
        texts::teamMembers(l10n), theme.text.titleSmall, u"adminCompanyTeamTitle"_s));
    const auto members = detail.find("team_members");
    // The order matters: the end iterator must not be dereferenced, so the key is checked first
    // and the array after it.
    const bool hasMembers = members != detail.end() && members->is_array() && !members->empty();
    if (!hasMembers) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        card->setObjectName(u"adminCompanyNoMembers"_s);
        QLabel *none = mutedDetailLabel(texts::backofficeNoMembers(l10n), theme.text.bodyMedium,
            u"adminCompanyNoMembersText"_s);
        none->setAlignment(Qt::AlignCenter);
        card->contentLayout()->addWidget(none);
        column->addWidget(card);
    } else {
        for (const Json &member : *members) {
            // Entries that are not objects are skipped: [{"name": "A"}, 5] gives one card.
            if (member.is_object())
                column->addWidget(buildMember(member));
        }
    }
    // Takes up the spare height, so that a short page keeps its cards at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"adminCompanyDetailScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ui::setScrolledPage(scroll, content);
    return scroll;
}

// The name label is there even when the name is empty; e-mail, phone, place and date get a label
// just when there is something to show.
QWidget *AdminCompanyDetailScreen::buildHeader(const Json &company)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"adminCompanyHeader"_s);
    const QString name = detailText(company, "name");
    auto *facts = new QWidget;
    auto *column = ui::column(facts, theme.spacing.xxs, {});
    QLabel *nameLabel = plainDetailLabel(name, theme.text.titleMedium, u"adminCompanyDetailName"_s);
    nameLabel->setWordWrap(true);
    column->addWidget(nameLabel);
    if (const QString email = detailText(company, "email"); !email.isEmpty())
        column->addWidget(
            mutedDetailLabel(email, theme.text.bodySmall, u"adminCompanyDetailEmail"_s));
    if (const QString phone = detailText(company, "phone"); !phone.isEmpty())
        column->addWidget(mutedDetailLabel(
            PhoneFormatter::format(phone, countryCodeOf(detailText(company, "country"))),
            theme.text.bodySmall, u"adminCompanyDetailPhone"_s));
    const QString city = detailText(company, "city");
    const QString state = detailText(company, "state");
    // A country alone gives no line. City "Porto" with no state and country "Portugal" gives
    // "Porto, Portugal", as empty parts are left out before joining.
    if (!city.isEmpty() || !state.isEmpty()) {
        QStringList place;
        for (const QString &part : { city, state, detailText(company, "country") })
            if (!part.isEmpty())
                place.append(part);
        column->addWidget(mutedDetailLabel(
            place.join(u", "_s), theme.text.bodySmall, u"adminCompanyDetailPlace"_s));
    }
    auto *marks = new QWidget;
    auto *markRow = ui::row(marks, theme.spacing.xs, {}, QMargins());
    const auto verified = company.find("is_verified");
    // The type is tested before the value, because get<bool> throws on anything but a boolean. The
    // text "true" or the number 1 therefore gives no mark.
    if (verified != company.end() && verified->is_boolean() && verified->get<bool>()) {
        auto *icon = new IconView(
            u"verified"_s, kVerifiedIconSize, QColor::fromRgba(fixedcolors::kGreen600));
        icon->setObjectName(u"adminCompanyVerified"_s);
        markRow->addWidget(icon);
    }
    if (const auto created
        = adminDayText(_scope, pageTexts(this), detailOptionalText(company, "created_at")))
        markRow->addWidget(
            mutedDetailLabel(*created, theme.text.labelSmall, u"adminCompanyDetailCreated"_s));
    markRow->addStretch(1);
    column->addWidget(marks);

    auto *line = new QWidget;
    // The logo is passed on as an optional, so the badge can tell a missing one from a text. The
    // facts take the width the badge leaves.
    ui::row(line, theme.spacing.lg,
        { companyBadge(detailOptionalText(company, "logo"), name, kDetailLogoRadius), facts },
        QMargins())
        ->setStretchFactor(facts, 1);
    card->contentLayout()->addWidget(line);
    return card;
}

QWidget *AdminCompanyDetailScreen::buildStats(const Json &stats)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"adminCompanyStats"_s);
    auto *chips = ui::row(row, theme.spacing.sm, {}, QMargins());
    struct Stat {
        const char *key;
        QString icon;
        QString label;
    };
    // The key does two jobs: it finds the count in the JSON and ends the object names of the card
    // and its value. Renaming one changes both.
    for (const Stat &stat : { Stat { "clients_count", u"people"_s, texts::backofficeClients(l10n) },
             Stat { "projects_count", u"folder"_s, texts::projects(l10n) },
             Stat { "quotes_count", u"description"_s, texts::quotes(l10n) } }) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        card->setObjectName(u"adminCompanyStat_"_s + QString::fromLatin1(stat.key));
        auto *layout = card->contentLayout();
        layout->addWidget(
            IconView::themed(stat.icon, kCountIconSize, [] { return ui::theme().colors.primary; }),
            0, Qt::AlignHCenter);
        QLabel *value = plainDetailLabel(detailCountText(stats, stat.key), theme.text.titleSmall,
            u"adminCompanyStatValue_"_s + QString::fromLatin1(stat.key));
        value->setAlignment(Qt::AlignCenter);
        layout->addWidget(value);
        QLabel *label
            = mutedDetailLabel(stat.label, theme.text.labelSmall, u"adminCompanyStatLabel"_s);
        label->setAlignment(Qt::AlignCenter);
        // Ignores the text's own width, so a long translation does not widen its card; the equal
        // stretch below then shares the row among the cards.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label);
        chips->addWidget(card, 1);
    }
    return row;
}

// Name, e-mail, avatar and last login are read from the person, but the role from the member entry
// around it, because a nested person does not carry the role.
QWidget *AdminCompanyDetailScreen::buildMember(const Json &member)
{
    const ui::Theme &theme = ui::theme();
    const Json &person = memberPerson(member);
    const QString name = detailText(person, "name");
    QStringList subtitle { detailText(person, "email") };
    // The date joins the subtitle just when adminDayText gives one, separated from the e-mail by a
    // dot.
    if (const auto seen
        = adminDayText(_scope, pageTexts(this), detailOptionalText(person, "last_login_at")))
        subtitle.append(*seen);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"adminCompanyMember"_s);
    auto *tile = new ui::ListTile(name, subtitle.join(u" · "_s));
    tile->setObjectName(u"adminCompanyMemberTile"_s);
    tile->setLeadingWidget(
        new UserAvatar(UserAvatar::Args { .avatarUrl = detailText(person, "avatar"),
            .name = name,
            .radius = kDetailMemberAvatarRadius }));
    auto *line = new QWidget;
    auto *row = ui::row(line, theme.spacing.sm, { tile }, QMargins());
    row->setStretchFactor(tile, 1);
    if (const QString role = detailText(member, "role"); !role.isEmpty()) {
        // Compared as the backend wrote it, before the upper-casing for display: "owner" gets the
        // amber tint, while any other text, "Owner" included, gets the neutral one.
        const bool owner = role == u"owner"_s;
        // Both colour functions hold `owner` by value, since they may run after this method has
        // returned, and read the theme when they are called.
        auto *pill = new PillLabel(
            [owner] {
                return owner ? ui::withAlpha(QColor::fromRgba(fixedcolors::kAmber500), 0.15)
                             : ui::theme().colors.surfaceContainerHighest;
            },
            [owner] {
                // The owner's amber is too pale for text on its own tint on a light theme.
                if (!owner)
                    return ui::theme().colors.onSurfaceVariant;
                return QColor::fromRgba(
                    ui::theme().isDark() ? fixedcolors::kAmber700 : fixedcolors::kBrown700);
            });
        pill->setObjectName(u"adminCompanyMemberRole"_s);
        pill->setTextFormat(Qt::PlainText);
        pill->setText(role.toUpper());
        row->addWidget(pill, 0, Qt::AlignVCenter);
    }
    card->contentLayout()->addWidget(line);
    return card;
}
