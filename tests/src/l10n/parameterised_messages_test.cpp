#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One row per message and argument set: the same call answered in the three languages.
struct MessageCase {
    const char *name;
    std::function<QString(const AppLocalizations &)> message;
    const char *english;
    const char *portuguese;
    const char *spanish;
};

class ParameterisedMessages : public testing::TestWithParam<MessageCase> { };

TEST_P(ParameterisedMessages, BuildTheTextOfEachLanguage)
{
    const MessageCase &c = GetParam();
    EXPECT_EQ(c.message(AppLocalizations(u"en"_s, u"US"_s)), QString::fromUtf8(c.english));
    EXPECT_EQ(c.message(AppLocalizations(u"pt"_s, u"BR"_s)), QString::fromUtf8(c.portuguese));
    EXPECT_EQ(c.message(AppLocalizations(u"es"_s, u"ES"_s)), QString::fromUtf8(c.spanish));
}

using L = AppLocalizations;

INSTANTIATE_TEST_SUITE_P(Common, ParameterisedMessages,
    testing::Values(MessageCase { "itemsSelectedOne", [](const L &l) { return l.itemsSelected(1); },
                        "1 item selected", "1 item selecionado", "1 artículo seleccionado" },
        MessageCase { "itemsSelectedZero", [](const L &l) { return l.itemsSelected(0); },
            "0 items selected", "0 itens selecionados", "0 artículos seleccionados" },
        MessageCase { "itemsSelectedNegative", [](const L &l) { return l.itemsSelected(-1); },
            "-1 items selected", "-1 itens selecionados", "-1 artículos seleccionados" },
        MessageCase { "confirmBatchDeleteHasOneWording",
            [](const L &l) { return l.confirmBatchDelete(1); },
            "Are you sure you want to delete 1 items?", "Tem certeza que deseja excluir 1 itens?",
            "¿Estás seguro de que deseas eliminar 1 elementos?" },
        MessageCase { "errorWithDetailsEmpty",
            [](const L &l) { return l.errorWithDetails(QString()); },
            "Error: ", "Erro: ", "Error: " },
        MessageCase { "errorWithDetailsAnyValue",
            [](const L &l) { return l.errorWithDetails(404); }, "Error: 404", "Erro: 404",
            "Error: 404" },
        MessageCase { "changesSavedSpanishWithoutExclamation",
            [](const L &l) { return l.changesSavedSuccess(); }, "Changes saved successfully!",
            "Alterações salvas com sucesso!", "Cambios guardados con éxito" },
        MessageCase {
            "zipCode", [](const L &l) { return l.zipCode(); }, "ZIP Code", "CEP", "Código postal" },
        MessageCase { "statusSharedByEnglishAndPortuguese", [](const L &l) { return l.status(); },
            "Status", "Status", "Estado" },
        MessageCase { "activeInCapitals", [](const L &l) { return l.active(); }, "ACTIVE", "ATIVO",
            "ACTIVO" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SignInAndShell, ParameterisedMessages,
    testing::Values(
        MessageCase { "permissionLabelInQuotes",
            [](const L &l) { return l.permissionDeniedRequiredMessage(u"View quotes"_s); },
            "Missing permission: \"View quotes\". Ask your company administrator to enable it "
            "under Settings → Team.",
            "Sem permissão: \"View quotes\". Peça ao administrador da empresa para habilitar em "
            "Configurações → Equipe.",
            "Sin permiso: \"View quotes\". Pide al administrador de la empresa que lo habilite "
            "en Configuración → Equipo." },
        MessageCase { "resendInSecondsKeepsUnit", [](const L &l) { return l.resendInSeconds(30); },
            "Resend in 30 s", "Reenviar em 30 s", "Reenviar en 30 s" },
        MessageCase { "consentLineFromItsPieces",
            [](const L &l) { return l.acceptTerms() + l.termsOfService() + l.and_(); },
            "I agree to the Terms of Service and ", "Aceito os Termos de Uso e ",
            "Acepto los Términos de uso y " },
        MessageCase { "downloadingUpdate", [](const L &l) { return l.downloadingUpdate(u"100"_s); },
            "Downloading... 100%", "Baixando... 100%", "Descargando... 100%" },
        MessageCase { "downloadSizeWithoutDownloadWord",
            [](const L &l) { return l.downloadSize(u"12.5 MB"_s); }, "Download size: 12.5 MB",
            "Tamanho: 12.5 MB", "Tamaño: 12.5 MB" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pipeline, ParameterisedMessages,
    testing::Values(MessageCase { "projectsCountOne", [](const L &l) { return l.projectsCount(1); },
                        "1 project", "1 projeto", "1 proyecto" },
        MessageCase { "projectsCountTwo", [](const L &l) { return l.projectsCount(2); },
            "2 projects", "2 projetos", "2 proyectos" },
        MessageCase { "largeCountWithoutSeparators",
            [](const L &l) { return l.projectsCount(1200); }, "1200 projects", "1200 projetos",
            "1200 proyectos" },
        MessageCase { "cannotMoveKeepsParameterOrder",
            [](const L &l) { return l.cannotMoveProjectFromTo(u"Lead"_s, u"Lost"_s); },
            "Cannot move from Lead to Lost", "Não é possível mover de Lead para Lost",
            "No se puede mover de Lead a Lost" },
        MessageCase { "transitionFromEmptyStage",
            [](const L &l) { return l.transitionNotAllowedFrom(QString()); },
            "Transition not allowed from \"\"", "Transição não permitida a partir de \"\"",
            "Transición no permitida desde \"\"" },
        MessageCase { "andMoreItemsPortugueseCountLast",
            [](const L &l) { return l.andMoreItems(3); }, "and 3 more...", "e mais 3...",
            "y 3 más..." },
        MessageCase { "accessDeniedEmptyResource",
            [](const L &l) { return l.accessDeniedResourceMessage(QString()); },
            "You don't have permission to access .", "Você não tem permissão para acessar .",
            "No tienes permiso para acceder a ." },
        MessageCase { "invoiceNumberInsertedUnchanged",
            [](const L &l) { return l.invoiceHashNumber(u"#12"_s); }, "Invoice ##12", "Fatura ##12",
            "Factura ##12" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(CalendarAndAccounting, ParameterisedMessages,
    testing::Values(MessageCase { "scheduleTemplateSummaryNeverSingular",
                        [](const L &l) { return l.scheduleTemplateSummary(1, 1); },
                        "1 activities, 1 days", "1 atividades, 1 dias", "1 actividades, 1 días" },
        MessageCase { "dayNameFirst", [](const L &l) { return l.dayNotWorkDay(u"Saturday"_s); },
            "Saturday is not a work day", "Saturday não é um dia de trabalho",
            "Saturday no es un día laboral" },
        MessageCase { "participantDayOffEmptyName",
            [](const L &l) { return l.participantDayOff(QString()); }, " is off that day",
            " está de folga nesse dia", " tiene el día libre ese día" },
        MessageCase { "participantOutsideWorkHours",
            [](const L &l) {
                return l.participantOutsideWorkHours(u"Ana"_s, u"08:00"_s, u"12:00"_s);
            },
            "Ana only works 08:00 - 12:00 that day", "Ana só trabalha 08:00 - 12:00 nesse dia",
            "Ana solo trabaja 08:00 - 12:00 ese día" },
        MessageCase { "pageOfPages", [](const L &l) { return l.pageOfPages(2, 5, 98); },
            "Page 2 of 5 • 98 total", "Página 2 de 5 • 98 no total",
            "Página 2 de 5 • 98 en total" },
        MessageCase { "selectPaymentEmptyAmount",
            [](const L &l) { return l.selectPaymentToLink(u"Acme"_s, QString()); },
            "Select a payment to link to QB payment from Acme ($)",
            "Selecione um pagamento para vincular ao pagamento QB de Acme ($)",
            "Seleccione un pago para vincular al pago QB de Acme ($)" },
        MessageCase { "estimateLabelInQuotes",
            [](const L &l) { return l.quickbooksLinkEstimateSubtitle(u"#1042"_s); },
            "Select a quote to link with \"#1042\"",
            "Selecione um orçamento para vincular com \"#1042\"",
            "Seleccione un presupuesto para vincular con \"#1042\"" },
        MessageCase { "lineItemsNeverInflected", [](const L &l) { return l.qbLabelLineItems(0); },
            "Line Items (0)", "Itens (0)", "Ítems (0)" },
        MessageCase { "failureTextNotTranslated",
            [](const L &l) { return l.failedToDelete(u"Review not found"_s); },
            "Failed to delete: Review not found", "Falha ao excluir: Review not found",
            "Error al eliminar: Review not found" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(InvoicesAndSchedule, ParameterisedMessages,
    testing::Values(MessageCase { "overdueDaysAlwaysPlural",
                        [](const L &l) { return l.invoiceOverdueByDays(1); },
                        "This invoice is overdue by 1 days", "Esta fatura está vencida há 1 dias",
                        "Esta factura está vencida hace 1 días" },
        MessageCase { "attachmentCountSpanishCountInside",
            [](const L &l) { return l.pdfPresetsAttachmentCount(3); }, "3 PDFs will be attached",
            "3 PDFs serão anexados", "Se adjuntarán 3 PDF" },
        MessageCase { "dueDateEmptyKeepsTrailingBlank",
            [](const L &l) { return l.dueDate(QString()); },
            "Due: ", "Vencimento: ", "Vencimiento: " },
        MessageCase { "roundMessageSingularSpanishWithoutNumber",
            [](const L &l) { return l.applyAreasToRoundMessage(1); },
            "1 other step of this round had the same areas. Change them too?",
            "Mais 1 etapa desta rodada tinha as mesmas áreas. Mudar nelas também?",
            "Otra etapa de esta ronda tenía las mismas áreas. ¿Cambiarlas también?" },
        MessageCase { "roundMessagePlural",
            [](const L &l) { return l.applyAreasToRoundMessage(3); },
            "3 other steps of this round had the same areas. Change them too?",
            "Mais 3 etapas desta rodada tinham as mesmas áreas. Mudar nelas também?",
            "Otras 3 etapas de esta ronda tenían las mismas áreas. ¿Cambiarlas también?" },
        MessageCase { "vacationSingularSpellsTheOne",
            [](const L &l) { return l.vacationMarked(1); }, "1 day marked as vacation",
            "1 dia marcado como férias", "1 día marcado como vacaciones" },
        MessageCase { "vacationZeroIsPlural", [](const L &l) { return l.vacationMarked(0); },
            "0 days marked as vacation", "0 dias marcados como férias",
            "0 días marcados como vacaciones" },
        MessageCase { "autoGrantHasTwoLineBreaks",
            [](const L &l) { return l.permissionAutoGrantMessage(u"Edit quotes"_s, u"Quotes"_s); },
            "\"Edit quotes\" requires read access to: Quotes.\n\nEnable automatically?",
            "\"Edit quotes\" requer acesso de leitura a: Quotes.\n\nDeseja habilitar "
            "automaticamente?",
            "\"Edit quotes\" requiere acceso de lectura a: Quotes.\n\n¿Deseas habilitar "
            "automáticamente?" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(ClientsQuotesAndOrders, ParameterisedMessages,
    testing::Values(MessageCase { "linkedProjectSingular",
                        [](const L &l) { return l.deleteClientWithProjectsQuestion(1); },
                        "This client has 1 linked project. What should happen to them?",
                        "Este cliente tem 1 projeto vinculado. O que deseja fazer com eles?",
                        "Este cliente tiene 1 proyecto vinculado. ¿Qué desea hacer con ellos?" },
        MessageCase { "linkedProjectsZero",
            [](const L &l) { return l.deleteClientWithProjectsQuestion(0); },
            "This client has 0 linked projects. What should happen to them?",
            "Este cliente tem 0 projetos vinculados. O que deseja fazer com eles?",
            "Este cliente tiene 0 proyectos vinculados. ¿Qué desea hacer con ellos?" },
        MessageCase { "alreadyLinkedEmptyName",
            [](const L &l) { return l.qbCustomerAlreadyLinked(QString()); },
            "This QuickBooks customer is already linked to client \"\"",
            "Este cliente do QuickBooks já está vinculado ao cliente \"\"",
            "Este cliente de QuickBooks ya está vinculado al cliente \"\"" },
        MessageCase { "areaItemsSingular",
            [](const L &l) { return l.areaItemsWillBeUngrouped(u"Island"_s, 1); },
            "1 item stays on the quote, without the \"Island\" area.",
            "1 item continua no orçamento, mas sem a área \"Island\".",
            "1 ítem sigue en el presupuesto, pero sin el área \"Island\"." },
        MessageCase { "selectedCountEnglishHasOneForm",
            [](const L &l) { return l.quickbooksSelectedCount(1); }, "1 selected", "1 selecionado",
            "1 seleccionado" },
        MessageCase { "appliedParticipleFollowsApplied",
            [](const L &l) { return l.someChangesFailedToApply(1, 2); },
            "1 applied, 2 could not be applied", "1 aplicada, 2 não puderam ser aplicadas",
            "1 aplicado, 2 no se pudieron aplicar" },
        MessageCase { "exportSuccessPluralForZero",
            [](const L &l) { return l.quickbooksExportSuccess(0); },
            "0 orders exported successfully!", "0 pedidos exportados com sucesso!",
            "¡0 pedidos exportados con éxito!" },
        MessageCase { "fileCountNegativeIsPlural", [](const L &l) { return l.fileCount(-1); },
            "-1 files", "-1 arquivos", "-1 archivos" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
