/*
 * Checks when the results of a stage's actions deserve a dialog, which icon and title it gets, and
 * how each result is worded. The dialogs are made but not shown, and their parts are found by
 * object name. The language comes from a scope on the parent window, which therefore has to exist
 * before the dialog. Simple results are put together by hand; those whose wording depends on a
 * code and its parameters are parsed from JSON of the kind the server answers.
 */
#include "presentation/common/projects/stage_move/action_results_dialog.h"

#include "l10n/localization_scope.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace actionresultsdialogtest {

// Sets no code and no parameters, so it suits only the tests that look at type, status and
// message.
ActionResult result(const char *type, const char *status, const char *message = "")
{
    return { QString::fromLatin1(type), QString::fromLatin1(status), QString::fromLatin1(message) };
}

struct ResultsCase {
    const char *name;
    QList<ActionResult> results;
    bool shown;
    // The icon and title stay empty in rows that show nothing; the test returns before it reads
    // them.
    const char *icon;
    const char *title;
};

class ActionResultsDialogShows : public testing::TestWithParam<ResultsCase> {
protected:
    // Declared before `language`, which takes its address: members are made in this order and
    // destroyed in reverse, so the scope never outlives its window.
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_P(ActionResultsDialogShows, OnlyWhatIsWorthReporting)
{
    const ResultsCase &c = GetParam();
    // Asked of the class and not of a dialog, so a caller can decide before making one.
    EXPECT_EQ(ActionResultsDialog::isWorthShowing(c.results), c.shown);
    if (!c.shown)
        return;
    ActionResultsDialog dialog(c.results, &window);
    EXPECT_TRUE(dialog.findChild<QWidget *>(QString::fromLatin1(c.icon)));
    EXPECT_EQ(dialog.findChild<QLabel *>(u"resultsTitle"_s)->text(), QString::fromUtf8(c.title));
    for (qsizetype i = 0; i < c.results.size(); ++i) {
        // Rows are numbered from 0 in the order of the results, so `actionResult1` belongs to the
        // second one.
        auto *row = dialog.findChild<QWidget *>(u"actionResult"_s + QString::number(i));
        ASSERT_TRUE(row) << "every result has its row, skipped ones too";
        // The mark on the row must agree with the result's own `isError()`: with a skipped result
        // and a failed one, the first row reads false and the second true.
        EXPECT_EQ(row->property("resultIsError").toBool(), c.results.at(i).isError());
    }
}

// An empty list and one with nothing but skipped results show nothing. A failure gives the warning
// icon and the title `Some actions failed`. The success icon needs every result to have succeeded:
// a success next to a skipped one keeps the success title but gets the warning icon, and so does a
// status of `unknown`, which is reported though it is neither a success nor an error.
INSTANTIATE_TEST_SUITE_P(Results, ActionResultsDialogShows,
    testing::Values(ResultsCase { "allSkippedShowsNothing",
                        { result("notify_client", "skipped"), result("notify_team", "skipped") },
                        false, "", "" },
        ResultsCase { "emptyShowsNothing", {}, false, "", "" },
        ResultsCase { "skippedAndErrorIsPartial",
            { result("notify_client", "skipped"), result("send_email", "error", "SMTP down") },
            true, "resultsWarningIcon", "Some actions failed" },
        ResultsCase { "allSuccess",
            { result("create_activity", "success"), result("update_field", "success") }, true,
            "resultsSuccessIcon", "Actions completed successfully" },
        ResultsCase { "successAndSkippedWarnsWithSuccessTitle",
            { result("create_activity", "success"), result("notify_client", "skipped") }, true,
            "resultsWarningIcon", "Actions completed successfully" },
        ResultsCase { "missingStatusIsShown", { result("notify_team", "unknown") }, true,
            "resultsWarningIcon", "Actions completed successfully" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActionResultsDialogRows, UnknownTypesAreLabelledByTheirTypeAndMessagesStayPlain)
{
    QWidget window;
    LocalizationScope language(&window, QLocale(QLocale::English, QLocale::UnitedStates));
    // The message holds markup on purpose. A `QLabel` left on its automatic format would show it
    // in bold, so the check on the text format below makes sure the tags stay visible as typed.
    ActionResultsDialog dialog({ result("create_task", "success", "<b>3 tasks</b>"),
                                   result("request_review", "error", "No email") },
        &window);
    const auto labels = dialog.findChildren<QLabel *>(u"resultLabel"_s);
    // Stops the test here if a row is missing, as the calls to `at(1)` below would otherwise run
    // past the end.
    ASSERT_EQ(labels.size(), 2);
    // This type has no label of its own and appears as it was sent, while `request_review` is
    // known and gets a readable one.
    EXPECT_EQ(labels.at(0)->text(), u"create_task"_s);
    EXPECT_EQ(labels.at(1)->text(), u"Request review"_s);
    const auto messages = dialog.findChildren<QLabel *>(u"resultMessage"_s);
    EXPECT_EQ(messages.at(0)->textFormat(), Qt::PlainText);
}

struct WordedCase {
    const char *name;
    // A result as the stand-in answers it, its English words aside.
    const char *result;
    QLocale::Language language;
    QLocale::Territory territory;
    // UTF-8, read with `fromUtf8` because of the accents. Amounts follow the locale: 964.15 in BRL
    // must read `R$`, a no-break space and `964,15` with a decimal comma.
    const char *shown;
};

class ActionResultWords : public testing::TestWithParam<WordedCase> { };

// The outcome is written from its code in the user's language; the stand-in's English is only
// what a code this program does not know falls back to.
TEST_P(ActionResultWords, AreTheCataloguesInTheUsersLanguage)
{
    const WordedCase &c = GetParam();
    QWidget window;
    LocalizationScope language(&window, QLocale(c.language, c.territory));
    // Goes through `fromJson`, so the reading of the code and its parameters is tested along with
    // the wording.
    ActionResultsDialog dialog(
        { ActionResult::fromJson(nlohmann::ordered_json::parse(c.result)) }, &window);
    const auto messages = dialog.findChildren<QLabel *>(u"resultMessage"_s);
    // Each case has one result and must give one message label; the assertion also guards
    // `front()` on an empty list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front()->text(), QString::fromUtf8(c.shown));
}

// The English messages differ from the expected texts, so a row with a known code cannot pass by
// echoing the server. Parameters choose the sentences: in the Spanish mail row a count of 2 gives
// the plural, a `failed_count` of 1 adds a sentence in the singular, and `no_texts` adds the one
// about SMS. In the deposit row `receivable` and `mailed` each add a sentence, while `task`, being
// false, adds none. Null recipients of a contract read as the client.
INSTANTIATE_TEST_SUITE_P(Results, ActionResultWords,
    testing::Values(
        WordedCase { "MailToNamedPeopleInPortuguese",
            R"({"type":"notify_client","status":"success","code":"mail_outbox_only",
                "message":"E-mail for tom@example.com written to the outbox only.",
                "params":{"recipients":"tom@example.com","count":1,"failed":null,
                    "failed_count":0,"no_texts":false}})",
            QLocale::Portuguese, QLocale::Brazil,
            "E-mail para tom@example.com gravado apenas na caixa de saída: nenhum servidor de "
            "e-mail está configurado, então não foi entregue." },
        WordedCase { "MailCountedWithAFailureAndNoTextsInSpanish",
            R"({"type":"notify_client","status":"error","code":"mail_queued","message":"x",
                "params":{"recipients":null,"count":2,"failed":null,"failed_count":1,
                    "no_texts":true}})",
            QLocale::Spanish, QLocale::Spain,
            "Correo en cola en el servidor de correo de la empresa para 2 destinatarios; el "
            "registro de correos muestra cuándo se envía. No enviado a 1 destinatario. Los "
            "mensajes de texto no están configurados: no se envió ningún SMS." },
        WordedCase { "TeamNoticeInSpanish",
            R"({"type":"notify_team","status":"success","code":"team_notified",
                "message":"Notified 3 team members.","params":{"count":3}})",
            QLocale::Spanish, QLocale::Spain, "3 miembros del equipo notificados." },
        WordedCase { "FieldInPortuguese",
            R"({"type":"update_field","status":"success","code":"field_set",
                "message":"Set priority.","params":{"field":"priority"}})",
            QLocale::Portuguese, QLocale::Brazil, "Campo Prioridade atualizado." },
        WordedCase { "DepositInPortuguese",
            R"({"type":"request_deposit","status":"success","code":"deposit_requested",
                "message":"Deposit of 964.15:","params":{"amount":964.15,"currency":"BRL",
                    "receivable":true,"task":false,"mailed":true}})",
            QLocale::Portuguese, QLocale::Brazil,
            "Sinal de R$\u00a0964,15 solicitado. O valor a receber foi registrado. O link de "
            "pagamento foi enviado ao cliente." },
        WordedCase { "ReviewNowInSpanish",
            R"({"type":"request_review","status":"success","code":"review_queued_now",
                "message":"Review request queued: the client is mailed now."})",
            QLocale::Spanish, QLocale::Spain,
            "Solicitud de reseña en cola: el cliente recibe el correo ahora." },
        WordedCase { "ContractToTheClientInPortuguese",
            R"({"type":"send_contract","status":"success","code":"contract_sent",
                "message":"Contract C-0004 sent to 1.","params":{"number":"C-0004",
                    "recipients":null}})",
            QLocale::Portuguese, QLocale::Brazil, "Contrato C-0004 enviado ao cliente." },
        WordedCase { "AnUnknownCodeKeepsTheServersWords",
            R"({"type":"notify_team","status":"error","code":"something_new",
                "message":"Something new happened."})",
            QLocale::Spanish, QLocale::Spain, "Something new happened." }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace actionresultsdialogtest
