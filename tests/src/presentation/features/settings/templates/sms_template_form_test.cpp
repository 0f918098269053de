/*
 * Tests how a text message is counted and how the template form edits, previews and saves one. The
 * counting cases call SmsLength directly, the next group puts the form in a bare window with its
 * own container, and the last group reaches it by route with a signed-in backend. These end-to-end
 * tests drive the form with clicks and keys, then read the templates back through the API client,
 * so that they check what was stored and not only what the screen shows. Steps that type or click
 * first activate the window, and each asynchronous step is awaited before the next one relies on
 * it.
 */
#include "../settings_screen_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/templates/sms/sms_segments.h"
#include "presentation/features/settings/templates/sms/sms_template_form_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/dialog.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace smstemplateformtest {

using settingstest::Json;
using testsupport::waitUntil;

// One text and the length expected of it. units is not the number of visible characters: an
// extension character such as € takes two in the GSM alphabet, and an emoji takes two UTF-16 units
// in Unicode. name becomes the test's suffix, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct SegmentCase {
    const char *name;
    QString text;
    SmsLength::Alphabet alphabet;
    int units;
    int segments;
};

class SmsSegments : public testing::TestWithParam<SegmentCase> { };

TEST_P(SmsSegments, FollowTheAlphabetTheTextIsSentIn)
{
    const SmsLength length = SmsLength::of(GetParam().text);
    EXPECT_EQ(length.alphabet, GetParam().alphabet);
    EXPECT_EQ(length.units, GetParam().units);
    EXPECT_EQ(length.segments, GetParam().segments);
}

constexpr auto kGsm = SmsLength::Alphabet::Gsm7;
constexpr auto kUnicode = SmsLength::Alphabet::Unicode;

