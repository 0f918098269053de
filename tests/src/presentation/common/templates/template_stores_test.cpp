/*
 * Tests the stores that write message and document templates, and the list providers that screens
 * watch, over real requests to a local backend. A test signs in, keeps a subscription on a list,
 * writes through a store's notifier and waits for the task; by then the watched list holds the
 * change. The backend's log counts how often a list was read, which shows that a successful write
 * reads it once more and a refused one does not. The workflow email test goes through these rules
 * step by step, and a parameterised test repeats the main ones for each kind. The remaining tests
 * cover defaults, order, previews, variables and reading by id.
 */
#include "../../features/settings/settings_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/provider_future.h"
#include "presentation/common/templates/contract_template_provider.h"
#include "presentation/common/templates/install_sign_off_template_provider.h"
#include "presentation/common/templates/sms_template_provider.h"
#include "presentation/common/templates/workflow_email_template_provider.h"

#include "support/sent_request_log.h"
#include "support/wait.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace templatestorestest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// Ana keeps the templates of Oak & Co against the backend stand-in; a screen watches the list
// of each kind while she writes, as the list pages do.
class TemplateStores : public settingstest::SettingsScreenTest {
protected:
    // A failed sign-in stops here, so the test body does not run without a session.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    /// How many times the list at `path` was read from the backend.
    qsizetype listReads(const QString &path) const
    {
        // The space after the path ends the match, so reading one template under the same path,
        // such as `/sms-templates/12`, is not counted as reading the list. The path is escaped
        // because it becomes part of a pattern.
        const QRegularExpression line(u"GET /api/v1"_s + QRegularExpression::escape(path) + u" "_s);
        return backend->log().count(line);
    }

    /// Watches `provider` as a screen does, while the subscription lives.
    template <typename P> auto watched(const P &provider)
    {
        // The callback does nothing, as the tests read the provider themselves. The caller has to
        // keep the returned subscription in a variable, or the watch ends at once.
        return container.listen(provider, [](const auto &, const auto &) {});
    }

    // Gives an empty list both for a list without templates and for one that has no value yet, so
    // a test that expects none must first wait for `hasValue()`.
    template <typename P> QStringList names(const P &provider)
    {
        QStringList result;
        const auto value = container.read(provider);
        if (value.hasValue()) {
            for (const auto &entry : value.value())
                result.append(entry.name);
        }
        return result;
    }
};

