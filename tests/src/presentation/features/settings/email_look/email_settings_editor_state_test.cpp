/*
 * Pins down how the editor's state compares, hashes and prints, and which keys a save sends. The
 * state tests start from loadedState, a state with its optionals mostly filled, and each table row
 * changes one thing through copyWith and says whether the result still equals the original. The
 * body tests compare the JSON as text or as a list of keys, so the order of the keys counts as
 * well as their presence. Nothing here needs a backend or a window.
 */
#include "presentation/features/settings/email_look/email_look_save_body.h"
#include "presentation/features/settings/email_look/email_settings_editor_state.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The table rows below dereference settings, defaults and smtp without a check, so all three must
// stay set here. The error is left out on purpose: the text test expects it as null, and a row
// sets it to show a difference.
EmailSettingsEditorState loadedState()
{
    EmailSettingsEditorState state;
    state.settings = EmailSettings {}.copyWith([](EmailSettings &s) {
        s.headerBackgroundColor = u"#A63A2B"_s;
        s.footerCompanyName = u"Oak Cabinetry"_s;
    });
    state.defaults = EmailSettings {};
    state.hasCustomSettings = true;
    state.availableVariables
        = TextMap { { u"client_name"_s, u"The client's name"_s }, { u"company_name"_s, u"Us"_s } };
    state.previewHtml = u"<p>Preview</p>"_s;
    state.emailLogoUrl = u"https://cdn.oak.example/logo.png"_s;
    state.smtp = SmtpSettings { true, u"smtp.oak.example"_s, 465, u"ssl"_s, u"mailer"_s,
        u"office@oak.example"_s, u"Oak"_s };
    return state;
}

// One change to the loaded state. Where staysEqual is true, the hashes have to agree as well.
struct StateChange {
    const char *name;
    std::function<void(EmailSettingsEditorState &)> edit;
    bool staysEqual;
};

class EditorStateEquality : public testing::TestWithParam<StateChange> { };

TEST_P(EditorStateEquality, ComparesEveryFieldByValue)
{
    const EmailSettingsEditorState before = loadedState();
    // copyWith edits a copy, so before keeps the loaded values and the comparison has two
    // independent states.
    const EmailSettingsEditorState after = before.copyWith(GetParam().edit);
    EXPECT_EQ(before == after, GetParam().staysEqual);
    // Equal states must hash alike, or a hash table would lose them. Unequal states may share a
    // hash, so nothing is asked of theirs.
    if (GetParam().staysEqual)
        EXPECT_EQ(qHash(before), qHash(after));
}

INSTANTIATE_TEST_SUITE_P(Fields, EditorStateEquality,
    testing::Values(StateChange { "Nothing", [](EmailSettingsEditorState &) {}, true },
        StateChange { "VariablesInAnotherOrder",
            [](EmailSettingsEditorState &s) {
                // The same two pairs in the other order are still the same map.
                s.availableVariables = TextMap { { u"company_name"_s, u"Us"_s },
                    { u"client_name"_s, u"The client's name"_s } };
            },
            true },
        StateChange { "ACopyOfTheSameLook",
            [](EmailSettingsEditorState &s) { s.settings = EmailSettings(*s.settings); }, true },
        StateChange { "Saving", [](EmailSettingsEditorState &s) { s.isSaving = true; }, false },
        StateChange { "LoadingPreview",
            [](EmailSettingsEditorState &s) { s.isLoadingPreview = true; }, false },
        StateChange { "OneColourOfTheLook",
            [](EmailSettingsEditorState &s) { s.settings->headerTextColor = u"#22384F"_s; },
            false },
        StateChange { "NoLook", [](EmailSettingsEditorState &s) { s.settings.reset(); }, false },
        StateChange { "Defaults",
            [](EmailSettingsEditorState &s) { s.defaults->replyToMode = u"sender"_s; }, false },
        StateChange {
            "CustomMark", [](EmailSettingsEditorState &s) { s.hasCustomSettings = false; }, false },
        StateChange { "ADescription",
            [](EmailSettingsEditorState &s) {
                // The keys are unchanged and only one description differs, so a comparison of the
                // key names alone would miss it.
                s.availableVariables
                    = TextMap { { u"client_name"_s, u"Name"_s }, { u"company_name"_s, u"Us"_s } };
            },
            false },
        StateChange { "Preview",
            [](EmailSettingsEditorState &s) { s.previewHtml = u"<p>Other</p>"_s; }, false },
        StateChange { "Error", [](EmailSettingsEditorState &s) { s.error = u"Offline"_s; }, false },
        StateChange { "Logo", [](EmailSettingsEditorState &s) { s.emailLogoUrl.reset(); }, false },
        StateChange {
            "MailServerPort", [](EmailSettingsEditorState &s) { s.smtp->port = 587; }, false },
        StateChange { "NoMailServer", [](EmailSettingsEditorState &s) { s.smtp.reset(); }, false }),
    [](const testing::TestParamInfo<StateChange> &info) { return std::string(info.param.name); });

