/*
 * Shows a company's public profile and offers the ways to reach it. The watched provider fills
 * `_current`, `render()` passes it to the area, and `showCompany()` builds the whole content as a
 * wide or a narrow layout from shared parts such as `header()` and `mapView()`. The content is
 * never patched: new details, another signed-in company, a locale change or crossing the width
 * limit builds it again. Calls, messages and links go through `_contact`, while a chat is started
 * through the conversation provider and then opened as a new route.
 */
#include "presentation/features/company/screens/profile/company_profile_screen.h"

#include "presentation/common/company/company_country.h"
#include "template_text/qstring_text.h"

#include "core/providers/platform_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/company/company_reviews_section.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/company/providers/company_conversation_provider.h"
#include "presentation/features/company/providers/company_public_profile_provider.h"
#include "presentation/features/company/screens/profile/business_hours_rows.h"
#include "presentation/features/company/screens/profile/company_profile_links.h"
#include "presentation/features/company/widgets/profile/company_contact_actions.h"
#include "presentation/features/company/widgets/profile/start_conversation_prompt.h"
#include "presentation/features/company/widgets/push_route.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kStarGold = argb(fixedcolors::kOchre);
const QColor kVerifiedGreen = argb(fixedcolors::kForest);
const QColor kMarkerColor = argb(fixedcolors::kNavy);
constexpr int kWideMapHeight = 200;
constexpr int kNarrowMapHeight = 180;

// An entry that is there but empty counts as missing, so it gets no row, heading or card. After
// this check the value may be dereferenced.
bool present(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

QLabel *profileIcon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

// Takes over `text`: the label becomes a child of the row, so callers can create it without a
// parent. It wraps and gets all the width the icon leaves.
QWidget *iconRow(const QString &icon, QLabel *text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(profileIcon(icon, ui::theme().colors.onSurfaceVariant, 18, row));
    layout->addWidget(text, 1);
    text->setParent(row);
    text->setWordWrap(true);
    return row;
}

// Null when the scope has no plugin registry; the result goes straight to
// `CompanyContactActions::systemLauncher()`.
plugins::UrlLauncher *systemUrlLauncher(state::Scope &scope)
{
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    return registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
}

} // namespace