// The cases sit on both sides of each limit. One GSM message holds 160 units, but a split one only
// 153 per part: 306 units are two full parts and 307 need a third. Unicode holds 70 alone and 67
// per part, so 134 give two and 135 give three. One character outside the GSM alphabet moves the
// whole text to Unicode: 69 letters and an emoji are 71 units, hence two segments.
INSTANTIATE_TEST_SUITE_P(Texts, SmsSegments,
    testing::Values(SegmentCase { "Empty", u""_s, kGsm, 0, 0 },
        SegmentCase { "OneFullAsciiMessage", QString(160, u'a'), kGsm, 160, 1 },
        SegmentCase { "OneAsciiCharacterPast", QString(161, u'a'), kGsm, 161, 2 },
        SegmentCase { "TwoFullAsciiParts", QString(306, u'a'), kGsm, 306, 2 },
        SegmentCase { "ThreeAsciiParts", QString(307, u'a'), kGsm, 307, 3 },
        SegmentCase { "AccentsOfTheAlphabet", u"Hola, Müller! ¿Qué tal?"_s, kGsm, 23, 1 },
        SegmentCase { "AnAccentOutsideTheAlphabet", u"Olá"_s, kUnicode, 3, 1 },
        SegmentCase { "EuroCountsTwo", u"€"_s, kGsm, 2, 1 },
        SegmentCase { "EightyEurosFillOneMessage", QString(80, u'€'), kGsm, 160, 1 },
        SegmentCase { "EightyOneEurosSplit", QString(81, u'€'), kGsm, 162, 2 },
        SegmentCase { "Emoji", u"🙂"_s, kUnicode, 2, 1 },
        SegmentCase { "SeventyUnicode", QString(70, u'д'), kUnicode, 70, 1 },
        SegmentCase { "SeventyOneUnicode", QString(71, u'д'), kUnicode, 71, 2 },
        SegmentCase { "TwoFullUnicodeParts", QString(134, u'д'), kUnicode, 134, 2 },
        SegmentCase { "ThreeUnicodeParts", QString(135, u'д'), kUnicode, 135, 3 },
        SegmentCase {
            "AnEmojiTurnsTheWholeTextUnicode", QString(69, u'a') + u"🙂"_s, kUnicode, 71, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The form on its own ----

struct CounterCase {
    // A locale name in Latin-1, such as pt_BR, from which the test builds the QLocale.
    const char *locale;
    QString body;
    QString characters;
    QString segments;
    // Expected from two segments up; an empty text and a text of one segment give no warning.
    bool warned;
};

class SmsCounter : public testing::TestWithParam<CounterCase> { };

TEST_P(SmsCounter, SpeaksThePagesLanguage)
{
    // Declared before the window, so it is destroyed after it and outlives the form that was built
    // with it.
    state::Container container;
    QWidget window;
    new LocalizationScope(&window, QLocale(QString::fromLatin1(GetParam().locale)));
    auto *form = new SmsTemplateFormScreen(container, std::nullopt);
    ui::column(&window, 0, { form });
    window.resize(700, 700);
    window.show();
    form->findChild<ui::TextArea *>(u"smsTemplateBody"_s)->setText(GetParam().body);
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateCharacters"_s)->text(), GetParam().characters);
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateSegments"_s)->text(), GetParam().segments);
    // isVisibleTo asks whether the label would show if the form did, so the answer does not depend
    // on the window being on screen already.
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateSegmentsWarning"_s)->isVisibleTo(form),
        GetParam().warned);
}

// The cases cover the singular and plural wording, zero included, in three languages. The
// character count is in units too: the single emoji reads as 2 caracteres.
INSTANTIATE_TEST_SUITE_P(Languages, SmsCounter,
    testing::Values(CounterCase { "en", u""_s, u"0 characters"_s, u"0 SMS segments"_s, false },
        CounterCase { "en", u"a"_s, u"1 character"_s, u"1 SMS segment"_s, false },
        CounterCase { "en", QString(161, u'a'), u"161 characters"_s, u"2 SMS segments"_s, true },
        CounterCase {
            "pt_BR", QString(71, u'д'), u"71 caracteres"_s, u"2 segmentos de SMS"_s, true },
        CounterCase { "es", u"🙂"_s, u"2 caracteres"_s, u"1 segmento de SMS"_s, false }));

// A variable goes to the message's end before the message was entered, over the selection after.
TEST(SmsTemplateForm, InsertsAVariableAtTheEndOrOverTheSelection)
{
    state::Container container;
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *form = new SmsTemplateFormScreen(container, std::nullopt);
    ui::column(&window, 0, { form });
    window.resize(700, 700);
    window.show();
    auto *body = form->findChild<ui::TextArea *>(u"smsTemplateBody"_s);
    // Set by code, without a click or a key, so the field has not been entered yet and the insert
    // below must go to the end.
    body->setText(u"Hi NAME, see you"_s);
    form->insertVariable(u"appointment_date"_s);
    // The count of 40 is 16 units of typed text, 16 for the variable's name and 8 for its four
    // braces.
    EXPECT_EQ(body->text(), u"Hi NAME, see you{{appointment_date}}"_s);
    // Braces are of the alphabet's extension: two each.
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateCharacters"_s)->text(), u"40 characters"_s)
        << "the count follows an insert";

    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The click enters the field, which makes the next insert follow the cursor. It needs the
    // active window awaited above.
    QTest::mouseClick(body->textEdit()->viewport(), Qt::LeftButton);
    QTextCursor cursor = body->textEdit()->textCursor();
    // Positions 3 to 7 select NAME in "Hi NAME, see you". The variable with its braces is 21
    // characters long, so the caret ends at 3 + 21 = 24.
    cursor.setPosition(3);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    body->textEdit()->setTextCursor(cursor);
    form->insertVariable(u"client_first_name"_s);
    EXPECT_EQ(body->text(), u"Hi {{client_first_name}}, see you{{appointment_date}}"_s);
    EXPECT_EQ(body->textEdit()->textCursor().position(), 24) << "the caret after the variable";
}

// ---- Against the backend stand-in, through the application's routes ----

class SmsTemplateFormEndToEnd : public settingstest::SettingsScreenTest {
protected:
    // A failed sign-in is a fatal failure here, and GoogleTest then skips the test's body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    // Asks the backend itself, so the result shows what was saved whatever the form displays. The
    // list is in the response's "data" member.
    Json storedTemplates()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/sms-templates"_s))
            .data["data"];
    }

    // Returns as soon as the screen exists, which may be before its template has loaded. A timeout
    // is a non-fatal failure and gives null, so callers assert the pointer before using it. The
    // default width is enough for two columns.
    SmsTemplateFormScreen *openForm(const QString &location, QSize size = { 1280, 720 },
        const QLocale &locale = QLocale(QLocale::English))
    {
        open(location, locale, size);
        EXPECT_TRUE(waitUntil([this] { return window->findChild<SmsTemplateFormScreen *>(); }));
        return window->findChild<SmsTemplateFormScreen *>();
    }

    // Looks the bar up without a null check, so the form must be open before this is called.
    QAbstractButton *saveButton() const
    {
        return window->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button();
    }
};

TEST_F(SmsTemplateFormEndToEnd, AMessageWithAnEmojiIsCountedInUnicodeAndSaved)
{
    SmsTemplateFormScreen *form = openForm(u"/settings/sms-templates/form"_s);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isTwoColumns());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit *name = form->findChild<ui::TextField *>(u"smsTemplateName"_s)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, u"Install day"_s);
    QPlainTextEdit *body = form->findChild<ui::TextArea *>(u"smsTemplateBody"_s)->textEdit();
    QTest::mouseClick(body->viewport(), Qt::LeftButton);
    QTest::keyClicks(body, u"Hi "_s);
    // The variable's chip, at the caret, in the panel beside the form.
    const auto shownChip = [form](const QString &name) -> ui::Chip * {
        for (ui::Chip *chip : form->findChildren<ui::Chip *>(name))
            if (chip->isVisible())
                return chip;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return shownChip(u"triggerVariableGroup-1"_s); }));
    // The variable's chip is looked for only after its group has been clicked, and is awaited
    // because it need not be visible at once.
    QTest::mouseClick(shownChip(u"triggerVariableGroup-1"_s), Qt::LeftButton);
    ui::Chip *variable = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        variable = shownChip(u"triggerVariable-client_first_name"_s);
        return variable != nullptr;
    }));
    QTest::mouseClick(variable, Qt::LeftButton);
    // Typing continues without another click in the body, so the text checked below also proves
    // that the insert left the caret behind the variable.
    QTest::keyClicks(body, u", your kitchen is on its way "_s);
    // keyClicks types one Latin-1 character at a time, which an emoji is not, so it goes in as the
    // text of a single key event.
    QTest::sendKeyEvent(QTest::Click, body, Qt::Key_unknown, u"🚚"_s, Qt::NoModifier);
    EXPECT_EQ(body->toPlainText(), u"Hi {{client_first_name}}, your kitchen is on its way 🚚"_s);
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateAlphabet"_s)->text(),
        u"Emoji or special characters: 70 per SMS"_s);
    // The emoji turns the message to Unicode, where a brace counts one: 3 for "Hi ", 21 for the
    // variable, 29 for the typed words and 2 for the emoji make 55, within the 70 of one message.
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateCharacters"_s)->text(), u"55 characters"_s);
    EXPECT_EQ(form->findChild<QLabel *>(u"smsTemplateSegments"_s)->text(), u"1 SMS segment"_s);

    QTest::mouseClick(saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Template created successfully"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/sms-templates"_s; }))
        << location().toStdString();
    const Json stored = storedTemplates();
    ASSERT_EQ(stored.size(), 1U) << stored.dump();
    EXPECT_EQ(stored[0]["name"], "Install day");
    EXPECT_EQ(stored[0]["body"], "Hi {{client_first_name}}, your kitchen is on its way 🚚");
    // The test picks no event, so this is the one a new form starts with.
    EXPECT_EQ(stored[0]["trigger_event"], "stage_changed");
}