TEST(EditorStateText, NamesTheRecordAndEachField)
{
    const QString text = loadedState().toText();
    EXPECT_TRUE(text.startsWith(u"EmailSettingsEditorState("_s)) << text.toStdString();
    // The colour and the mail server's host belong to nested records, so finding them shows that
    // these are written out in full. An absent error is printed as the word null.
    for (const QString &part : { u"isSaving: false"_s, u"isLoadingPreview: false"_s, u"#A63A2B"_s,
             u"hasCustomSettings: true"_s, u"client_name: The client's name"_s,
             u"previewHtml: <p>Preview</p>"_s, u"error: null"_s,
             u"emailLogoUrl: https://cdn.oak.example/logo.png"_s, u"smtp.oak.example"_s }) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    // Compares two states straight from the default constructor, a case the table never reaches
    // because it starts from a loaded one.
    EXPECT_EQ(EmailSettingsEditorState {}, EmailSettingsEditorState {});
}

TEST(EmailLookSaveBody, LeavesDefaultsAndAbsentTextsOutButAlwaysSendsTheRouting)
{
    // Six keys go out even for an untouched look: both mailbox flags, both routings, the default
    // account and the reply-to mode. The absent account is written as null, unlike an absent text,
    // which is left out.
    const Json untouched = emailLookSaveBody(EmailSettings {});
    EXPECT_EQ(untouched.dump(),
        R"({"send_from_mailbox":false,"force_own_mailbox":false,"mail_routing":{},)"
        R"("reply_to_routing":{},"default_mail_account_id":null,"reply_to_mode":"company"})");

    const Json edited = emailLookSaveBody(EmailSettings {}.copyWith([](EmailSettings &s) {
        s.headerLogoUrl = u"https://cdn.oak.example/logo.png"_s;
        s.headerLogoSize = 85;
        s.buttonTextColor = u"#22384F"_s;
        // An empty text is not an absent one, so footer_text is expected among the keys below.
        s.footerText = u""_s;
        s.footerSocialLinks = SocialLinks { u"https://facebook.com/oak"_s, {}, {}, {} };
        s.defaultMailAccountId = u"acc-7"_s;
        s.mailRouting = TextMap { { u"quote"_s, u"acc-7"_s } };
        s.replyToMode = u"custom"_s;
        s.replyToEmail = u"quotes@oak.example"_s;
    }));
    // An ordered_json lists its keys as they were inserted, so this comparison fixes their order
    // too. The header background was not edited and equals the default, hence no key for it.
    std::vector<std::string> keys;
    for (const auto &[key, value] : edited.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        (std::vector<std::string> { "header_logo_url", "header_logo_size", "footer_text",
            "footer_social_links", "button_text_color", "send_from_mailbox", "force_own_mailbox",
            "mail_routing", "reply_to_routing", "default_mail_account_id", "reply_to_mode",
            "reply_to_email" }));
    // The links travel as one object: a single link is enough to send all four names, with null
    // for the networks that have none.
    EXPECT_EQ(edited["footer_social_links"].dump(),
        R"({"facebook":"https://facebook.com/oak","instagram":null,"linkedin":null,"twitter":null})");
    EXPECT_EQ(edited["mail_routing"]["quote"], "acc-7");
    // Colours compare as exact texts: a lower-case default is not the default.
    EXPECT_TRUE(emailLookSaveBody(EmailSettings {}.copyWith([](EmailSettings &s) {
        s.headerBackgroundColor = u"#586f7d"_s;
    })).contains("header_background_color"));
}

} // namespace
