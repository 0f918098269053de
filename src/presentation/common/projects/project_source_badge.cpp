/*
 * Maps a project's source string to an icon and a label and shows them as one chip. A source that
 * isOnlineRequest rejects leaves the widget with an empty layout and no chip. The look is worked
 * out once, in the constructor, so a badge does not follow a later change of source.
 */
#include "presentation/common/projects/project_source_badge.h"

#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/info_chip.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kOnlineSourceBlue = fixedcolors::kBlue500;

struct SourceLook {
    QString icon;
    QString label;
};

SourceLook sourceLook(const QString &source, const AppLocalizations &l10n)
{
    if (source == u"quote_widget")
        return { u"language"_s, texts::quoteWidget(l10n) };
    if (source == u"widget_chat")
        return { u"chat_bubble"_s, texts::liveChat(l10n) };
    if (source == u"visualizer_widget")
        return { u"auto_awesome"_s, texts::aiVisualizer(l10n) };
    // Among accepted sources this serves portal_quote_request, the one without a branch above; the
    // constructor returns early for the rejected ones.
    return { u"badge"_s, texts::clientPortal(l10n) };
}

} // namespace

ProjectSourceBadge::ProjectSourceBadge(const QString &source, bool compact, QWidget *parent)
    : QWidget(parent)
{
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (!isOnlineRequest(source))
        return;
    const SourceLook look = sourceLook(source, pageTexts(parent));
    box->addWidget(new InfoChip({ .label = look.label,
        .icon = look.icon,
        .color = QColor::fromRgba(kOnlineSourceBlue),
        .compact = compact }));
}

bool ProjectSourceBadge::isOnlineRequest(const QString &source)
{
    // A source added here also needs a branch in sourceLook, or it gets the client portal look.
    return source == u"quote_widget" || source == u"widget_chat"
        || source == u"portal_quote_request" || source == u"visualizer_widget";
}