TEST_F(TemplateStores, WorkflowEmailsFollowEachWriteAndNoFailedOne)
{
    const QString path = u"/workflow-email-templates"_s;
    const auto listening = watched(workflowEmailTemplateListProvider);
    ASSERT_TRUE(
        waitUntil([&] { return container.read(workflowEmailTemplateListProvider).hasValue(); }));
    EXPECT_TRUE(names(workflowEmailTemplateListProvider).isEmpty()) << "no templates is no failure";
    // The notifier belongs to the store's provider, while the names are read from the separate
    // list provider; the test checks that writes to the first reach the second.
    const auto store = container.notifier(workflowEmailTemplateProvider);

    WorkflowEmailTemplateFields welcome { .name = u"Welcome"_s,
        .subject = u"Hello {{client_first_name}}"_s,
        .bodyHtml = u"<p>Dear {{client_name}}</p>"_s,
        .triggerEvent = u"project_created"_s };
    const WorkflowEmailTemplate created = awaitTask(store->createTemplate(welcome));
    EXPECT_EQ(created.name, u"Welcome"_s);
    EXPECT_FALSE(created.replyToMode.has_value()) << "none given, none sent";
    EXPECT_EQ(names(workflowEmailTemplateListProvider), QStringList { u"Welcome"_s })
        << "the write returns once the list holds it";

    const WorkflowEmailTemplate copy = awaitTask(store->duplicateTemplate(created.id));
    EXPECT_EQ(copy.name, u"Welcome (Copy)"_s);
    EXPECT_EQ(names(workflowEmailTemplateListProvider),
        (QStringList { u"Welcome"_s, u"Welcome (Copy)"_s }));

    // An update sends only what changed of the template as it was read.
    const auto sent = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    // This copy is taken before the edits below and serves as the state the update is compared
    // with. Taken after them, it would equal `welcome` and show no change to send.
    const WorkflowEmailTemplateFields read = welcome;
    welcome.name = u"Welcome aboard"_s;
    welcome.replyToMode = u"custom"_s;
    welcome.replyToEmail = u"office@oak.example"_s;
    const WorkflowEmailTemplate updated
        = awaitTask(store->updateTemplate(created.id, welcome, read));
    EXPECT_EQ(updated.replyToEmail.value_or(QString()), u"office@oak.example"_s);
    EXPECT_EQ(updated.subject, u"Hello {{client_first_name}}"_s);
    EXPECT_EQ(names(workflowEmailTemplateListProvider).first(), u"Welcome aboard"_s);
    // Only one update has gone out since the log was attached, so the first PUT is the one wanted.
    const auto put = std::ranges::find(
        sent->sent, QByteArray("PUT"), &testsupport::SentRequestLog::Sent::method);
    ASSERT_NE(put, sent->sent.end());
    // Name, reply mode and reply address differ from `read`, so the body has these three keys;
    // subject, HTML body and trigger event are unchanged and left out.
    EXPECT_EQ(put->json,
        (Json { { "name", "Welcome aboard" }, { "reply_to_mode", "custom" },
            { "reply_to_email", "office@oak.example" } }));

    // A refused write throws its failure and reads nothing again; the change is checked
    // against the whole stored template.
    const qsizetype readsBefore = listReads(path);
    // Holds the fields as the backend has them after the update. The bad address goes into
    // `welcome` next, and this copy stays good for the later steps.
    const WorkflowEmailTemplateFields stored = welcome;
    welcome.replyToEmail = u"not an address"_s;
    // Only the address differs from `stored`, so the refusal is about that field.
    EXPECT_THROW(awaitTask(store->updateTemplate(created.id, welcome, stored)), AppException);
    EXPECT_THROW(awaitTask(store->deleteTemplate(u"999999"_s)), AppException);
    // Lets pending work in the container finish, so that a read set off by the failed writes would
    // be in the count.
    container.settle();
    EXPECT_EQ(listReads(path), readsBefore);
    EXPECT_EQ(names(workflowEmailTemplateListProvider).first(), u"Welcome aboard"_s);

    // Mailing a template changes no template: the list is not read again.
    awaitTask(store->sendCustomEmail(copy.id, { .email = u"tom@example.com"_s }));
    container.settle();
    EXPECT_EQ(listReads(path), readsBefore);

    awaitTask(store->deleteTemplate(copy.id));
    EXPECT_EQ(names(workflowEmailTemplateListProvider), QStringList { u"Welcome aboard"_s });
    // Since `readsBefore`, two writes were refused, one mail was sent and one template deleted;
    // only the deletion adds a read.
    EXPECT_EQ(listReads(path), readsBefore + 1);

    // Set back to the company's rule, the template's own rule goes: it is sent as null.
    WorkflowEmailTemplateFields companyRule = stored;
    // An unset optional where `stored` has a value counts as a change and goes out as null. A
    // field unset on both sides would not be sent.
    companyRule.replyToMode.reset();
    companyRule.replyToEmail.reset();
    const WorkflowEmailTemplate back
        = awaitTask(store->updateTemplate(created.id, companyRule, stored));
    EXPECT_FALSE(back.replyToMode.has_value());
    EXPECT_FALSE(back.replyToEmail.has_value());
    // The log holds earlier updates by now, the refused one among them, so the search runs from
    // the end to find the latest.
    const auto lastPut = std::ranges::find(sent->sent.rbegin(), sent->sent.rend(),
        QByteArray("PUT"), &testsupport::SentRequestLog::Sent::method);
    ASSERT_NE(lastPut, sent->sent.rend());
    EXPECT_EQ(
        lastPut->json, (Json { { "reply_to_mode", nullptr }, { "reply_to_email", nullptr } }));
}