// The launcher is looked up once, here, and kept inside `_contact`. The provider is watched last,
// when the widgets that `render()` changes exist.
CompanyProfileScreen::CompanyProfileScreen(state::Scope &scope, QString companyId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _contact(std::make_unique<CompanyContactActions>(
          this, CompanyContactActions::systemLauncher(systemUrlLauncher(scope))))
    , _current(state::AsyncValue<Company>::loading())
    , _title(new QLabel(this))
    , _phone(new ui::IconButton(u"phone"_s, ui::IconButton::Variant::Standard, this))
    , _share(new ui::IconButton(u"share"_s, ui::IconButton::Variant::Standard, this))
    , _area(new HolderArea(u"companyProfile"_s, this))
{
    setObjectName(u"companyProfileScreen"_s);
    _title->setObjectName(u"companyProfileTitle"_s);
    _phone->setObjectName(u"companyProfileContact"_s);
    _share->setObjectName(u"companyProfileShare"_s);
    const ui::Theme &theme = ui::theme();
    _title->setFont(theme.font(theme.text.titleLarge));
    auto *bar = new QHBoxLayout;
    bar->addWidget(_title, 1);
    bar->addWidget(_phone);
    bar->addWidget(_share);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->addLayout(bar);
    layout->addWidget(_area, 1);

    connect(_phone, &ui::IconButton::clicked, this, &CompanyProfileScreen::showContactOptions);
    // Reads `_current` at the time of the click, so the details shared are the latest ones and not
    // those of an earlier answer.
    connect(_share, &ui::IconButton::clicked, this, [this] {
        if (_current.hasValue())
            _contact->shareCompany(_current.value());
    });
    _details = state::watch(_scope, companyPublicProfileProvider(_companyId), this,
        [this](const state::AsyncValue<Company> &details) {
            _current = details;
            render();
        });
    // The signed-in company decides between the edit button and the message buttons, so the
    // content is built again when it changes, even if the profile stays the same.
    _session = state::listen(
        _scope, currentCompanyIdProvider, this, [this](const auto &, const auto &) { render(); });
    // The values are ignored. Held as a member, the subscription gives the conversation provider a
    // listener for as long as the page exists, also while `startConversation()` waits for its
    // answer.
    _conversation
        = _scope.listen(companyConversationProvider(_companyId), [](const auto &, const auto &) {});
}

// Defined here because destroying the `unique_ptr` in `_contact` needs the full type of
// `CompanyContactActions`, which this file includes.
CompanyProfileScreen::~CompanyProfileScreen() = default;

// Measures the whole window and not the page, so a page that shares the window with other widgets
// still follows the window's width. A width equal to `kWideLayoutWidth` is wide.
bool CompanyProfileScreen::wide() const
{
    const QWidget *frame = window();
    return (frame ? frame->width() : width()) >= kWideLayoutWidth;
}

// Without a current company an empty optional is compared with an id, which is false, so such a
// viewer gets the message buttons.
bool CompanyProfileScreen::isOwnCompany(const Company &company) const
{
    return _scope.read(currentCompanyIdProvider) == company.id;
}

// The title, the two bar buttons and `_shownWide` live outside the area and are kept in step with
// it here. A value that comes with an error counts as no company.
void CompanyProfileScreen::render()
{
    const bool hasCompany = _current.hasValue() && !_current.hasError();
    _phone->setVisible(hasCompany);
    _share->setVisible(hasCompany);
    // Clearing `_shownWide` also stops `resizeEvent()` from rendering while no layout is on the
    // page.
    if (!hasCompany) {
        _title->clear();
        _shownWide.reset();
    }
    // Only invalidates the provider; the new state arrives through the watch and renders again.
    const auto retry = [this] { _scope.invalidate(companyPublicProfileProvider(_companyId)); };
    _area->show<Company>(
        _current, retry, [this](const Company &company) { return showCompany(company); });
}

// Called by the area when there is a company to show. It returns new content each time, so no
// method of this page keeps pointers to the widgets inside.
QWidget *CompanyProfileScreen::showCompany(const Company &company)
{
    _title->setText(companyDisplayName(company));
    // Remembered so that `resizeEvent()` can tell whether the layout on the page still fits the
    // window. It must be set before it is dereferenced for the choice below.
    _shownWide = wide();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"companyProfileContent"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(*_shownWide ? wideLayout(company) : narrowLayout(company));
    return scroll;
}

// Two columns in a ratio of 3 to 2: of 1000 pixels, leaving the spacing aside, the left one gets
// about 600 and the right one 400. Details are on the left, the map and the reviews on the right.
QWidget *CompanyProfileScreen::wideLayout(const Company &company)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"companyProfileWide"_s);
    auto *left = new QVBoxLayout;
    left->setSpacing(theme.spacing.lg);
    left->addWidget(header(company, content));
    left->addWidget(contactButtons(company, content));
    left->addWidget(locationInfo(company, content));
    if (present(company.description)) {
        auto *heading = new QLabel(texts::about(l10n), content);
        heading->setFont(theme.font(theme.text.titleMedium));
        auto *about = new QLabel(*company.description, content);
        about->setObjectName(u"companyProfileAbout"_s);
        about->setWordWrap(true);
        about->setFont(theme.font(theme.text.bodyLarge));
        left->addWidget(heading);
        left->addWidget(about);
    }
    // `hoursRows()` gives null when there are no entries, and then the heading and its card are
    // left out with it.
    if (QWidget *hours = hoursRows(company, content)) {
        auto *heading = new QLabel(texts::businessHours(l10n), content);
        heading->setFont(theme.font(theme.text.titleMedium));
        auto *card = new ui::Card(ui::Card::Variant::Outlined, content);
        card->contentLayout()->addWidget(hours);
        left->addWidget(heading);
        left->addWidget(card);
    }
    left->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(theme.spacing.sm);
    // Both coordinates are needed, because `mapView()` dereferences them without a check of its
    // own.
    if (company.latitude && company.longitude) {
        auto *heading = new QLabel(texts::location(l10n), content);
        heading->setFont(theme.font(theme.text.titleMedium));
        right->addWidget(heading);
        right->addWidget(mapView(company, kWideMapHeight, content));
        // A state or postal code alone does not bring up this line, but once it is shown it holds
        // all four parts that are filled in.
        if (present(company.address) || present(company.city)) {
            auto *address = new QLabel(companyDisplayAddress(company));
            address->setObjectName(u"companyProfileMapAddress"_s);
            keepMutedText(address);
            right->addWidget(iconRow(u"place"_s, address, content));
        }
    }
    // Added without a condition; the section is given the company's id and loads by itself through
    // the scope.
    right->addWidget(new CompanyReviewsSection(_scope, company.id, l10n, content));
    right->addStretch();

    // This layout belongs to `content`, so adding the two columns also hands their ownership to
    // it. The widgets inside were created with `content` as parent or are reparented to it.
    auto *columns = new QHBoxLayout(content);
    columns->setSpacing(theme.spacing.xl);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    return content;
}

