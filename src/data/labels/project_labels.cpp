/*
 * Builds the texts by which projects, their stages, priorities, types and signing states are
 * shown. Stage names meet in one slug table: the ProjectStage enum is first turned into its wire
 * name and a kanban stage brings its slug, so both get the same word. getLocalizedTitle settles a
 * project's title from several sources, and getCodedTitle and getDisplayLabel put the code and the
 * parties around it. The functions keep no state, and a stage or signing status that no table
 * knows is shown as it came.
 */
#include "data/labels/project_labels.h"

#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_field_workflow_workspace.h"

using namespace Qt::StringLiterals;

namespace {

bool isPresentText(const std::optional<QString> &text)
{
    // An unset text and an empty one count the same; a text of spaces alone still counts as
    // present.
    return text && !text->isEmpty();
}

// The fixed stages' names; a slug of a company's kanban stage reads the same table.
std::optional<QString> systemStageName(const QString &slug, const AppLocalizations &l10n)
{
    if (slug == u"lead"_s)
        return texts::projectStageLead(l10n);
    if (slug == u"design"_s)
        return texts::projectStageDesign(l10n);
    if (slug == u"quoted"_s)
        return texts::projectStageQuoted(l10n);
    if (slug == u"approved"_s)
        return texts::approved(l10n);
    if (slug == u"template"_s)
        return texts::activityTypeTemplate(l10n);
    if (slug == u"production"_s)
        return texts::projectStageProduction(l10n);
    if (slug == u"installation"_s)
        return texts::installation(l10n);
    if (slug == u"completed"_s)
        return texts::orderStatusCompleted(l10n);
    if (slug == u"cancelled"_s)
        return texts::cancelled(l10n);
    if (slug == u"lost"_s)
        return texts::projectStageLost(l10n);
    return std::nullopt;
}

// The columns every new company's board starts with beyond the fixed stages, by their slug and
// the name they are made with: shown in the user's language until the company renames them.
std::optional<QString> seededStageName(const KanbanStage &stage, const AppLocalizations &l10n)
{
    // Slug and name must both match: slug "layout" named "Layout" is translated, but once renamed
    // to "Drawings" it gives nullopt and the company's name is shown.
    if (stage.slug == u"layout"_s && stage.name == u"Layout"_s)
        return texts::projectStageLayout(l10n);
    if (stage.slug == u"invoice"_s && stage.name == u"Invoice"_s)
        return texts::projectStageInvoice(l10n);
    return std::nullopt;
}

} // namespace

QString getLabel(ProjectStage stage, const AppLocalizations &l10n)
{
    // The enum goes through its wire name so that the slug table serves it too; a stage missing
    // from the table shows that wire name.
    const QString slug = QString::fromUtf8(jsonio::wireName(kProjectStageNames, stage));
    return systemStageName(slug, l10n).value_or(slug);
}

QString getLabel(ProjectPriority priority, const AppLocalizations &l10n)
{
    switch (priority) {
    case ProjectPriority::Low:
        return texts::low(l10n);
    case ProjectPriority::Medium:
        return texts::projectPriorityMedium(l10n);
    case ProjectPriority::High:
        return texts::high(l10n);
    case ProjectPriority::Urgent:
        return texts::urgent(l10n);
    }
    return texts::projectPriorityMedium(l10n);
}

QString getLocalizedName(const KanbanStage &stage, const AppLocalizations &l10n)
{
    // The slug alone decides here, before the name is looked at: slug "lead" shows the catalogue's
    // word even when stage.name differs.
    if (std::optional<QString> name = systemStageName(stage.slug, l10n))
        return *name;
    return seededStageName(stage, l10n).value_or(stage.name);
}

QString getLocalizedName(const ProjectType &type, const AppLocalizations &l10n)
{
    return l10n.translateProjectType(type.name, type.isSystem);
}

QString getLocalizedTitle(const Project &project, const AppLocalizations &l10n)
{
    // A title of spaces alone is passed over, and one that is kept loses its outer spaces.
    if (project.customTitle && !project.customTitle->trimmed().isEmpty())
        return project.customTitle->trimmed();
    const QStringList areaNames = project.areaNamesForTitle();
    if (!areaNames.isEmpty())
        return areaNames.join(u" + "_s);
    // The custom type comes after the listed ones, so types "A" and "B" with the custom type "C"
    // read "A + B + C".
    QStringList types;
    for (const ProjectType &type : project.projectTypes)
        types.append(getLocalizedName(type, l10n));
    if (isPresentText(project.customTypeName))
        types.append(*project.customTypeName);
    if (!types.isEmpty())
        return types.join(u" + "_s);
    // A project with no title, description or code reads as untitled in the user's language.
    if (isPresentText(project.title) || isPresentText(project.description)
        || isPresentText(project.code))
        return project.name();
    return texts::untitledProject(l10n);
}

QString getDisplayLabel(const Project &project, const AppLocalizations &l10n)
{
    // Code "P-7", title "Kitchen", client "X" and account "Y" give "[P-7] Kitchen — X • Y"; with
    // neither party the dash is left out too.
    QString label;
    if (isPresentText(project.code))
        label = u'[' + *project.code + u"] "_s;
    label += getLocalizedTitle(project, l10n);
    QStringList parties;
    if (project.client && !project.client->name.isEmpty())
        parties.append(project.client->name);
    if (isPresentText(project.billToAccountName))
        parties.append(*project.billToAccountName);
    if (!parties.isEmpty())
        label += u" — "_s + parties.join(u" • "_s);
    return label;
}

QString stageDisplayName(const Project &project, const AppLocalizations &l10n)
{
    // The kanban stage wins over stageLabel, and the stage enum is the last resort.
    if (project.kanbanStage)
        return getLocalizedName(*project.kanbanStage, l10n);
    if (project.stageLabel)
        return *project.stageLabel;
    return getLabel(project.stage, l10n);
}

QString getCodedTitle(const Project &project, const AppLocalizations &l10n)
{
    const QString title = getLocalizedTitle(project, l10n);
    if (!project.code || project.code->isEmpty())
        return title;
    return *project.code + QStringLiteral(" · ") + title;
}

QString signingStatusLabel(const QString &status, const AppLocalizations &l10n)
{
    // The status is compared as it stands, with no trimming or lowering, so "Signed" is returned
    // unchanged.
    if (status == u"draft")
        return texts::statusDraft(l10n);
    if (status == u"sent")
        return texts::sent(l10n);
    if (status == u"viewed")
        return texts::viewed(l10n);
    if (status == u"signed")
        return texts::signed_(l10n);
    if (status == u"expired")
        return texts::expired(l10n);
    if (status == u"accepted")
        return texts::statusAccepted(l10n);
    if (status == u"rejected")
        return texts::statusRejected(l10n);
    return status;
}

QString installSignOffStatusLabel(const InstallSignOff &signOff, const AppLocalizations &l10n)
{
    // The decision is asked before the document's status, so an accepted sign-off whose status is
    // still "viewed" reads as accepted.
    if (signOff.isAccepted)
        return texts::statusAccepted(l10n);
    if (signOff.isRejected())
        return texts::statusRejected(l10n);
    return signingStatusLabel(signOff.status, l10n);
}