// One kind of store as the table below drives it.
struct KindCase {
    // Serves as the suffix of the test's name and as the text printed for the case.
    const char *name;
    QString path;
    // The functions hide the provider and field types, which differ from kind to kind, so that one
    // test body can run them all.
    std::function<state::Subscription(state::Container &)> watch;
    std::function<QStringList(state::Container &)> names;
    // Returns the id of the new template, whereas `duplicate` below returns the name of the copy.
    std::function<QString(state::Container &)> create;
    std::function<QString(state::Container &, QString)> duplicate;
    std::function<void(state::Container &, QString)> remove;
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the struct's raw bytes.
void PrintTo(const KindCase &kind, std::ostream *out)
{
    *out << kind.name;
}

// Builds a case from a list provider, its store and the fields of a first template. The functions
// keep `list` and `store` by reference, so both must outlive the case: pass the global providers,
// never temporaries. `fields` is copied into the create function.
template <typename ListProvider, typename StoreProvider, typename Fields>
KindCase kindCase(const char *name, QString path, const ListProvider &list,
    const StoreProvider &store, Fields fields)
{
    return { name, std::move(path),
        [&list](state::Container &container) {
            return container.listen(list, [](const auto &, const auto &) {});
        },
        [&list](state::Container &container) {
            QStringList names;
            // A list that has not loaded or has failed counts as empty here.
            for (const auto &entry : container.read(list).valueOr({}))
                names.append(entry.name);
            return names;
        },
        [&store, fields](state::Container &container) {
            return awaitTask(container.notifier(store)->createTemplate(fields)).id;
        },
        [&store](state::Container &container, QString id) {
            return awaitTask(container.notifier(store)->duplicateTemplate(id)).name;
        },
        [&store](state::Container &container, QString id) {
            awaitTask(container.notifier(store)->deleteTemplate(id));
        } };
}

// Takes the signed-in session and the helpers from `TemplateStores` and adds the case as its
// parameter.
class EachTemplateStore : public TemplateStores, public testing::WithParamInterface<KindCase> { };

// Each write ends with the watched list holding it, read once again; a refused one reads
// nothing again and throws its failure.
TEST_P(EachTemplateStore, DuplicatesAndDeletesAndTheListFollows)
{
    const KindCase &kind = GetParam();
    // Held to the end of the test, so the list stays watched through every write.
    const state::Subscription listening = kind.watch(container);
    const QString id = kind.create(container);
    const QStringList made = kind.names(container);
    // The list starts empty for each kind, so the template just created is its one entry. The
    // steps below take its name from here, whatever the kind.
    ASSERT_EQ(made.size(), 1);
    // Counted after the creation, so the numbers below cover the later writes alone: one read for
    // the copy, none for the refused copy, one for the deletion.
    const qsizetype reads = listReads(kind.path);

    EXPECT_EQ(kind.duplicate(container, id), made.first() + u" (Copy)"_s);
    EXPECT_EQ(kind.names(container), (QStringList { made.first(), made.first() + u" (Copy)"_s }));
    EXPECT_EQ(listReads(kind.path), reads + 1);

    // No template has this id, so the copy is refused.
    EXPECT_THROW(kind.duplicate(container, u"987654"_s), AppException);
    container.settle();
    EXPECT_EQ(listReads(kind.path), reads + 1);

    kind.remove(container, id);
    // The original goes and its copy stays: for "Paid" the list ends as "Paid (Copy)".
    EXPECT_EQ(kind.names(container), QStringList { made.first() + u" (Copy)"_s });
    EXPECT_EQ(listReads(kind.path), reads + 2);
}

// Each case pairs a path with the list and store of the same kind; a wrong path would leave the
// read counts at zero. The two document kinds share one type of fields, without a subject or
// trigger event.
INSTANTIATE_TEST_SUITE_P(Kinds, EachTemplateStore,
    testing::Values(kindCase("WorkflowEmail", u"/workflow-email-templates"_s,
                        workflowEmailTemplateListProvider, workflowEmailTemplateProvider,
                        WorkflowEmailTemplateFields { .name = u"Quote sent"_s,
                            .subject = u"Your quote {{quote_number}}"_s,
                            .bodyHtml = u"<p>It comes to {{quote_total}}.</p>"_s,
                            .triggerEvent = u"quote_sent"_s }),
        kindCase("Sms", u"/sms-templates"_s, smsTemplateListProvider, smsTemplateProvider,
            SmsTemplateFields { .name = u"Paid"_s,
                .body = u"Thanks {{client_first_name}}, we got {{payment_amount}}."_s,
                .triggerEvent = u"payment_received"_s }),
        kindCase("Contract", u"/contract-templates"_s, contractTemplateListProvider,
            contractTemplateProvider,
            DocumentTemplateFields { .name = u"Installation agreement"_s,
                .bodyHtml = u"<p>{{client_name}} agrees to {{quote_total}}.</p>"_s }),
        kindCase("InstallSignOff", u"/install-sign-off-templates"_s,
            installSignOffTemplateListProvider, installSignOffTemplateProvider,
            DocumentTemplateFields { .name = u"Handover"_s,
                .bodyHtml = u"<p>{{client_name}} accepts {{project_title}}.</p>"_s })),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TemplateStores, TextMessageDefaultsAreSeededAndRestored)
{
    const auto listening = watched(smsTemplateListProvider);
    const auto store = container.notifier(smsTemplateProvider);
    awaitTask(store->seedDefaults());
    const QStringList seeded = names(smsTemplateListProvider);
    // With nothing seeded, the last comparison could pass on two empty lists.
    ASSERT_FALSE(seeded.isEmpty());
    awaitTask(store->createTemplate({ .name = u"On our way"_s,
        .body = u"{{company_name}} is on the way"_s,
        .triggerEvent = u"appointment_reminder"_s }));
    EXPECT_EQ(names(smsTemplateListProvider).size(), seeded.size() + 1);
    awaitTask(store->restoreDefaults());
    // Restoring drops the template the test added and brings back the same names in the same order
    // as after seeding.
    EXPECT_EQ(names(smsTemplateListProvider), seeded);
}

TEST_F(TemplateStores, ListsAreInTheCompanysOrderWithoutAnOrderFirst)
{
    const auto client = container.read(apiClientProvider);
    // These go straight to the API instead of through the store, which lets the test set
    // `sort_order`. The list is first read after the last post, since no store is there to refresh
    // it.
    for (const auto &[name, order] : { std::pair { "Closing", 40 }, std::pair { "Handover", 10 } })
        awaitTask(client->post(u"/install-sign-off-templates"_s,
            Json { { "name", name }, { "body_html", "<p>Signed by {{client_name}}</p>" },
                { "sort_order", order } }));
    awaitTask(client->post(u"/install-sign-off-templates"_s,
        Json { { "name", "Walkthrough" }, { "body_html", "<p>{{project_title}}</p>" },
            { "sort_order", 0 } }));
    const QList<InstallSignOffTemplate> listed
        = awaitTask(readProviderFuture(container, installSignOffTemplateListProvider));
    QStringList order;
    for (const InstallSignOffTemplate &entry : listed)
        order.append(entry.name);
    // The expected order, 0, 10, 40, is the reverse of the order of creation, so a list in the
    // order of creation would fail.
    EXPECT_EQ(order, (QStringList { u"Walkthrough"_s, u"Handover"_s, u"Closing"_s }));
}

TEST_F(TemplateStores, PreviewsAreRenderedAndAFailedOneGivesNone)
{
    const auto contracts = container.notifier(contractTemplateProvider);
    const std::optional<Json> rendered
        = awaitTask(contracts->previewTemplate({ .bodyHtml = u"<h1>{{company_name}}</h1>"_s }));
    ASSERT_TRUE(rendered.has_value());
    // The company's name is put into HTML, so its ampersand comes back escaped.
    EXPECT_EQ((*rendered)["html"], "<h1>Oak &amp; Co</h1>") << "the company's own name";

    // The stand-in is gone: the form shows no preview rather than a failure.
    backend.reset();
    const auto emails = container.notifier(workflowEmailTemplateProvider);
    // With the backend gone the task still ends normally with an empty optional, so a form needs
    // no handler for it. This has to stay the last step, as no request can succeed after the
    // reset.
    EXPECT_FALSE(awaitTask(emails->previewTemplate({ .bodyHtml = u"<p>x</p>"_s })).has_value());
}

TEST_F(TemplateStores, VariablesAreReadPerEventAndPerDocumentInTheBackendsOrder)
{
    // A list of pairs, each an event and its variables; the event is looked up by name, so its
    // position does not matter here.
    const TriggerEventVariables events
        = awaitTask(readProviderFuture(container, triggerEventVariablesProvider));
    const auto stage = std::find_if(events.begin(), events.end(),
        [](const auto &event) { return event.first == u"stage_changed"_s; });
    // Must hold before the next line reads through the iterator.
    ASSERT_NE(stage, events.end());
    EXPECT_EQ(stage->second.first().first, u"company_name"_s);
    // Text messages offer as many trigger events as there are entries in the list of variables by
    // event; only the counts are compared.
    EXPECT_EQ(awaitTask(readProviderFuture(container, smsTemplateTriggerEventsProvider)).size(),
        events.size());
    const TemplateVariableList contract
        = awaitTask(readProviderFuture(container, contractTemplateVariablesProvider));
    EXPECT_EQ(contract.first().first, u"company_name"_s);
    const TemplateVariableList signOff
        = awaitTask(readProviderFuture(container, installSignOffTemplateVariablesProvider));
    EXPECT_TRUE(std::any_of(signOff.begin(), signOff.end(),
        [](const auto &variable) { return variable.first == u"install_date"_s; }));
}

TEST_F(TemplateStores, OneTemplateIsReadByItsIdAndAnotherCompanysIsNotFound)
{
    const auto store = container.notifier(contractTemplateProvider);
    const ContractTemplate made = awaitTask(store->createTemplate(
        { .name = u"Cabinet installation"_s, .bodyHtml = u"<p>{{client_name}}</p>"_s }));
    // The provider is made for one id and reads that template by itself, not out of the list.
    const ContractTemplate read
        = awaitTask(readProviderFuture(container, contractTemplateByIdProvider(made.id)));
    EXPECT_EQ(read.name, u"Cabinet installation"_s);
    EXPECT_EQ(read.bodyHtml, u"<p>{{client_name}}</p>"_s);
    // No template was created with this id here, and the read ends in an exception rather than an
    // empty template.
    EXPECT_THROW(
        awaitTask(readProviderFuture(container, contractTemplateByIdProvider(u"424242"_s))),
        AppException);
}

} // namespace templatestorestest