// The same parts in one column, mostly as cards. The contact card is found only in this layout,
// while the wide one has the website link of `locationInfo()` instead.
QWidget *CompanyProfileScreen::narrowLayout(const Company &company)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"companyProfileNarrow"_s);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(theme.spacing.md);

    auto *headerCard = new ui::Card(ui::Card::Variant::Outlined, content);
    headerCard->setObjectName(u"companyProfileHeaderCard"_s);
    headerCard->contentLayout()->addWidget(header(company, headerCard));
    headerCard->contentLayout()->addWidget(contactButtons(company, headerCard));
    column->addWidget(headerCard);
    if (present(company.description)) {
        // Created without a parent because the section card receives it as its child.
        auto *about = new QLabel(*company.description);
        about->setObjectName(u"companyProfileAbout"_s);
        about->setWordWrap(true);
        column->addWidget(new SectionCard(
            { .child = about, .title = texts::about(l10n), .icon = u"info"_s }, content));
    }
    // Null means there is neither a map nor an address to show, and then no card is added.
    if (QWidget *location = locationCard(company, content))
        column->addWidget(location);
    auto *reviewsCard = new ui::Card(ui::Card::Variant::Outlined, content);
    reviewsCard->setObjectName(u"companyProfileReviewsCard"_s);
    reviewsCard->contentLayout()->addWidget(
        new CompanyReviewsSection(_scope, company.id, l10n, reviewsCard));
    column->addWidget(reviewsCard);
    if (QWidget *contact = contactCard(company, content))
        column->addWidget(contact);
    // Built without a parent, unlike in the wide layout, since the rows are handed to the section
    // card straight away.
    if (QWidget *hours = hoursRows(company, nullptr)) {
        column->addWidget(new SectionCard(
            { .child = hours, .title = texts::businessHours(l10n), .icon = u"schedule"_s },
            content));
    }
    column->addStretch();
    return content;
}

// Shared by both layouts. In the narrow one the parent is the header card, in the wide one the
// content itself.
QWidget *CompanyProfileScreen::header(const Company &company, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const QString name = companyDisplayName(company);
    auto *box = new QWidget(parent);
    auto *avatar = CompanyAvatar::large(company.logo.value_or(QString()), name, box);
    auto *nameLabel = new QLabel(name, box);
    nameLabel->setObjectName(u"companyProfileName"_s);
    nameLabel->setFont(theme.font(theme.text.titleLarge));
    nameLabel->setWordWrap(true);
    // One decimal is shown, so 4.26 reads "4.3". A company without ratings shows "0.0" and a count
    // of 0 instead of leaving the row out.
    auto *rating = new QLabel(QString::number(company.ratingAvg.value_or(0), 'f', 1), box);
    rating->setObjectName(u"companyProfileRating"_s);
    // The copy of the rating's font is used again for the verified label below.
    QFont bold = rating->font();
    bold.setBold(true);
    rating->setFont(bold);
    auto *count = new QLabel(texts::reviewCount(l10n, company.ratingCount.value_or(0)), box);
    count->setObjectName(u"companyProfileReviewCount"_s);
    count->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(count);
    auto *ratingRow = new QHBoxLayout;
    ratingRow->addWidget(profileIcon(u"star"_s, kStarGold, 20, box));
    ratingRow->addWidget(rating);
    ratingRow->addWidget(count);
    ratingRow->addStretch();
    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(nameLabel);
    textColumn->addLayout(ratingRow);
    if (company.isVerified) {
        auto *verified = new QLabel(texts::verified(l10n), box);
        verified->setObjectName(u"companyProfileVerified"_s);
        verified->setFont(bold);
        keepAccentText(verified, kVerifiedGreen);
        auto *badge = new QHBoxLayout;
        badge->addWidget(profileIcon(u"verified"_s, readableAccent(kVerifiedGreen), 16, box));
        badge->addWidget(verified);
        badge->addStretch();
        textColumn->addLayout(badge);
    }
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.lg);
    row->addWidget(avatar, 0, Qt::AlignTop);
    row->addLayout(textColumn, 1);
    return box;
}

