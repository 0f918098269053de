/*
 * Checks which request bodies the company endpoints take and which they refuse, and that a refusal
 * names the member at fault. One table holds JSON bodies for many endpoints, the other holds
 * multipart forms for the company itself, and a last test looks at the values a form leaves
 * stored. Each table sets up one backend and one company before its first case and sends all its
 * cases there, so a body that is taken stays in force for the cases after it. A new case should
 * therefore not depend on a value that another case may have changed, nor remove what the others
 * need.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::BodyCase;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace companybodiestest {

// Ann owns Oak, which has one tax rate; Ops is the stand-in's operator.
class CompanyBodies : public backendtest::BodyTable<CompanyBodies> {
protected:
    // GoogleTest calls this once before the first case of the suite, not before each one, and also
    // when a filter picks a single case. Whatever a path in the table refers to has to be made
    // here; a record made by one case would be missing when another is run alone.
    static void SetUpTestSuite()
    {
        // The operator is named by address when the backend starts, before anyone has registered.
        // The account made for ops below must use exactly this address.
        start(QString(), QStringList { u"--operator"_s, u"ops@example.com"_s });
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString ops = backend->registerUser(u"ops@example.com"_s);
        // The operator's address is verified as well as registered, a step that is not taken for
        // Ann, who acts only as the owner of her company.
        backend->verifyEmail(u"ops@example.com"_s, ops);
        // A case names its caller by these keys. The two approval cases at the end of the table
        // end in "ops"; the others name nobody and are about Ann's own company.
        callers = { { u"ann"_s, ann }, { u"ops"_s, ops } };
        // The values stand for the names in braces in the paths: {company} becomes Oak's id and
        // {rate} the id of its tax rate. A path with a new name in braces needs an entry here.
        values[u"company"_s] = backend->companyId(ann);
        // This comes after the company's id is stored, because its own path is built from it. The
        // cases that change {rate} work on this one record, and since the table has only PUT and
        // POST requests, none of them deletes it for the rest.
        values[u"rate"_s] = QString::fromStdString(
            backend
                ->json("POST", u"/companies/"_s + values[u"company"_s] + u"/tax-rates"_s,
                    Json { { "name", "Travis" }, { "tax_percentage", 8.25 } }, ann)
                .data()["id"]);
    }
};

// The last text of a case is the member that must be named in the refusal, or nullptr when the
// body is to be taken. For nested members it is the whole path, with dots between the names and
// list positions counted from zero. A days list of [99999] in client_quote_follow_ups is refused
// as client_quote_follow_ups.days.0, and a channel "fax" as
// activity_notifications.stage_changed.channels.0. Naming only the outer member would not satisfy
// such a case.
TEST_P(CompanyBodies, AreTakenOrRefusedNamingTheMember)
{
    // Members that are not the sender's to set are expected to be refused, not silently dropped:
    // is_verified and owner_id on a company, received_count on a lead source, plain_token on an
    // API token, secret on a webhook, status on a support ticket. The same goes for settings that
    // are not known, such as default_discount or settings.tip_percent. A new member of a body must
    // therefore be declared on the backend before clients send it.
    expectAnswer();
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanyBodies,
    testing::Values(
        BodyCase { "TheCompanysProfile", "PUT", "/companies/{company}",
            R"({"phone":"555 0100","latitude":30.2672,"longitude":-97.7431,)"
            R"("default_project_deadline_days":21,"disabled_modules":["suppliers"],)"
            R"("invoice_number_start":500,"portal_settings":{"primary_color":"#112233"}})",
            nullptr },
        BodyCase { "QuotePdfSettings", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"page_format":"letter","header_font_size":18,"logo_width":"120.5",)"
            R"("show_logo":true,"terms_text":null,"element_styles":{"quote_badge":{"is_bold":true}}})",
            nullptr },
        BodyCase { "InvoiceSettings", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_due_days":30,"defer_invoice_until_completion":false,)"
            R"("default_terms":"Net 30"})",
            nullptr },
        BodyCase { "InvoiceSettingsWhole", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_notes":"Thank you","default_terms":null,"default_payment_info":"Zelle",)"
            R"("default_due_days":0,"auto_attach_project_files":true,)"
            R"("tax_allocation_strategy":"last_invoice","invoice_display_mode":"gross_with_credit",)"
            R"("defer_invoice_until_completion":true,"tax_all_line_items":false,)"
            R"("tax_material_line_items":true,"edit_paid_invoices":false})",
            nullptr },
        BodyCase { "TaxRateAtTheBounds", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Duty","tax_percentage":100,"state":"ma","description":null})", nullptr },
        BodyCase { "PricingSettingsWithTypedAmounts", "PUT",
            "/companies/{company}/settings/pricing",
            R"({"currency":"USD","default_deposit_percentage":"12.5","round_prices_to":0.05,)"
            R"("payment_terms_options":["net_15","net_30"]})",
            nullptr },
        BodyCase { "PricingSettingsOfThePricingPage", "PUT",
            "/companies/{company}/pricing/settings",
            R"({"quote_expiration_days":45,"tax_inclusive":false,"minimum_job_charge":"350.00"})",
            nullptr },
        BodyCase { "TaxRateTypedAsText", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Austin","tax_percentage":"8.25","state":"TX","is_active":true})", nullptr },
        BodyCase { "TaxRateChanged", "PUT", "/companies/{company}/tax-rates/{rate}",
            R"({"tax_percentage":6.75,"description":null})", nullptr },
        BodyCase { "CalendarSettings", "PUT", "/companies/{company}/settings/calendar",
            R"({"time_slot_duration":15,"daily_install_capacity":3,"blocked_days":["sunday"]})",
            nullptr },
        BodyCase { "Holiday", "POST", "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-25","name":"Christmas","custom_message":null})", nullptr },
        BodyCase { "ChatWidget", "PUT", "/companies/{company}/settings/chat-widget",
            R"({"enabled":true,"position":"left","primary_color":"#112233",)"
            R"("assigned_user_ids":[]})",
            nullptr },
        BodyCase { "MailServer", "PUT", "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","port":587,"username":"shop","password":"x",)"
            R"("from_email":"office@example.com"})",
            nullptr },
        BodyCase { "TextMessageEvents", "PUT", "/companies/{company}/settings/sms",
            R"({"enabled":true,"events":["quote_sent"]})", nullptr },
        BodyCase { "PaymentNotification", "PUT", "/companies/{company}/settings/notifications",
            R"({"payment_received":{"enabled":true,"recipients":["ann@example.com"]}})", nullptr },
        BodyCase { "Department", "POST", "/departments",
            R"({"name":"Install","color":"#2196F3","member_ids":[],"show_in_filters":true})",
            nullptr },
        BodyCase { "LeadSource", "POST", "/lead-sources",
            R"({"name":"Website","kanban_stage_id":null})", nullptr },
        BodyCase { "ApiToken", "POST", "/api-tokens",
            R"({"name":"Sync","permissions":["clients:read"],"expires_in_days":30})", nullptr },
        BodyCase { "Webhook", "POST", "/webhooks",
            R"({"name":"Hook","url":"https://example.com/hook","events":["client.created"]})",
            nullptr },
        BodyCase { "Gateway", "POST", "/payment-gateways/stripe",
            R"({"credentials":{"secret_key":"sk_test_1"},"environment":"sandbox",)"
            R"("is_default":true})",
            nullptr },
        BodyCase { "LatitudeAsWords", "PUT", "/companies/{company}", R"({"latitude":"north"})",
            "latitude" },
        BodyCase { "LatitudePastThePole", "PUT", "/companies/{company}", R"({"latitude":95})",
            "latitude" },
        BodyCase { "ModulesAsText", "PUT", "/companies/{company}", R"({"disabled_modules":"all"})",
            "disabled_modules" },
        BodyCase { "ProjectPrefixWithADash", "PUT", "/companies/{company}",
            R"({"project_code_prefix":"prj-"})", "project_code_prefix" },
        BodyCase { "NegativeNumberStart", "PUT", "/companies/{company}",
            R"({"invoice_number_start":-5})", "invoice_number_start" },
        BodyCase { "LogoRemovalAsText", "PUT", "/companies/{company}",
            R"({"remove_dashboard_logo":"yes"})", "remove_dashboard_logo" },
        BodyCase { "VerifiedByItsOwner", "PUT", "/companies/{company}", R"({"is_verified":true})",
            "is_verified" },
        BodyCase { "NewCompanyWithAnOwner", "POST", "/companies",
            R"({"name":"Birch","owner_id":"1"})", "owner_id" },
        BodyCase { "FontSizeAsWords", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"header_font_size":"big"})", "header_font_size" },
        BodyCase { "PaperAsAnObject", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"page_format":{"width":8.5}})", "page_format" },
        BodyCase { "NegativeDueDays", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_due_days":-3})", "default_due_days" },
        BodyCase { "DeferralAsText", "PUT", "/companies/{company}/settings/invoice",
            R"({"defer_invoice_until_completion":"yes"})", "defer_invoice_until_completion" },
        BodyCase { "DueDaysPastTenYears", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_due_days":4000})", "default_due_days" },
        BodyCase { "NotesAsANumber", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_notes":5})", "default_notes" },
        BodyCase { "AllocationOfNoKind", "PUT", "/companies/{company}/settings/invoice",
            R"({"tax_allocation_strategy":"half_and_half"})", "tax_allocation_strategy" },
        BodyCase { "FinalInvoiceOfNoKind", "PUT", "/companies/{company}/settings/invoice",
            R"({"invoice_display_mode":"fancy"})", "invoice_display_mode" },
        BodyCase { "InvoiceSettingOfNoKind", "PUT", "/companies/{company}/settings/invoice",
            R"({"default_discount":5})", "default_discount" },
        BodyCase { "CurrencyAsAFlag", "PUT", "/companies/{company}/settings/pricing",
            R"({"currency":true})", "currency" },
        BodyCase { "CurrencyAsAnObject", "PUT", "/companies/{company}/pricing/settings",
            R"({"currency":{}})", "currency" },
        BodyCase { "CurrencyPastItsLength", "PUT", "/companies/{company}/pricing/settings",
            R"({"currency":"US DOLLARS"})", "currency" },
        BodyCase { "DepositAbove100", "PUT", "/companies/{company}/settings/pricing",
            R"({"default_deposit_percentage":150})", "default_deposit_percentage" },
        BodyCase { "DepositRuleAsText", "PUT", "/companies/{company}/pricing/settings",
            R"({"enforce_deposit_before_order":"yes"})", "enforce_deposit_before_order" },
        BodyCase { "TaxRateAsWords", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Austin","tax_percentage":"abc"})", "tax_percentage" },
        BodyCase { "NegativeTaxRate", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Austin","tax_percentage":-1})", "tax_percentage" },
        BodyCase { "HugeTaxRate", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Austin","tax_percentage":1e308})", "tax_percentage" },
        BodyCase { "TaxRateOfNoName", "POST", "/companies/{company}/tax-rates",
            R"({"tax_percentage":8})", "name" },
        BodyCase { "TaxRateOfABlankName", "POST", "/companies/{company}/tax-rates",
            R"({"name":"   ","tax_percentage":8})", "name" },
        BodyCase { "TaxRateRenamedBlank", "PUT", "/companies/{company}/tax-rates/{rate}",
            R"({"name":""})", "name" },
        BodyCase { "TaxRateJustAbove100", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Austin","tax_percentage":100.0001})", "tax_percentage" },
        BodyCase { "StateOfThreeLetters", "POST", "/companies/{company}/tax-rates",
            R"({"name":"Boston","tax_percentage":6.25,"state":"MAS"})", "state" },
        BodyCase { "StateWithADigit", "PUT", "/companies/{company}/tax-rates/{rate}",
            R"({"state":"M1"})", "state" },
        BodyCase { "StateSpelledOut", "PUT", "/companies/{company}/tax-rates/{rate}",
            R"({"state":"Massachusetts"})", "state" },
        BodyCase { "TaxRateAsAFlag", "PUT", "/companies/{company}/tax-rates/{rate}",
            R"({"tax_percentage":true})", "tax_percentage" },
        BodyCase { "SlotAsWords", "PUT", "/companies/{company}/settings/calendar",
            R"({"time_slot_duration":"x"})", "time_slot_duration" },
        BodyCase { "HolidaysAsText", "PUT", "/companies/{company}/settings/calendar",
            R"({"holidays":"none"})", "holidays" },
        BodyCase { "HolidayColourAsANumber", "POST",
            "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-26","name":"Boxing Day","message_color":5})", "message_color" },
        BodyCase { "MailServerPortAsWords", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","port":"abc"})", "port" },
        BodyCase { "MailServerPortAboveTheLast", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","port":70000,"from_email":"office@example.com"})",
            "port" },
        BodyCase { "MailServerEncryptionOfNoKind", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","encryption":"none","from_email":"office@example.com"})",
            "encryption" },
        BodyCase { "MailServerSenderThatIsNoAddress", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","from_email":"office at example"})", "from_email" },
        BodyCase { "MailServerSenderNameWithALineBreak", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com","from_email":"office@example.com",)"
            R"("from_name":"Oak\r\nBcc: all@example.com"})",
            "from_name" },
        BodyCase { "MailServerHostWithALineBreak", "PUT",
            "/companies/{company}/settings/email-template/smtp",
            R"({"host":"smtp.example.com\r\nRCPT TO:<x@y.z>","from_email":"office@example.com"})",
            "host" },
        BodyCase { "NotificationChannelOfNoKind", "PUT",
            "/companies/{company}/settings/notifications",
            R"({"activity_notifications":{"stage_changed":{"channels":["fax"]}}})",
            "activity_notifications.stage_changed.channels.0" },
        BodyCase { "DeadlineReminderAfterTheDeadline", "PUT",
            "/companies/{company}/settings/notifications",
            R"({"deadline_reminders":{"days_before":[-3]}})", "deadline_reminders.days_before.0" },
        BodyCase { "QuoteFollowUpYearsAway", "PUT", "/companies/{company}/settings/notifications",
            R"({"client_quote_follow_ups":{"enabled":true,"days":[99999]}})",
            "client_quote_follow_ups.days.0" },
        BodyCase { "TextMessageEventsAsText", "PUT", "/companies/{company}/settings/sms",
            R"({"events":"all"})", "events" },
        BodyCase { "ChecklistDismissedAsText", "PUT", "/companies/{company}/settings/onboarding",
            R"({"setup_checklist_dismissed":"yes"})", "setup_checklist_dismissed" },
        BodyCase { "StagesAsAnObject", "PUT", "/companies/{company}/settings/job-workflow",
            R"({"custom_stages":{"a":1}})", "custom_stages" },
        BodyCase { "TransitionSwitchedOnInWords", "PUT",
            "/companies/{company}/settings/crm-workflow",
            R"({"automatic_transitions":{"quote_sent":{"enabled":"yes","to_slug":"proposal"}}})",
            "automatic_transitions.quote_sent.enabled" },
        BodyCase { "TransitionOfAnUndeclaredMember", "PUT",
            "/companies/{company}/settings/crm-workflow",
            R"({"automatic_transitions":{"quote_sent":{"enabled":true,"run_as":"owner"}}})",
            "automatic_transitions.quote_sent.run_as" },
        BodyCase { "TransitionsAsAList", "PUT", "/companies/{company}/settings/crm-workflow",
            R"({"automatic_transitions":[1,2]})", "automatic_transitions" },
        BodyCase { "DepartmentOfMemberZero", "POST", "/departments",
            R"({"name":"Install","member_ids":[0]})", "member_ids.0" },
        BodyCase { "DepartmentFlagAsText", "POST", "/departments",
            R"({"name":"Install","require_clock_photo":"yes"})", "require_clock_photo" },
        BodyCase { "LeadSourceWithItsCounts", "POST", "/lead-sources",
            R"({"name":"Website","received_count":1000})", "received_count" },
        BodyCase { "ApiTokenWithItsSecret", "POST", "/api-tokens",
            R"({"name":"Sync","plain_token":"tvn_mine"})", "plain_token" },
        BodyCase { "WebhookWithItsSecret", "POST", "/webhooks",
            R"({"name":"Hook","url":"https://example.com/hook","events":["client.created"],)"
            R"("secret":"whsec_mine"})",
            "secret" },
        BodyCase { "GatewayEnvironmentAsANumber", "POST", "/payment-gateways/stripe",
            R"({"environment":5})", "environment" },
        BodyCase { "GatewaySettingsAsText", "PUT", "/payment-gateways/stripe",
            R"({"settings":"surcharge"})", "settings" },
        BodyCase { "GatewayCardFee", "PUT", "/payment-gateways/fluidpay",
            R"({"is_active":true,"settings":{"ach_enabled":true,"surcharge_enabled":true,)"
            R"("surcharge_rate":2.5,"surcharge_mode":"dual_pricing"}})",
            nullptr },
        BodyCase { "GatewayCardFeeAtItsCeiling", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_rate":3}})", nullptr },
        BodyCase { "GatewayCardFeeTypedAsText", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_rate":"1.75"}})", nullptr },
        BodyCase { "GatewayCardFeeAboveThree", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_rate":3.01}})", "settings.surcharge_rate" },
        BodyCase { "GatewayCardFeeNegative", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_rate":-0.5}})", "settings.surcharge_rate" },
        BodyCase { "GatewayCardFeeAsWords", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_rate":"three"}})", "settings.surcharge_rate" },
        BodyCase { "GatewayCardFeeOfAnUnknownProgram", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"surcharge_mode":"cash_discount"}})", "settings.surcharge_mode" },
        BodyCase { "GatewaySettingUnknown", "PUT", "/payment-gateways/fluidpay",
            R"({"settings":{"tip_percent":10}})", "settings.tip_percent" },
        BodyCase { "GatewayEnvironmentUnknown", "PUT", "/payment-gateways/stripe",
            R"({"environment":"staging"})", "environment" },
        BodyCase { "GatewayCredentialAsANumber", "POST", "/payment-gateways/helcim",
            R"({"credentials":{"api_token":12345678}})", "credentials.api_token" },
        BodyCase { "GatewayTestEnvironmentUnknown", "POST", "/payment-gateways/stripe/test",
            R"({"environment":"live"})", "environment" },
        BodyCase { "TicketClosedByItsSender", "POST", "/support/tickets",
            R"({"subject":"Help","status":"closed"})", "status" },
        BodyCase { "ApprovalStatusAsANumber", "POST", "/admin/companies/{company}/approval",
            R"({"status":5})", "status", nullptr, "ops" },
        BodyCase { "ApprovalReasonAsAList", "POST", "/admin/companies/{company}/approval",
            R"({"status":"rejected","rejection_reason":["no tax id"]})", "rejection_reason",
            nullptr, "ops" }),
    [](const auto &info) { return std::string(info.param.name); });

// A company with a logo comes as a form: its parts are the members of the JSON body, typed as
// a form types them (flags as 1 and 0, numbers as text).
struct FormCase {
    // Used as the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other cases.
    const char *name;
    // Both halves are text, as a form has no other kind. Numbers, flags and even lists are written
    // out, for instance "500", "1" and "[\"suppliers\"]", and it is for the backend to read them
    // as what they stand for.
    QList<std::pair<QString, QString>> fields;
    const char *refused; // taken when null
};

// The backend is kept in a static pointer and not in a member, because a member would be made
// anew, with a new user and company, for each case.
class CompanyFormBodies : public testing::TestWithParam<FormCase> {
protected:
    // Ann and her company are made once and used by all the cases. The first case renames the
    // company to Oak Cabinets, so the name Oak is not something a later case can rely on.
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        ann = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        company = shared->companyId(ann);
    }
    // The suite owns the backend through a plain pointer, so this is the one place where it is
    // given back, after the last case has run.
    static void TearDownTestSuite() { delete shared; }
    // Static because the set-up of a suite runs without a fixture object; inline so that the
    // members are defined here and need no definition outside the class.
    static inline BackendProcess *shared = nullptr;
    // Ann's token, not her name, as the request below passes it to say who is asking.
    static inline QString ann;
    static inline QString company;
};

TEST_P(CompanyFormBodies, AreTakenOrRefusedNamingTheMember)
{
    const FormCase &c = GetParam();
    // The parameter is const and belongs to GoogleTest, so the fields are copied before one is
    // added to them.
    QList<std::pair<QString, QString>> fields = c.fields;
    // The form says in a field of its own that it means PUT, the method by which the JSON cases
    // change a company. Adding it here keeps it out of the table, where each case lists only the
    // members it is about.
    fields.append({ u"_method"_s, u"PUT"_s });
    // The logo goes with every case, also with those to be refused, since it is the reason for
    // sending a form at all. It is no full picture, just the eight bytes a PNG file starts with,
    // and the length is given so that exactly those are sent.
    const Reply reply = shared->form(u"/companies/"_s + company, fields,
        { FilePart { u"logo"_s, u"logo.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\n", 8) } },
        ann);
    // For a body that is taken only the status is looked at here. Which values were stored, and as
    // what kind, is left to the test at the end.
    if (!c.refused) {
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return;
    }
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // The default of an empty object lets a reply without errors fail this check and print its
    // bytes, where reading an absent member of a const Json directly would be undefined.
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.refused))
        << reply.bytes.toStdString();
}

// The refusals mirror cases of the JSON table, so a form must not be a way around the checks:
// "north" is no latitude and is_verified is not the owner's to set. The text "all" is refused for
// disabled_modules while "[\"suppliers\"]" is taken, because the field has to hold a list written
// as JSON. In the C++ source the quotes of that list are escaped; the backend receives plain ones.
INSTANTIATE_TEST_SUITE_P(Cases, CompanyFormBodies,
    testing::Values(
        FormCase { "TypedAsAFormTypesThem",
            { { u"name"_s, u"Oak Cabinets"_s }, { u"latitude"_s, u"30.2672"_s },
                { u"show_torvanel_badge"_s, u"1"_s }, { u"invoice_number_start"_s, u"500"_s },
                { u"wants_consultation_call"_s, u"0"_s },
                { u"disabled_modules"_s, u"[\"suppliers\"]"_s } },
            nullptr },
        FormCase { "LatitudeAsWords", { { u"latitude"_s, u"north"_s } }, "latitude" },
        FormCase { "VerifiedByItsOwner", { { u"is_verified"_s, u"1"_s } }, "is_verified" },
        FormCase { "ModulesAsText", { { u"disabled_modules"_s, u"all"_s } }, "disabled_modules" }),
    [](const auto &info) { return std::string(info.param.name); });

// What a form types as text is kept as the kind the company's body declares, as a JSON body
// would have brought it.
TEST(CompanyForm, KeepsItsMembersAsTheirKinds)
{
    // A backend of its own, so the values checked below can come only from this one form and not
    // from a case that ran before.
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    // Each field stands for a different kind: a number with decimals, a flag, a whole number, an
    // empty field, a list, and a text that merely looks like JSON. They are sent together, so one
    // form shows that each is read by its own declaration.
    const Reply saved = backend.form(u"/companies/"_s + backend.companyId(ann),
        { { u"_method"_s, u"PUT"_s }, { u"latitude"_s, u"30.2672"_s },
            { u"show_torvanel_badge"_s, u"1"_s }, { u"invoice_number_start"_s, u"500"_s },
            { u"default_project_deadline_days"_s, QString() },
            { u"disabled_modules"_s, u"[\"suppliers\"]"_s },
            { u"signup_source"_s, u"{\"platform\":\"windows\"}"_s } },
        { FilePart { u"logo"_s, u"logo.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\n", 8) } },
        ann);
    // Asserted, because a refused form carries no company and the checks below would then fail
    // without telling why; the bytes of the reply say what was wrong.
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    // This is the answer to the form itself, so the members have to come back already converted,
    // without a second read.
    const Json company = saved.data();
    // Both sides come from the same decimal digits and so give the same double, which is why an
    // exact comparison works.
    EXPECT_EQ(company["latitude"], 30.2672);
    // The text "1" has to come back as true and not as the number 1, which Json would not count as
    // equal. Nothing in the text tells the two apart, only the kind declared for the member, as
    // "500" below becomes a number.
    EXPECT_EQ(company["show_torvanel_badge"], true);
    EXPECT_EQ(company["invoice_number_start"], 500);
    // An empty field is how a form clears a number: it is stored as null, not as 0 and not refused
    // as text that is no number.
    EXPECT_TRUE(company["default_project_deadline_days"].is_null());
    // The text was read as JSON, so the member is a list with one entry and not the string that
    // was sent.
    EXPECT_EQ(company["disabled_modules"], Json::array({ "suppliers" }));
    // The counterpart of the list above: this text is valid JSON too, but the member is declared
    // as text, so it stays a string, character for character. Reading whatever looks like JSON
    // would turn it into an object and break this check.
    EXPECT_EQ(company["signup_source"], "{\"platform\":\"windows\"}");
}

} // namespace companybodiestest
