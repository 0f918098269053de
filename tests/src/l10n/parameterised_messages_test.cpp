/*
 * Checks the texts of messages that take arguments, and of a few fixed ones, in English,
 * Portuguese and Spanish. Each table row holds a call and its three expected texts; one
 * parameterised test makes the call once per language and compares whole strings, so a changed
 * word, mark or blank is a failure. The rows are grouped into suites by area of the application,
 * and a row's name tells which rule it holds, such as the singular, a zero or negative count, an
 * empty argument or an unknown code. The localizations are built straight from language codes, so
 * no widget or scope is involved.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/design_import.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One row per message and argument set: the same call answered in the three languages.
struct MessageCase {
    // Becomes the end of the generated test's name through the lambda that closes each suite. It
    // must therefore be unique within its suite and hold only letters, digits and underscores, or
    // gtest stops the program when the tests are registered. Two suites may use the same name,
    // because the suite's own prefix tells them apart.
    const char *name;
    // Receives nothing but the localization, so the message's own arguments are written inside the
    // lambda and are the same for the three languages. That keeps a row about wording: when one
    // language fails, its input cannot be the difference. The lambdas capture nothing, so a row
    // depends on no outside variable.
    testsupport::CaseCall<QString(const AppLocalizations &)> message;
    // The three expected texts are narrow literals, decoded by the test as UTF-8. Accents, the
    // middle dot and the multiplication sign therefore compare correctly only if the compiler also
    // emits these literals as UTF-8. They are given in the order English, Portuguese, Spanish, and
    // since they share one type, a swapped pair compiles and shows only as a failing test.
    const char *english;
    const char *portuguese;
    const char *spanish;
};

// Holds no state; it carries the row type and lets the suites below share a single test body.
class ParameterisedMessages : public testing::TestWithParam<MessageCase> { };

// Makes the row's call three times and compares each result in full. The checks are not fatal, so
// a wrong English text does not hide a wrong Spanish one in the same run. A further language would
// need a field in MessageCase, a check here and a text in every row, because the rows are filled
// by position.
TEST_P(ParameterisedMessages, BuildTheTextOfEachLanguage)
{
    const MessageCase &c = GetParam();
    // A fresh localization is built for each call, so no language can leave anything behind for
    // the next. For itemsSelectedOne the three checks expect "1 item selected", "1 item
    // selecionado" and "1 artículo seleccionado" from the same count of 1.
    EXPECT_EQ(c.message(AppLocalizations(u"en"_s, u"US"_s)), QString::fromUtf8(c.english));
    EXPECT_EQ(c.message(AppLocalizations(u"pt"_s, u"BR"_s)), QString::fromUtf8(c.portuguese));
    EXPECT_EQ(c.message(AppLocalizations(u"es"_s, u"ES"_s)), QString::fromUtf8(c.spanish));
}

using L = AppLocalizations;

// The singular belongs to exactly 1: 0 gives "0 items selected" and -1 gives "-1 items selected",
// so a test such as count <= 1 would break two rows. errorWithDetails takes a text or a number,
// and an empty text keeps the blank after the colon, which is why those expected texts end in one.
// The rows without arguments hold differences that are easy to even out by mistake: the Spanish
// text for saved changes has no exclamation mark, "Status" is the same in English and Portuguese,
// and the active label is in capitals.
INSTANTIATE_TEST_SUITE_P(Common, ParameterisedMessages,
    testing::Values(
        MessageCase { "itemsSelectedOne", [](const L &l) { return texts::itemsSelected(l, 1); },
            "1 item selected", "1 item selecionado", "1 artículo seleccionado" },
        MessageCase { "itemsSelectedZero", [](const L &l) { return texts::itemsSelected(l, 0); },
            "0 items selected", "0 itens selecionados", "0 artículos seleccionados" },
        MessageCase { "itemsSelectedNegative",
            [](const L &l) { return texts::itemsSelected(l, -1); }, "-1 items selected",
            "-1 itens selecionados", "-1 artículos seleccionados" },
        MessageCase { "confirmBatchDeleteOfOneIsSingular",
            [](const L &l) { return texts::confirmBatchDelete(l, 1); },
            "Are you sure you want to delete 1 item?", "Tem certeza que deseja excluir 1 item?",
            "¿Estás seguro de que deseas eliminar 1 elemento?" },
        MessageCase { "confirmBatchDeleteOfSeveral",
            [](const L &l) { return texts::confirmBatchDelete(l, 12); },
            "Are you sure you want to delete 12 items?", "Tem certeza que deseja excluir 12 itens?",
            "¿Estás seguro de que deseas eliminar 12 elementos?" },
        MessageCase { "deleteOneSelectedActivity",
            [](const L &l) {
                // Joins the button, the question and the result for one count, so a singular
                // missing from any of them fails the row. At 1 the question drops the number, "The
                // selected activity will be deleted", while the other two keep "1 activity".
                // Spanish also has to agree in gender, as in "La agenda seleccionada" and "1
                // agenda eliminada". The slashes between the parts come from this test and not
                // from the catalogue.
                return texts::deleteSelectedActivities(l, 1) + u" / "_s
                    + texts::deleteSelectedActivitiesConfirm(l, 1) + u" / "_s
                    + texts::activitiesDeleted(l, 1);
            },
            "Delete 1 activity / The selected activity will be deleted. This cannot be undone. / "
            "1 activity deleted",
            "Apagar 1 agendamento / O agendamento selecionado será apagado. Isso não pode ser "
            "desfeito. / 1 agendamento apagado",
            "Eliminar 1 agenda / La agenda seleccionada se eliminará. No se puede deshacer. / 1 "
            "agenda eliminada" },
        MessageCase { "errorWithDetailsEmpty",
            [](const L &l) { return texts::errorWithDetails(l, QString()); },
            "Error: ", "Erro: ", "Error: " },
        MessageCase { "errorWithDetailsAnyValue",
            [](const L &l) { return texts::errorWithDetails(l, 404); }, "Error: 404", "Erro: 404",
            "Error: 404" },
        MessageCase { "changesSavedSpanishWithoutExclamation",
            [](const L &l) { return texts::changesSavedSuccess(l); }, "Changes saved successfully!",
            "Alterações salvas com sucesso!", "Cambios guardados con éxito" },
        MessageCase { "zipCode", [](const L &l) { return texts::zipCode(l); }, "ZIP Code", "CEP",
            "Código postal" },
        MessageCase { "statusSharedByEnglishAndPortuguese",
            [](const L &l) { return texts::status(l); }, "Status", "Status", "Estado" },
        MessageCase { "activeInCapitals", [](const L &l) { return texts::active(l); }, "ACTIVE",
            "ATIVO", "ACTIVO" }),
    [](const auto &info) { return std::string(info.param.name); });

// Arguments go in as they are passed. The label "View quotes" stays English inside the Portuguese
// and Spanish sentences, so wording it for the user is up to the caller, while the quotation marks
// around it belong to the message. downloadingUpdate adds the percent sign itself, so "100" is
// passed and "100%" comes out. downloadSize takes a finished text: "12.5 MB" keeps its decimal
// point in the three languages, although Portuguese and Spanish usually write a comma. The unit in
// resendInSeconds is separated by a blank, "30 s", in each language.
INSTANTIATE_TEST_SUITE_P(SignInAndShell, ParameterisedMessages,
    testing::Values(
        MessageCase { "permissionLabelInQuotes",
            [](const L &l) { return texts::permissionDeniedRequiredMessage(l, u"View quotes"_s); },
            "Missing permission: \"View quotes\". Ask your company administrator to enable it "
            "under Settings → Team.",
            "Sem permissão: \"View quotes\". Peça ao administrador da empresa para habilitar em "
            "Configurações → Equipe.",
            "Sin permiso: \"View quotes\". Pide al administrador de la empresa que lo habilite "
            "en Configuración → Equipo." },
        MessageCase { "resendInSecondsKeepsUnit",
            [](const L &l) { return texts::resendInSeconds(l, 30); }, "Resend in 30 s",
            "Reenviar em 30 s", "Reenviar en 30 s" },
        MessageCase { "consentLineFromItsPieces",
            [](const L &l) {
                // The line is put together without separators, so the blanks between the pieces
                // are part of the messages themselves. Trimming them in the catalogue would run
                // the words together. The expected text ends in a blank because the sentence goes
                // on after the conjunction. The row pins the joined line and not which piece holds
                // the inner blank. The underscore in and_ is needed because and is a reserved word
                // in C++.
                return texts::acceptTerms(l) + texts::termsOfService(l) + texts::and_(l);
            },
            "I agree to the Terms of Service and ", "Aceito os Termos de Uso e ",
            "Acepto los Términos de uso y " },
        MessageCase { "downloadingUpdate",
            [](const L &l) { return texts::downloadingUpdate(l, u"100"_s); }, "Downloading... 100%",
            "Baixando... 100%", "Descargando... 100%" },
        MessageCase { "downloadSizeWithoutDownloadWord",
            [](const L &l) { return texts::downloadSize(l, u"12.5 MB"_s); },
            "Download size: 12.5 MB", "Tamanho: 12.5 MB", "Tamaño: 12.5 MB" }),
    [](const auto &info) { return std::string(info.param.name); });

// Counts are printed as bare digits: 1200 stays "1200" in the three languages, so formatting them
// through a locale with digit grouping would break the row. cannotMoveProjectFromTo takes the
// stage left first and the stage entered second. Empty arguments get no substitute: an empty stage
// leaves a pair of quotation marks, and an empty resource leaves a blank before the full stop.
// invoiceHashNumber adds a # of its own and does not look for one in its argument, so "#12" gives
// "##12" and a single mark needs the bare number.
INSTANTIATE_TEST_SUITE_P(Pipeline, ParameterisedMessages,
    testing::Values(
        MessageCase { "projectsCountOne", [](const L &l) { return texts::projectsCount(l, 1); },
            "1 project", "1 projeto", "1 proyecto" },
        MessageCase { "projectsCountTwo", [](const L &l) { return texts::projectsCount(l, 2); },
            "2 projects", "2 projetos", "2 proyectos" },
        MessageCase { "largeCountWithoutSeparators",
            [](const L &l) { return texts::projectsCount(l, 1200); }, "1200 projects",
            "1200 projetos", "1200 proyectos" },
        MessageCase { "cannotMoveKeepsParameterOrder",
            [](const L &l) { return texts::cannotMoveProjectFromTo(l, u"Lead"_s, u"Lost"_s); },
            "Cannot move from Lead to Lost", "Não é possível mover de Lead para Lost",
            "No se puede mover de Lead a Lost" },
        MessageCase { "transitionFromEmptyStage",
            [](const L &l) { return texts::transitionNotAllowedFrom(l, QString()); },
            "Transition not allowed from \"\"", "Transição não permitida a partir de \"\"",
            "Transición no permitida desde \"\"" },
        MessageCase { "andMoreItemsPortugueseCountLast",
            [](const L &l) { return texts::andMoreItems(l, 3); }, "and 3 more...", "e mais 3...",
            "y 3 más..." },
        MessageCase { "accessDeniedEmptyResource",
            [](const L &l) { return texts::accessDeniedResourceMessage(l, QString()); },
            "You don't have permission to access .", "Você não tem permissão para acessar .",
            "No tienes permiso para acceder a ." },
        MessageCase { "invoiceNumberInsertedUnchanged",
            [](const L &l) { return texts::invoiceHashNumber(l, u"#12"_s); }, "Invoice ##12",
            "Fatura ##12", "Factura ##12" }),
    [](const auto &info) { return std::string(info.param.name); });

// scheduleTemplateSummary has one form for any count, so 1 and 1 read "1 activities, 1 days";
// giving it a singular means changing its row as well. pageOfPages takes the page, the number of
// pages and the total, and the distinct values 2, 5 and 98 reveal a swap that the compiler would
// accept. An empty participant leaves the sentence starting with a blank. Amounts and failure
// details are inserted as written: "R$ 1.234,50" keeps its separators in the English text, and
// "Review not found" stays English in the Portuguese and Spanish ones.
INSTANTIATE_TEST_SUITE_P(CalendarAndAccounting, ParameterisedMessages,
    testing::Values(MessageCase { "scheduleTemplateSummaryNeverSingular",
                        [](const L &l) { return texts::scheduleTemplateSummary(l, 1, 1); },
                        "1 activities, 1 days", "1 atividades, 1 dias", "1 actividades, 1 días" },
        MessageCase { "dayNameFirst",
            [](const L &l) { return texts::dayNotWorkDay(l, u"Saturday"_s); },
            "Saturday is not a work day", "Saturday não é um dia de trabalho",
            "Saturday no es un día laboral" },
        MessageCase { "participantDayOffEmptyName",
            [](const L &l) { return texts::participantDayOff(l, QString()); }, " is off that day",
            " está de folga nesse dia", " tiene el día libre ese día" },
        MessageCase { "participantOutsideWorkHours",
            [](const L &l) {
                // The name comes first, then the start and the end. The three share one type, so
                // only the expected text can reveal a swapped start and end. The hours are passed
                // as finished text: "08:00" appears unchanged in English too, so a shop that wants
                // another clock form has to format them before the call. The message supplies the
                // dash and the blanks around it.
                return texts::participantOutsideWorkHours(l, u"Ana"_s, u"08:00"_s, u"12:00"_s);
            },
            "Ana only works 08:00 - 12:00 that day", "Ana só trabalha 08:00 - 12:00 nesse dia",
            "Ana solo trabaja 08:00 - 12:00 ese día" },
        MessageCase { "pageOfPages", [](const L &l) { return texts::pageOfPages(l, 2, 5, 98); },
            "Page 2 of 5 • 98 total", "Página 2 de 5 • 98 no total",
            "Página 2 de 5 • 98 en total" },
        MessageCase { "selectPaymentAmountAsWritten",
            [](const L &l) { return texts::selectPaymentToLink(l, u"Acme"_s, u"R$ 1.234,50"_s); },
            "Select a payment to link to QB payment from Acme (R$ 1.234,50)",
            "Selecione um pagamento para vincular ao pagamento QB de Acme (R$ 1.234,50)",
            "Seleccione un pago para vincular al pago QB de Acme (R$ 1.234,50)" },
        MessageCase { "estimateLabelInQuotes",
            [](const L &l) { return texts::quickbooksLinkEstimateSubtitle(l, u"#1042"_s); },
            "Select a quote to link with \"#1042\"",
            "Selecione um orçamento para vincular com \"#1042\"",
            "Seleccione un presupuesto para vincular con \"#1042\"" },
        MessageCase { "lineItemsNeverInflected",
            [](const L &l) { return texts::qbLabelLineItems(l, 0); }, "Line Items (0)", "Itens (0)",
            "Ítems (0)" },
        MessageCase { "failureTextNotTranslated",
            [](const L &l) { return texts::failedToDelete(l, u"Review not found"_s); },
            "Failed to delete: Review not found", "Falha ao excluir: Review not found",
            "Error al eliminar: Review not found" }),
    [](const auto &info) { return std::string(info.param.name); });

// The round message changes more than its noun with the count. At 1 Portuguese has "tinha" and at
// 3 "tinham", while the Spanish singular says "Otra etapa" with no digit at all, so one pattern
// with a number cannot serve both forms. vacationMarked takes the singular at 1 and the plural at
// 0, but invoiceOverdueByDays has a single form and reads "1 days". In Spanish the attachment
// count stands inside the sentence and PDF takes no plural ending. An empty date leaves the label
// with its trailing blank, which code that trims texts would remove.
INSTANTIATE_TEST_SUITE_P(InvoicesAndSchedule, ParameterisedMessages,
    testing::Values(MessageCase { "overdueDaysAlwaysPlural",
                        [](const L &l) { return texts::invoiceOverdueByDays(l, 1); },
                        "This invoice is overdue by 1 days", "Esta fatura está vencida há 1 dias",
                        "Esta factura está vencida hace 1 días" },
        MessageCase { "attachmentCountSpanishCountInside",
            [](const L &l) { return texts::pdfPresetsAttachmentCount(l, 3); },
            "3 PDFs will be attached", "3 PDFs serão anexados", "Se adjuntarán 3 PDF" },
        MessageCase { "dueDateEmptyKeepsTrailingBlank",
            [](const L &l) { return texts::dueDate(l, QString()); },
            "Due: ", "Vencimento: ", "Vencimiento: " },
        MessageCase { "roundMessageSingularSpanishWithoutNumber",
            [](const L &l) { return texts::applyAreasToRoundMessage(l, 1); },
            "1 other step of this round had the same areas. Change them too?",
            "Mais 1 etapa desta rodada tinha as mesmas áreas. Mudar nelas também?",
            "Otra etapa de esta ronda tenía las mismas áreas. ¿Cambiarlas también?" },
        MessageCase { "roundMessagePlural",
            [](const L &l) { return texts::applyAreasToRoundMessage(l, 3); },
            "3 other steps of this round had the same areas. Change them too?",
            "Mais 3 etapas desta rodada tinham as mesmas áreas. Mudar nelas também?",
            "Otras 3 etapas de esta ronda tenían las mismas áreas. ¿Cambiarlas también?" },
        MessageCase { "vacationSingularSpellsTheOne",
            [](const L &l) { return texts::vacationMarked(l, 1); }, "1 day marked as vacation",
            "1 dia marcado como férias", "1 día marcado como vacaciones" },
        MessageCase { "vacationZeroIsPlural",
            [](const L &l) { return texts::vacationMarked(l, 0); }, "0 days marked as vacation",
            "0 dias marcados como férias", "0 días marcados como vacaciones" },
        MessageCase { "autoGrantHasTwoLineBreaks",
            [](const L &l) {
                // The permission comes first and what it needs to read second. The message puts
                // quotation marks around the permission but none around the second argument, which
                // follows a colon. Two line breaks leave an empty line before the question; the
                // compiler turns each \n here into a real line break, so a text still holding a
                // backslash and an n would not match. Splitting a long literal over two lines adds
                // no break, since the compiler joins the parts.
                return texts::permissionAutoGrantMessage(l, u"Edit quotes"_s, u"Quotes"_s);
            },
            "\"Edit quotes\" requires read access to: Quotes.\n\nEnable automatically?",
            "\"Edit quotes\" requer acesso de leitura a: Quotes.\n\nDeseja habilitar "
            "automaticamente?",
            "\"Edit quotes\" requiere acceso de lectura a: Quotes.\n\n¿Deseas habilitar "
            "automáticamente?" }),
    [](const auto &info) { return std::string(info.param.name); });

// someChangesFailedToApply takes the applied count first and the failed count second, and the
// participle agrees with the first: 1 and 2 give "1 aplicada, 2 não puderam ser aplicadas". In the
// question about linked projects only the words for the project inflect, and the closing "them"
// stays plural at 1. quickbooksSelectedCount is tested at 1 because Portuguese and Spanish need a
// singular there, "1 selecionado", while the English text shows no inflection. Zero exported
// orders and -1 files take the plural, and an empty client name leaves an empty pair of quotation
// marks.
INSTANTIATE_TEST_SUITE_P(ClientsQuotesAndOrders, ParameterisedMessages,
    testing::Values(MessageCase { "linkedProjectSingular",
                        [](const L &l) { return texts::deleteClientWithProjectsQuestion(l, 1); },
                        "This client has 1 linked project. What should happen to them?",
                        "Este cliente tem 1 projeto vinculado. O que deseja fazer com eles?",
                        "Este cliente tiene 1 proyecto vinculado. ¿Qué desea hacer con ellos?" },
        MessageCase { "linkedProjectsZero",
            [](const L &l) { return texts::deleteClientWithProjectsQuestion(l, 0); },
            "This client has 0 linked projects. What should happen to them?",
            "Este cliente tem 0 projetos vinculados. O que deseja fazer com eles?",
            "Este cliente tiene 0 proyectos vinculados. ¿Qué desea hacer con ellos?" },
        MessageCase { "alreadyLinkedEmptyName",
            [](const L &l) { return texts::qbCustomerAlreadyLinked(l, QString()); },
            "This QuickBooks customer is already linked to client \"\"",
            "Este cliente do QuickBooks já está vinculado ao cliente \"\"",
            "Este cliente de QuickBooks ya está vinculado al cliente \"\"" },
        MessageCase { "areaItemsSingular",
            [](const L &l) { return texts::areaItemsWillBeUngrouped(l, u"Island"_s, 1); },
            "1 item stays on the quote, without the \"Island\" area.",
            "1 item continua no orçamento, mas sem a área \"Island\".",
            "1 ítem sigue en el presupuesto, pero sin el área \"Island\"." },
        MessageCase { "selectedCountEnglishHasOneForm",
            [](const L &l) { return texts::quickbooksSelectedCount(l, 1); }, "1 selected",
            "1 selecionado", "1 seleccionado" },
        MessageCase { "appliedParticipleFollowsApplied",
            [](const L &l) { return texts::someChangesFailedToApply(l, 1, 2); },
            "1 applied, 2 could not be applied", "1 aplicada, 2 não puderam ser aplicadas",
            "1 aplicado, 2 no se pudieron aplicar" },
        MessageCase { "exportSuccessPluralForZero",
            [](const L &l) { return texts::quickbooksExportSuccess(l, 0); },
            "0 orders exported successfully!", "0 pedidos exportados com sucesso!",
            "¡0 pedidos exportados con éxito!" },
        MessageCase { "fileCountNegativeIsPlural",
            [](const L &l) { return texts::fileCount(l, -1); }, "-1 files", "-1 arquivos",
            "-1 archivos" }),
    [](const auto &info) { return std::string(info.param.name); });

// Codes the functions do not know still give a text, but the fallback differs. pkWarning returns
// the code itself, "wall_tilted", while pkReason says the SKU is not in this line, pkIgnoredKind
// speaks of other items and starterRateField of tall cabinets. A new code therefore shows up as
// such only in pkWarning; in the others it borrows a wording that may not fit. pkSummary inflects
// each count by itself, so 1, 0, 12 and 1 give one wall, 0 islands, 12 cabinets and one appliance.
// With an empty suggestion cmpMissing leaves out the whole part after the dot.
INSTANTIATE_TEST_SUITE_P(LayoutSheets, ParameterisedMessages,
    testing::Values(MessageCase { "unmatchedOfOneIsSingular",
                        [](const L &l) { return texts::cmpUnmatched(l, 1); },
                        "1 SKU without a match", "1 SKU sem par", "1 SKU sin equivalente" },
        MessageCase { "unmatchedOfZeroIsPlural",
            [](const L &l) { return texts::cmpUnmatched(l, 0); }, "0 SKUs without a match",
            "0 SKUs sem par", "0 SKUs sin equivalente" },
        MessageCase { "awayOfZeroIsPlural",
            [](const L &l) { return texts::cmpAway(l, 0, u"Oak"_s); },
            "0 items of this drawing are not in Oak: the quote would leave them out.",
            "0 itens deste desenho não são da linha Oak: o orçamento os deixaria de fora.",
            "0 artículos de este diseño no son de la línea Oak: el presupuesto los dejaría "
            "fuera." },
        MessageCase { "missingWithoutSuggestionIsUntranslated",
            [](const L &l) { return texts::cmpMissing(l, u"3"_s, u"B30R"_s, QString()); },
            "3 × B30R", "3 × B30R", "3 × B30R" },
        MessageCase { "missingWithSuggestion",
            [](const L &l) { return texts::cmpMissing(l, u"2"_s, u"B30"_s, u"B30L"_s); },
            "2 × B30 · try B30L", "2 × B30 · tente B30L", "2 × B30 · pruebe B30L" },
        MessageCase { "notPlacedHasNoSingular", [](const L &l) { return texts::pkNotPlaced(l, 1); },
            "1 cabinets did not fit where they were and were left out",
            "1 armários não couberam onde estavam e ficaram de fora",
            "1 gabinetes no cupieron donde estaban y quedaron fuera" },
        MessageCase { "unknownWarningIsTheCode",
            [](const L &l) { return texts::pkWarning(l, u"wall_tilted"_s); }, "wall_tilted",
            "wall_tilted", "wall_tilted" },
        MessageCase { "unknownReasonIsTheLastRow",
            [](const L &l) { return texts::pkReason(l, u"burnt"_s); }, "SKU not in this line",
            "SKU fora desta linha", "SKU fuera de esta línea" },
        MessageCase { "unknownIgnoredKindIsTheLastRow",
            [](const L &l) { return texts::pkIgnoredKind(l, u"sofa"_s, 2); }, "2 other items",
            "2 outros itens", "2 otros elementos" },
        MessageCase { "summarySingularOnlyForOne",
            [](const L &l) { return texts::pkSummary(l, 1, 0, 12, 1); },
            "1 wall · 0 islands · 12 cabinets · 1 appliance",
            "1 parede · 0 ilhas · 12 armários · 1 eletrodoméstico",
            "1 pared · 0 islas · 12 gabinetes · 1 electrodoméstico" },
        MessageCase { "rateFieldOfAnUnknownKindIsTall",
            [](const L &l) { return texts::starterRateField(l, u"pantry"_s, u"$/lf"_s); },
            "Tall cabinets ($/lf)", "Armários altos ($/lf)", "Gabinetes altos ($/lf)" },
        MessageCase { "lowRateKeepsTheInchMark",
            [](const L &l) {
                // The arguments are finished texts: the cabinet group, the rate, the price of one
                // box and the typical rate. The message does no arithmetic, so the caller has to
                // work out the price for the 36 inch box that the wording names: 36 inches are 3
                // feet, and at $5 a foot that makes $15. Changing the width in the catalogue
                // without changing the caller would make the sentence false. The group name goes
                // in untranslated, and the inch mark has to survive as a plain quotation mark.
                return texts::starterRatesLow(
                    l, u"Wall cabinets"_s, u"$5/lf"_s, u"$15"_s, u"$100/lf"_s);
            },
            "Wall cabinets: $5/lf makes a 36\" box $15; the typical list is $100/lf.",
            "Wall cabinets: $5/lf deixa uma caixa de 36\" em $15; a lista típica é $100/lf.",
            "Wall cabinets: $5/lf deja una caja de 36\" en $15; la lista típica es $100/lf." }),
    [](const auto &info) { return std::string(info.param.name); });

// Counts of the workload, the settings and the shell: the singular only at exactly 1, 0 and
// negative counts plural, large numbers without separators, and a count that reads wrong at 1
// ("1 minutes", "1 ativos") given its singular.
INSTANTIATE_TEST_SUITE_P(WorkloadSettingsAndShell, ParameterisedMessages,
    testing::Values(MessageCase { "daysWithWorkOfZeroIsPlural",
                        [](const L &l) { return texts::scheduledDaysCount(l, 0); },
                        "0 days with work", "0 dias com trabalho", "0 días con trabajo" },
        MessageCase { "daysWithWorkOfOneIsSingular",
            [](const L &l) { return texts::scheduledDaysCount(l, 1); }, "1 day with work",
            "1 dia com trabalho", "1 día con trabajo" },
        MessageCase { "daysWithWorkNegativeKeepsItsSign",
            [](const L &l) { return texts::scheduledDaysCount(l, -2); }, "-2 days with work",
            "-2 dias com trabalho", "-2 días con trabajo" },
        MessageCase { "daysInStageOfZeroIsToday",
            [](const L &l) { return texts::daysInStage(l, 0); }, "Today", "Hoje", "Hoy" },
        MessageCase { "daysInStageNegativeIsPlural",
            [](const L &l) { return texts::daysInStage(l, -1); }, "-1 days", "-1 dias", "-1 días" },
        MessageCase { "thousandsHaveNoSeparator",
            [](const L &l) { return texts::qbOnlyCount(l, 1200); }, "1200 only in QuickBooks",
            "1200 só no QuickBooks", "1200 solo en QuickBooks" },
        MessageCase { "rescheduledOnce", [](const L &l) { return texts::activityAutoBumped(l, 1); },
            "Automatically rescheduled once", "Reagendada automaticamente 1 vez",
            "Reprogramada automáticamente 1 vez" },
        MessageCase { "rescheduledZeroTimes",
            [](const L &l) { return texts::activityAutoBumped(l, 0); },
            "Automatically rescheduled 0 times", "Reagendada automaticamente 0 vezes",
            "Reprogramada automáticamente 0 veces" },
        MessageCase { "oneStop", [](const L &l) { return texts::stopsCount(l, 1); }, "1 stop",
            "1 parada", "1 parada" },
        MessageCase { "zeroBoxes", [](const L &l) { return texts::catalogQuoteBoxes(l, 0); },
            "0 boxes", "0 caixas", "0 cajas" },
        MessageCase { "withoutLayoutHasOneForm",
            [](const L &l) { return texts::withoutLayoutShort(l, 1); }, "1 with no layout",
            "1 sem layout", "1 sin layout" },
        MessageCase { "oneJobWithoutLayoutSaysIts",
            [](const L &l) { return texts::jobsWithoutLayout(l, 1); },
            "1 install job has no layout — its boxes are not counted",
            "1 instalação sem layout — as caixas dela não entram na conta",
            "1 instalación sin layout — sus cajas no se cuentan" },
        MessageCase { "confirmationSubjectPlacesTheType",
            [](const L &l) { return texts::confirmRequestEmailSubject(l, u"Measurement"_s); },
            "Please confirm your Measurement appointment",
            "Confirme seu agendamento de Measurement", "Confirme su cita de Measurement" },
        MessageCase { "noCustomerPaid", [](const L &l) { return texts::customersWhoPaid(l, 0); },
            "0 customers paid", "0 clientes pagaram", "0 clientes pagaron" },
        MessageCase { "scheduleCopiedToOneDay",
            [](const L &l) { return texts::scheduleCopiedSuccess(l, 1); },
            "Schedule copied to 1 day", "Horário copiado para 1 dia", "Horario copiado a 1 día" },
        MessageCase { "deleteConfirmationQuotesTheNameAsItIs",
            [](const L &l) { return texts::deleteTaxRateConfirmation(l, u"2\" Check"_s); },
            "Are you sure you want to delete \"2\" Check\"?",
            "Tem certeza que deseja excluir \"2\" Check\"?",
            "¿Está seguro de que desea eliminar \"2\" Check\"?" },
        MessageCase { "importCountsOfZero",
            [](const L &l) { return texts::importedUpdatedMatched(l, 0, 0, 0); },
            "Imported: 0, Updated: 0, Matched: 0",
            "Importados: 0, Atualizados: 0, Correspondidos: 0",
            "Importados: 0, Actualizados: 0, Coincidentes: 0" },
        MessageCase { "unknownTriggerIsItsCode",
            [](const L &l) { return texts::triggerEventLabel(l, u"Quote_Sent"_s); }, "Quote_Sent",
            "Quote_Sent", "Quote_Sent" },
        MessageCase { "onePlusDay", [](const L &l) { return texts::daysPlus(l, 1); }, "+1 day",
            "+1 dia", "+1 día" },
        MessageCase { "oneImportedEachIsSingular",
            [](const L &l) { return texts::importedMatchedUpdated(l, 1, 0, 2); },
            "1 imported, 0 matched, 2 updated", "1 importado, 0 correspondidos, 2 atualizados",
            "1 importado, 0 coincidentes, 2 actualizados" },
        MessageCase { "zeroDaysShortIsPlural", [](const L &l) { return texts::nDaysShort(l, 0); },
            "0 days", "0 dias", "0 días" },
        MessageCase { "oneFailedResult",
            [](const L &l) { return texts::quickbooksResultFailed(l, 1); }, "1 failed",
            "1 com falha", "1 fallido" },
        MessageCase { "minutesWithoutLeadingZero",
            [](const L &l) { return texts::nHoursAndMinutesShort(l, 2, 5); }, "2h 5min", "2h 5min",
            "2h 5min" },
        MessageCase { "oneMoreChange", [](const L &l) { return texts::seeMoreChanges(l, 1); },
            "See 1 more change", "Ver mais 1 alteração", "Ver 1 cambio más" },
        MessageCase { "oneActiveToday",
            [](const L &l) { return texts::backofficeActiveToday(l, 1); }, "1 active today",
            "1 ativo hoje", "1 activo hoy" },
        MessageCase { "zeroPendingChanges", [](const L &l) { return texts::pendingChanges(l, 0); },
            "0 pending changes", "0 alterações pendentes", "0 cambios pendientes" },
        MessageCase { "oneMinute", [](const L &l) { return texts::minutes(l, 1); }, "1 minute",
            "1 minuto", "1 minuto" },
        MessageCase { "impersonatingNobodyKeepsTheWords",
            [](const L &l) { return texts::impersonatingUser(l, QString()); }, "Viewing as ",
            "Visualizando como ", "Viendo como " }),
    [](const auto &info) { return std::string(info.param.name); });

// Counts of the client, import, QuickBooks, report and chat screens.
INSTANTIATE_TEST_SUITE_P(ClientsImportsAndQuickBooks, ParameterisedMessages,
    testing::Values(MessageCase { "oneReview", [](const L &l) { return texts::reviewCount(l, 1); },
                        "(1 review)", "(1 avaliação)", "(1 reseña)" },
        MessageCase { "zeroReviews", [](const L &l) { return texts::reviewCount(l, 0); },
            "(0 reviews)", "(0 avaliações)", "(0 reseñas)" },
        MessageCase { "oneActiveProject",
            [](const L &l) { return texts::activeProjectsCount(l, 1); }, "1 active", "1 ativo",
            "1 activo" },
        MessageCase { "defaultChecklistOfOneItem",
            [](const L &l) { return texts::applyDefaultChecklist(l, 1); },
            "Apply Default Checklist (1 item)", "Aplicar Lista Padrão (1 item)",
            "Aplicar Lista Predeterminada (1 elemento)" },
        MessageCase { "importHistoryCountsEachItsOwn",
            [](const L &l) { return texts::importHistoryCounts(l, 1, 0); }, "1 created, 0 updated",
            "1 criado, 0 atualizados", "1 creado, 0 actualizados" },
        MessageCase { "daysUntilHolidayOfOne",
            [](const L &l) { return texts::daysUntilHoliday(l, 1, u"Christmas"_s); },
            "1 day until Christmas", "1 dia até Christmas", "1 día hasta Christmas" },
        MessageCase { "daysUntilHolidayOfZero",
            [](const L &l) { return texts::daysUntilHoliday(l, 0, u"Christmas"_s); },
            "0 days until Christmas", "0 dias até Christmas", "0 días hasta Christmas" },
        MessageCase { "oneLeadReceived",
            [](const L &l) { return texts::leadSourceLeadsCount(l, 1); }, "1 lead received",
            "1 lead recebido", "1 lead recibido" },
        MessageCase { "unknownCardFieldIsItsKey",
            [](const L &l) { return texts::cardFieldLabel(l, u"margin"_s); }, "margin", "margin",
            "margin" },
        MessageCase { "queueOfZeroOrders",
            [](const L &l) { return texts::quickbooksExportQueueCount(l, 0); }, "0 orders in queue",
            "0 pedidos na fila", "0 pedidos en cola" },
        MessageCase { "quickBooksErrorNamesItsStatus",
            [](const L &l) { return texts::quickbooksError(l, 401); }, "QuickBooks Error (401)",
            "Erro do QuickBooks (401)", "Error de QuickBooks (401)" },
        MessageCase { "oneRecord", [](const L &l) { return texts::recordsCount(l, 1); }, "1 record",
            "1 registro", "1 registro" },
        MessageCase { "orderNumberPrefixPerLanguage",
            [](const L &l) { return texts::orderNumberPrefix(l, u"1042"_s); }, "No. 1042",
            "Nº 1042", "N° 1042" },
        MessageCase { "twoReviewsLabel", [](const L &l) { return texts::reviewsCountLabel(l, 2); },
            "2 reviews", "2 avaliações", "2 reseñas" },
        MessageCase { "entityInsertedAsPassed",
            [](const L &l) { return texts::noEntityFoundInQuickbooks(l, u"vendors"_s); },
            "No vendors found in QuickBooks", "Nenhum(a) vendors encontrado(a) no QuickBooks",
            "No se encontraron vendors en QuickBooks" },
        MessageCase { "wipLimitWithoutSpaces",
            [](const L &l) { return texts::wipLimitStatus(l, 7, 5); }, "7/5", "7/5", "7/5" },
        MessageCase { "twoOrphanItems", [](const L &l) { return texts::orphanItemsCount(l, 2); },
            "2 items", "2 itens", "2 items" },
        MessageCase { "storedByWithoutSuffix",
            [](const L &l) { return texts::securelyStoredBy(l, QString()); },
            "Securely stored by the payment processor",
            "Armazenado com segurança pelo processador de pagamento",
            "Almacenado de forma segura por el procesador de pagos" },
        MessageCase { "agentNameComesFirst",
            [](const L &l) { return texts::liveChatStatusWithAgent(l, u"Ana Souza"_s); },
            "Ana Souza is helping you", "Ana Souza está te atendendo",
            "Ana Souza te está atendiendo" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