// The viewer's own company gets a single edit button and returns early, since writing to oneself
// makes no sense. Other companies get the in-app message and the WhatsApp button, which share the
// width equally.
QWidget *CompanyProfileScreen::contactButtons(const Company &company, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    if (isOwnCompany(company)) {
        auto *edit = new ui::Button(texts::editCompany(l10n), ui::Button::Variant::Filled, box);
        edit->setObjectName(u"companyProfileEdit"_s);
        edit->setIconName(u"edit"_s);
        row->addWidget(edit, 1);
        connect(edit, &ui::Button::clicked, this,
            [this] { pushRouteFrom(this, locationOf(routeids::companyEdit)); });
        return box;
    }
    auto *message = new ui::Button(texts::message(l10n), ui::Button::Variant::Outlined, box);
    message->setObjectName(u"companyProfileMessage"_s);
    message->setIconName(u"chat"_s);
    auto *whatsapp = new ui::Button(u"WhatsApp"_s, ui::Button::Variant::Filled, box);
    whatsapp->setObjectName(u"companyProfileWhatsapp"_s);
    whatsapp->setIconName(u"message"_s);
    row->addWidget(message, 1);
    row->addWidget(whatsapp, 1);
    connect(message, &ui::Button::clicked, this, &CompanyProfileScreen::startConversation);
    // The handler keeps its own copy of the company. `company` is only a reference to the details
    // of this render, while the button can be clicked long after it has ended.
    connect(
        whatsapp, &ui::Button::clicked, this, [this, company] { _contact->openWhatsApp(company); });
    return box;
}

// The box is returned even when it has no rows, so the caller can add it without a check.
QWidget *CompanyProfileScreen::locationInfo(const Company &company, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The city or the state decides whether the line appears, while its text is the full address
    // with street and postal code.
    if (present(company.city) || present(company.state)) {
        auto *address = new QLabel(companyDisplayAddress(company));
        address->setObjectName(u"companyProfileAddress"_s);
        keepMutedText(address);
        column->addWidget(iconRow(u"location_on"_s, address, box));
    }
    // The address is put inside rich text, so it is escaped first; otherwise a "<" or "&" in it
    // would be read as markup. The "#" target is never opened: the label only emits
    // `linkActivated`, and the handler passes the company to `openWebsite()`.
    if (present(company.website)) {
        auto *site = new QLabel(
            u"<a href=\"#\">%1</a>"_s.arg(templatetext::escapedHtml(*company.website)));
        site->setObjectName(u"companyProfileWebsite"_s);
        site->setTextFormat(Qt::RichText);
        site->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(site, &QLabel::linkActivated, this,
            [this, company] { _contact->openWebsite(company); });
        column->addWidget(iconRow(u"language"_s, site, box));
    }
    return box;
}