TEST_F(SmsTemplateFormEndToEnd, AStoredTemplateIsPreviewedAndUpdated)
{
    // Posted as inactive and with an event other than a new form's, so the last checks can tell
    // fields that were kept from fields reset to defaults.
    const QString id = postedId(u"/sms-templates"_s,
        Json { { "name", "Quote reminder" }, { "body", "Hi {{client_first_name}}, your quote" },
            { "trigger_event", "quote_follow_up" }, { "is_active", false } });
    SmsTemplateFormScreen *form
        = openForm(u"/settings/sms-templates/form?id="_s + id, { 800, 720 });
    ASSERT_TRUE(form);
    // The screen can exist while its page is still hidden, so the fields are read only once the
    // page shows.
    ASSERT_TRUE(
        waitUntil([&] { return form->findChild<QWidget *>(u"templateFormPage"_s)->isVisible(); }));
    EXPECT_FALSE(form->isTwoColumns());
    EXPECT_EQ(form->findChild<ui::TextField *>(u"smsTemplateName"_s)->text(), u"Quote reminder"_s);

    QPlainTextEdit *body = form->findChild<ui::TextArea *>(u"smsTemplateBody"_s)->textEdit();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(body->viewport(), Qt::LeftButton);
    // The click leaves the caret wherever it landed; the added words must follow the stored text.
    body->moveCursor(QTextCursor::End);
    QTest::keyClicks(body, u" from {{company_name}} is ready."_s);

    ui::Dialog *dialog = nullptr;
    // Set before the click so that the dialog is caught as it appears. The callback writes to the
    // local pointer that the wait below reads.
    testsupport::whenShown<ui::Dialog>([&](ui::Dialog *shown) { dialog = shown; });
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
    EXPECT_EQ(dialog->findChild<QLabel *>(u"smsTemplatePreviewBody"_s)->text(),
        u"Hi Maria, your quote from Oak & Co is ready."_s)
        << "the unsaved text, with the backend's samples";
    // Counted on the text with the samples filled in, 44 characters, and not on the template with
    // its placeholders.
    EXPECT_EQ(dialog->findChild<QLabel *>(u"smsTemplatePreviewCounts"_s)->text(),
        u"44 characters · 1 SMS"_s);
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"smsTemplatePreviewClose"_s), Qt::LeftButton);
    // The save button is in the window behind the modal dialog, so the dialog has to be gone
    // before it is clicked.
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));

    QTest::mouseClick(saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Template updated successfully"_s))
        << notice().toStdString();
    const Json stored = storedTemplates();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(
        stored[0]["body"], "Hi {{client_first_name}}, your quote from {{company_name}} is ready.");
    EXPECT_EQ(stored[0]["trigger_event"], "quote_follow_up");
    EXPECT_EQ(stored[0]["is_active"], false);
}

TEST_F(SmsTemplateFormEndToEnd, AFailedLoadShowsTheFailureAndARetryAndNoSave)
{
    // The backend holds no template with this id, so the load fails.
    SmsTemplateFormScreen *form = openForm(u"/settings/sms-templates/form?id=90909"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitUntil(
        [&] { return form->findChild<ErrorState *>(u"templateFormError"_s)->isVisible(); }));
    EXPECT_FALSE(form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->isVisible());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The save shortcut is sent although the bar is hidden: it must neither create a template nor
    // report an update.
    QTest::keyClick(
        form->findChild<QWidget *>(u"templateFormError"_s), Qt::Key_S, Qt::ControlModifier);
    testsupport::settleLayouts();
    EXPECT_TRUE(storedTemplates().empty()) << "no new template in its place";
    EXPECT_FALSE(notice().contains(u"updated"_s));

    // Counted just before the click, so any later request for this id proves the retry, however
    // many came before.
    const qsizetype tries = backend->log().count(u"GET /api/v1/sms-templates/90909"_s);
    QTest::mouseClick(form->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return backend->log().count(u"GET /api/v1/sms-templates/90909"_s) > tries; }));
}

} // namespace smstemplateformtest