// Both coordinates must be set; the callers check this first. The box has the given height, and
// the map and its label share it.
QWidget *CompanyProfileScreen::mapView(const Company &company, int height, QWidget *parent)
{
    UniversalMapArgs args;
    args.latitude = *company.latitude;
    args.longitude = *company.longitude;
    args.zoom = 14;
    args.markers = { ui::MapMarkerData { .id = u"company_"_s + company.id,
        .position = { *company.latitude, *company.longitude },
        .title = companyDisplayName(company),
        .color = kMarkerColor } };
    // Copies the company because the map can be tapped long after this method has returned.
    args.onTap = [this, company] { _contact->openInMaps(company); };
    auto *box = new QWidget(parent);
    box->setFixedHeight(height);
    auto *map = new UniversalMap(std::move(args), box);
    map->setObjectName(u"companyProfileMap"_s);
    auto *label = new QLabel(texts::openInMaps(pageTexts(this)), box);
    label->setObjectName(u"companyProfileOpenInMaps"_s);
    // The theme's text colour on its primary colour stays readable in the dark theme too.
    label->setStyleSheet(u"QLabel { color: %1; background: %2; padding: 4px 8px; }"_s.arg(
        ui::theme().colors.onPrimary.name(), ui::theme().colors.primary.name()));
    // The label lies over the map's lower right corner.
    auto *stack = new QGridLayout(box);
    // Both widgets go into the same grid cell. The label was created after the map in the same
    // parent, so it is stacked above it; creating them the other way round would hide the label.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(map, 0, 0);
    stack->addWidget(label, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    return box;
}

// Returns null when there is nothing to place on the card. Otherwise it holds the map, the address
// or both: a company with an address but only a latitude gets the address line alone.
QWidget *CompanyProfileScreen::locationCard(const Company &company, QWidget *parent)
{
    const bool hasMap = company.latitude && company.longitude;
    const bool hasAddress = present(company.address) || present(company.city);
    if (!hasMap && !hasAddress)
        return nullptr;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (hasMap)
        column->addWidget(mapView(company, kNarrowMapHeight, body));
    if (hasAddress) {
        auto *address = new QLabel(companyDisplayAddress(company));
        address->setObjectName(u"companyProfileCardAddress"_s);
        keepMutedText(address);
        column->addWidget(iconRow(u"place"_s, address, body));
    }
    auto *card = new SectionCard(
        { .child = body, .title = texts::location(pageTexts(this)), .icon = u"location_on"_s },
        parent);
    card->setObjectName(u"companyProfileLocationCard"_s);
    return card;
}

// Returns null for no entries, so that callers can drop the heading or card around it. With a null
// `parent` the caller must hand the box to another widget, which then owns it.
QWidget *CompanyProfileScreen::hoursRows(const Company &company, QWidget *parent)
{
    const QList<BusinessHourRow> rows = businessHourRows(company.businessHours, pageTexts(this));
    if (rows.isEmpty())
        return nullptr;
    auto *box = new QWidget(parent);
    box->setObjectName(u"companyProfileHours"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    for (const BusinessHourRow &entry : rows) {
        auto *day = new QLabel(entry.label, box);
        auto *hours = new QLabel(entry.hours, box);
        // Starts from the label's own font so that only the weight differs from the day beside it.
        QFont medium = hours->font();
        medium.setWeight(QFont::Medium);
        hours->setFont(medium);
        auto *row = new QHBoxLayout;
        // The day takes the spare width, which lines up the hours at the right edge.
        row->addWidget(day, 1);
        row->addWidget(hours);
        column->addLayout(row);
    }
    return box;
}

// Null when phone, email and website are all missing. Each row checks its own value again, so the
// card lists only what is filled in.
QWidget *CompanyProfileScreen::contactCard(const Company &company, QWidget *parent)
{
    if (!present(company.phone) && !present(company.email) && !present(company.website))
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Captures by reference are enough here because `addRow` is used only inside this method. The
    // `action` it stores must hold its own copies, and for that reason the handlers below capture
    // `company` by value.
    const auto addRow = [&](const QString &icon, const QString &title, const QString &detail,
                            const QString &name, std::function<void()> action) {
        auto *tile = new ui::ListTile(title, detail, body);
        tile->setObjectName(name);
        tile->setLeadingIcon(icon);
        tile->setTrailingIcon(u"chevron_right"_s);
        connect(tile, &ui::ListTile::clicked, this, std::move(action));
        column->addWidget(tile);
    };
    // The number is formatted for reading by the country of the company, while the handler gets
    // the company with the number as it was entered.
    if (present(company.phone))
        addRow(u"phone"_s, texts::phone(l10n),
            PhoneFormatter::format(company.phone, countryCodeOf(company.country)),
            u"contactPhone"_s, [this, company] { _contact->makePhoneCall(company); });
    if (present(company.whatsapp))
        addRow(u"message"_s, u"WhatsApp"_s,
            PhoneFormatter::format(company.whatsapp, countryCodeOf(company.country)),
            u"contactWhatsapp"_s, [this, company] { _contact->openWhatsApp(company); });
    if (present(company.email))
        addRow(u"email"_s, u"Email"_s, *company.email, u"contactEmail"_s,
            [this, company] { _contact->sendEmail(company); });
    if (present(company.website))
        addRow(u"language"_s, u"Website"_s, *company.website, u"contactWebsite"_s,
            [this, company] { _contact->openWebsite(company); });
    auto *card = new SectionCard(
        { .child = body, .title = texts::contactInfo(l10n), .icon = u"contact_phone"_s }, parent);
    card->setObjectName(u"companyProfileContactCard"_s);
    return card;
}

// Offers the contact ways in a sheet, in either layout. The button is hidden without a company,
// and the check guards the read of the value for the same case.
void CompanyProfileScreen::showContactOptions()
{
    if (!_current.hasValue())
        return;
    // A copy, because the provider may replace `_current` while the sheet is still open. The
    // entries then act on the details the sheet shows.
    const Company company = _current.value();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"contactOptionsSheet"_s);
    auto *column = new QVBoxLayout(content);
    auto *title = new QLabel(texts::contactInfo(l10n), content);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(title);
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0.4, false);
    sheet->setHeightFraction(std::nullopt);
    // Takes a pointer to the member function to call, so that all entries share one handler. The
    // outer captures are references used during this call only; the inner handler runs later and
    // therefore copies everything it needs.
    const auto addEntry
        = [&](const QString &icon, const QString &label, const QString &detail, const QString &name,
              void (CompanyContactActions::*action)(const Company &) const) {
              auto *tile = new ui::ListTile(label, detail, content);
              tile->setObjectName(name);
              tile->setLeadingIcon(icon);
              column->addWidget(tile);
              // With the sheet as context the connection ends when the sheet is destroyed.
              connect(tile, &ui::ListTile::clicked, sheet, [this, sheet, company, action] {
                  // The sheet is closed first, so it is not left over the page while another
                  // application comes up.
                  sheet->accept();
                  ((*_contact).*action)(company);
              });
          };
    // One phone number gives two entries, a call and an SMS, which show the same formatted number.
    if (present(company.phone)) {
        const QString phone = PhoneFormatter::format(company.phone, countryCodeOf(company.country));
        addEntry(u"phone"_s, texts::call(l10n), phone, u"contactCall"_s,
            &CompanyContactActions::makePhoneCall);
        addEntry(u"sms"_s, u"SMS"_s, phone, u"contactSms"_s, &CompanyContactActions::sendSms);
    }
    if (present(company.whatsapp))
        addEntry(u"message"_s, u"WhatsApp"_s,
            PhoneFormatter::format(company.whatsapp, countryCodeOf(company.country)),
            u"contactSheetWhatsapp"_s, &CompanyContactActions::openWhatsApp);
    if (present(company.email))
        addEntry(u"email"_s, u"Email"_s, *company.email, u"contactSheetEmail"_s,
            &CompanyContactActions::sendEmail);
    // The page keeps no pointer to the sheet, so the sheet deletes itself when it is closed;
    // otherwise each opening would leave one behind until the page goes.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

// Asks for a first message, sends it through the conversation provider and opens the chat that
// comes back. When the prompt returns no message, nothing is started.
void CompanyProfileScreen::startConversation()
{
    const std::optional<QString> message = promptInitialMessage(this);
    if (!message)
        return;
    const auto conversation = _scope.notifier(companyConversationProvider(_companyId));
    // The text is copied into the task, since `message` is gone once this method returns, which
    // can be before the answer arrives.
    runForOwner(
        this,
        [self = QPointer(this), conversation, text = *message]() -> QCoro::Task<> {
            // The page may be closed during this wait. The `QPointer` is then null and no route is
            // pushed, though the conversation has been started all the same.
            const Conversation started = co_await conversation->startConversation(text);
            if (self)
                pushRouteFrom(
                    self, locationOf(routeids::chat, { { u"conversationId", started.id } }));
        },
        [self = QPointer(this)](const std::exception_ptr &) {
            // The reason for the failure is not shown, only a general text, and nothing at all
            // once the page is gone.
            if (self)
                SnackBarHelper::show(self, texts::errorStartingConversation(pageTexts(self)));
        });
}

// Builds the content again only when the window crosses the limit. Going from 10 pixels below
// `kWideLayoutWidth` to 10 above it renders once; growing another 50 does nothing. Before a
// company is shown `_shownWide` is empty and resizing has no effect here.
void CompanyProfileScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_shownWide && *_shownWide != wide())
        render();
}

// The labels got their words when they were built, so a new locale needs the content built again.
// With no company loaded there are no such labels yet.
void CompanyProfileScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && _current.hasValue())
        render();
}
