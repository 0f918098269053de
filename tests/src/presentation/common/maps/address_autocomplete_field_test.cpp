/*
 * Drives the address search field, and the form section that holds one, against a scripted HTTP
 * server and a clock the tests move by hand. A test scripts its replies first, opens the window,
 * types, moves the clock past the typing pause and then waits for the answer to come through the
 * event loop. Two kinds of time run side by side: the field's pauses and limits follow the clock,
 * while the delays of scripted replies pass in real time. Helpers act on whatever the shared field
 * pointer holds, so a test that builds its own field must set it before calling them.
 */
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_form_section.h"
#include "presentation/common/maps/address_lookup_holder.h"
#include "presentation/common/maps/address_suggestions_layer.h"

#include "core/network/api_client.h"
#include "core/utils/time/clock_timer.h"
#include "data/datasources/geocoding/geocoding_datasource.h"
#include "l10n/app_localizations.h"

#include "../../../core/network/network_fixture.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

using Json = nlohmann::ordered_json;

namespace addressautocompletetest {

const QString kSuggestPath = u"/api/v1/geocoding/autocomplete"_s;
const QString kDetailsPath = u"/api/v1/geocoding/place-details"_s;

// Each place id doubles as the house number in the texts, so "p1" gives the description "p1 Oak
// Avenue, Ames" and a test can tell from a text which suggestion it came from.
Json suggestionsReply(std::initializer_list<const char *> placeIds)
{
    Json list = Json::array();
    for (const char *id : placeIds) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an array
        // of arrays; adding an element of another shape would turn the whole entry into an array.
        list.push_back({ { "place_id", id },
            { "description", std::string(id) + " Oak Avenue, Ames" },
            { "main_text", std::string(id) + " Oak Avenue" }, { "secondary_text", "Ames, IA" } });
    }
    return { { "data", { { "suggestions", list } } } };
}

// Passing nullptr gives a successful reply whose place is JSON null, which is how the tests say
// that no place was found.
Json placeReply(const Json &place)
{
    return { { "success", true }, { "data", { { "place", place } } } };
}

// StillClock stands first because bases are built in the order they are declared, and
// SharedClientTest takes the clock in its constructor.
class AddressFieldTest : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    AddressFieldTest()
        : nettest::SharedClientTest(clock)
    { }

    // Replies have to be scripted before typing starts. The window must be active and the field
    // focused, since suggestions that arrive without focus are kept but not shown. An ASSERT that
    // fails in here leaves this helper, not the test that called it.
    void open(AddressAutocompleteField::Args args = {})
    {
        field = new AddressAutocompleteField(
            std::make_shared<AddressLookup>(geocoding), clock, l10n, std::move(args), &window);
        other = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(500, 500);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit()->setFocus();
    }
    QLineEdit *edit() const { return field->textField()->lineEdit(); }
    // Moves the field's clock on and lets its timers see it.
    void advance(int milliseconds)
    {
        // The clock's step by itself fires nothing: a ClockTimer notices it on the next tick of
        // the QTimer it owns. Waiting for one tick of each timer makes the effects of the step
        // visible when this returns, even for a step of 0.
        clock->advance(milliseconds);
        for (const ClockTimer *timer : field->findChildren<ClockTimer *>())
            testsupport::waitForTick(*timer->findChild<QTimer *>());
    }
    void type(const QString &text) { QTest::keyClicks(edit(), text); }
    // Counts by path, so a request for place details does not disturb a count of suggestion
    // requests.
    qsizetype requestsTo(const QString &path) const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [&](const auto &request) { return request.path == path; });
    }
    QStringList shownPlaceIds() const
    {
        QStringList ids;
        for (const AddressSuggestion &suggestion : field->suggestions())
            ids << suggestion.placeId;
        return ids;
    }
    // Clicks a row of the open list as a user would. Rows are found by object name, which is the
    // place id, so the list must be showing first.
    void pick(const char *placeId)
    {
        ASSERT_NE(field->layer(), nullptr);
        auto *row = field->layer()->findChild<QAbstractButton *>(QString::fromLatin1(placeId));
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
    }
    // Types a settled query and waits for its suggestions.
    void suggest(const QString &query)
    {
        type(query);
        // Exactly the length of the typing pause, which is enough to send the request.
        advance(400);
        // Waiting for the list as well as for the end of loading means this helper works only
        // while the field has focus.
        ASSERT_TRUE(waitUntil([this] { return !field->isLoading() && field->layer(); }));
    }

    AppLocalizations l10n { u"en"_s, u"US"_s };
    std::shared_ptr<GeocodingDataSource> geocoding
        = std::make_shared<GeocodingDataSource>(std::make_shared<ApiClient>(client, context));
    // Members go in reverse order of declaration, so the window and the field it owns are
    // destroyed before the data source and the localizations above.
    QWidget window;
    AddressAutocompleteField *field = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(AddressFieldTest, OneRequestPerSettledQueryOfThreeOrMoreCharacters)
{
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1", "p2" })));
    open();

    // Two characters send nothing, however long the pause.
    type(u"Oa"_s);
    advance(1000);
    EXPECT_EQ(requestsTo(kSuggestPath), 0);

    type(u"k"_s);
    // The steps add up to 399 and then 401 ms, one on each side of the 400 ms pause, so a changed
    // pause fails on one side or the other.
    advance(399);
    EXPECT_EQ(requestsTo(kSuggestPath), 0);
    advance(2);
    ASSERT_TRUE(waitUntil([this] { return field->layer() != nullptr; }));
    EXPECT_EQ(requestsTo(kSuggestPath), 1);
    EXPECT_EQ(server.requests().at(0).query.queryItemValue(u"input"_s), u"Oak"_s);
    EXPECT_EQ(shownPlaceIds(), QStringList({ u"p1"_s, u"p2"_s }));
    EXPECT_TRUE(field->layer()->isVisible());

    // The text is now "Oak ", and a trailing space does not count as a new query, so the number of
    // requests stays at 1.
    type(u" "_s);
    advance(1000);
    EXPECT_EQ(requestsTo(kSuggestPath), 1);
}

TEST_F(AddressFieldTest, AnAnswerOvertakenByLaterTypingIsDropped)
{
    // Replies for one path are handed out in the order scripted: the first query gets the slow
    // answer and the second the quick one. The 600 ms delay lets the second overtake it, yet ends
    // within the 800 ms watched below.
    server.script("GET", kSuggestPath,
        ScriptedReply::json(200, suggestionsReply({ "stale" })).withDelay(600));
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "fresh" })));
    open();

    type(u"Oak"_s);
    advance(400);
    // The first request must have reached the server before more is typed; otherwise the typing
    // pause would merge both texts into one query and nothing would be overtaken.
    ASSERT_TRUE(server.waitForRequests(1));
    type(u" Av"_s);
    advance(400);
    ASSERT_TRUE(waitUntil([this] { return field->layer() != nullptr; }));
    EXPECT_EQ(shownPlaceIds(), QStringList({ u"fresh"_s }));

    // the first answer arrives meanwhile
    testsupport::holdsFor([this] { return shownPlaceIds() == QStringList({ u"fresh"_s }); },
        std::chrono::milliseconds(800));
    EXPECT_EQ(shownPlaceIds(), QStringList({ u"fresh"_s }));
    EXPECT_FALSE(field->isLoading());
}

// The clock stands still after the text is cut, so the pending answer has to be given up at the
// edit itself and not when another typing pause runs out.
TEST_F(AddressFieldTest, AnAnswerForATextCutBelowThreeCharactersIsDropped)
{
    server.script("GET", kSuggestPath,
        ScriptedReply::json(200, suggestionsReply({ "stale" })).withDelay(300));
    open();

    type(u"Oak"_s);
    advance(400);
    ASSERT_TRUE(server.waitForRequests(1));
    // Two steps back turn "Oak" into "O". The answer, due 300 ms after its request, falls inside
    // the 500 ms watched next.
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QTest::keyClick(edit(), Qt::Key_Backspace);
    testsupport::holdsFor(
        [this] { return field->suggestions().isEmpty() && field->layer() == nullptr; },
        std::chrono::milliseconds(500));

    EXPECT_TRUE(field->suggestions().isEmpty());
    EXPECT_EQ(field->layer(), nullptr);
    EXPECT_FALSE(field->isLoading());
}

// advanceMs is the step made on the clock once the request is out, and timesOut tells whether the
// field should have given up by then.
struct TimeOutCase {
    const char *name;
    int advanceMs;
    bool timesOut;
};

class SuggestionTimeOut : public AddressFieldTest,
                          public testing::WithParamInterface<TimeOutCase> { };

TEST_P(SuggestionTimeOut, EightSecondsOnTheFieldsClock)
{
    // The 1500 ms are real time, so the answer is still on its way when the clock jumps ahead by
    // about eight seconds.
    server.script("GET", kSuggestPath,
        ScriptedReply::json(200, suggestionsReply({ "late" })).withDelay(1500));
    open();
    type(u"Oak"_s);
    advance(400);
    // The limit counts from the request and not from the typing: 400 ms have already passed, and a
    // further 7900 still does not reach it although the sum is 8300.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(field->isLoading());

    advance(GetParam().advanceMs);
    // With a time-out expected, this waits for loading to end. Otherwise the condition already
    // holds and it returns at once. The result is left unused because the next line checks the
    // same state.
    waitUntil([this] { return field->isLoading() != GetParam().timesOut; });

    EXPECT_EQ(field->isLoading(), !GetParam().timesOut);
    if (GetParam().timesOut) // the answer arrives and changes nothing
        testsupport::holdsFor(
            [this] { return field->suggestions().isEmpty(); }, std::chrono::milliseconds(1600));
    else
        waitUntil([this] { return !field->suggestions().isEmpty(); });
    EXPECT_EQ(field->suggestions().isEmpty(), GetParam().timesOut);
}

INSTANTIATE_TEST_SUITE_P(Limits, SuggestionTimeOut,
    testing::Values(
        TimeOutCase { "justBefore", 7900, false }, TimeOutCase { "justAfter", 8100, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AddressFieldTest, APickHandsTheStreetWithTheSuggestionsNumberAndLeavesTheText)
{
    // The suggestion carries the number 12B while the place details below give the street without
    // one, so the expected "12B Oak Avenue" can only come from joining the two.
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "12B" })));
    server.script("GET", kDetailsPath,
        ScriptedReply::json(200,
            placeReply({ { "formatted_address", "Oak Avenue, Ames, IA 50010, USA" },
                { "address_components",
                    { { "street", "Oak Avenue" }, { "city", "Ames" }, { "state_code", "IA" },
                        { "postal_code", "50010" }, { "country_code", "US" } } },
                { "latitude", 42.03 }, { "longitude", -93.62 } })));
    std::vector<AddressDetails> picked;
    open(
        { .onAddressSelected = [&](const AddressDetails &details) { picked.push_back(details); } });
    suggest(u"12B Oak"_s);

    pick("12B");
    ASSERT_TRUE(waitUntil([&] { return !picked.empty(); }));

    EXPECT_EQ(picked.front().street, u"12B Oak Avenue"_s);
    // With an owner's action set, a successful pick leaves the typed text as it was.
    EXPECT_EQ(field->textField()->text(), u"12B Oak"_s);
    EXPECT_EQ(field->layer(), nullptr);
    type(u"x"_s); // the ignore flag swallows this keystroke
    advance(1000);
    // Still 1: the text with the added x would otherwise have been a query of its own and raised
    // the count to 2.
    EXPECT_EQ(requestsTo(kSuggestPath), 1);
}

// advanceMs moves the clock after the details request is out. It is 0 where the reply itself is
// the failure, and past the limit where the field has to give up waiting.
struct FailedPickCase {
    const char *name;
    ScriptedReply reply;
    int advanceMs;
};

class FailedPick : public AddressFieldTest, public testing::WithParamInterface<FailedPickCase> { };

TEST_P(FailedPick, WritesTheSuggestionsTextWithoutANewRequestOrTheOwnersAction)
{
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1" })));
    server.script("GET", kDetailsPath, GetParam().reply);
    bool ownerCalled = false;
    open({ .onAddressSelected = [&](const AddressDetails &) { ownerCalled = true; } });
    suggest(u"Oak"_s);

    pick("p1");
    // The second request is the one for the details. The clock may move only after it is out, or
    // the limit under test would not be running yet.
    ASSERT_TRUE(server.waitForRequests(2));
    advance(GetParam().advanceMs);
    ASSERT_TRUE(waitUntil([this] { return !field->isLoading(); }));

    // The fallback is the suggestion's whole description, not just its main text.
    EXPECT_EQ(field->textField()->text(), u"p1 Oak Avenue, Ames"_s);
    EXPECT_FALSE(ownerCalled);
    // Text written by the field itself must not be taken for typing; a full second is well past
    // the 400 ms pause that would send a query.
    advance(1000);
    EXPECT_EQ(requestsTo(kSuggestPath), 1);
    testsupport::holdsFor([&ownerCalled] { return !ownerCalled; }, // a late answer changes nothing
        std::chrono::milliseconds(GetParam().reply.delayMs));
    EXPECT_FALSE(ownerCalled);
}

// The last case passes the ten second limit by 100 ms on the clock while its reply is held back
// 2000 ms in real time. The same delay sets how long the test watches for a late answer, so the
// first two cases do not wait.
INSTANTIATE_TEST_SUITE_P(Causes, FailedPick,
    testing::Values(FailedPickCase { "noPlace", ScriptedReply::json(200, placeReply(nullptr)), 0 },
        FailedPickCase {
            "serverError", ScriptedReply::json(500, { { "message", "geocoder down" } }), 0 },
        FailedPickCase { "tenSecondTimeOut",
            ScriptedReply::json(200, placeReply(nullptr)).withDelay(2000), 10100 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AddressFieldTest, AnswersWithoutFocusAreKeptButNotShownAndLeavingHidesTheList)
{
    server.script(
        "GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1" })).withDelay(200));
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p2" })));
    open();

    type(u"Oak"_s);
    advance(400);
    // Focus leaves while the 200 ms reply is pending, so the answer finds the field without focus.
    other->setFocus();
    ASSERT_TRUE(waitUntil([this] { return !field->isLoading(); }));
    EXPECT_EQ(shownPlaceIds(), QStringList({ u"p1"_s }));
    EXPECT_EQ(field->layer(), nullptr);

    edit()->setFocus();
    // The text grows to "Oak St", which sends a second query and takes the second scripted reply.
    suggest(u" St"_s);
    other->setFocus();
    // The list outlives the loss of focus for a moment: it is still there after 150 ms and gone
    // after 250.
    advance(150);
    EXPECT_NE(field->layer(), nullptr);
    advance(100);
    EXPECT_EQ(field->layer(), nullptr);
}

TEST_F(AddressFieldTest, TheClearButtonShowsOnlyWithTextAndNotWhileLoading)
{
    server.script(
        "GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1" })).withDelay(300));
    open();
    EXPECT_FALSE(field->offersClear());

    type(u"Oak"_s);
    EXPECT_TRUE(field->offersClear());
    advance(400);
    // The reply is held back 300 ms so that the loading state can be observed here.
    ASSERT_TRUE(field->isLoading());
    EXPECT_FALSE(field->offersClear());
    ASSERT_TRUE(waitUntil([this] { return field->layer() != nullptr; }));
    EXPECT_TRUE(field->offersClear());

    // The clear button sits at the field's end, where the suffix icon is clicked.
    emit field->textField()->suffixIconClicked();
    // A null QString compares equal to an empty one, so this holds for either.
    EXPECT_EQ(field->textField()->text(), QString());
    EXPECT_EQ(field->layer(), nullptr);
    EXPECT_TRUE(field->suggestions().isEmpty());
}

// Components become the address parts of the place reply. The formatted address is where the
// postal code must be found when the components have none.
struct SectionCase {
    const char *name;
    Json components;
    std::optional<std::pair<double, double>> coordinates;
    const char *formattedAddress;
    QString expectedPostalCode;
};

class SectionPick : public AddressFieldTest, public testing::WithParamInterface<SectionCase> { };

TEST_P(SectionPick, FillsTheManualFieldsAndTellsCoordinatesOnlyWhenBothArePresent)
{
    const SectionCase &c = GetParam();
    Json place { { "formatted_address", c.formattedAddress },
        { "address_components", c.components } };
    // Without coordinates both keys are left out of the reply altogether, not sent as null.
    if (c.coordinates) {
        place["latitude"] = c.coordinates->first;
        place["longitude"] = c.coordinates->second;
    }
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1" })));
    server.script("GET", kDetailsPath, ScriptedReply::json(200, placeReply(place)));
    std::vector<std::pair<double, double>> told;
    auto *section = new AddressFormSection(
        geocoding, clock, l10n, { .city = {}, .country = u"Keep me"_s },
        [&](double latitude, double longitude) { told.emplace_back(latitude, longitude); },
        &window);
    window.resize(600, 600);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A country alone does not open the manual fields, unlike the street given in the toggle test
    // below.
    EXPECT_FALSE(section->manualFieldsShown());
    // The section builds its own search field; borrowing it here lets the typing and picking
    // helpers work on it.
    field = section->search();
    edit()->setFocus();
    suggest(u"Rua"_s);

    pick("p1");
    ASSERT_TRUE(waitUntil([&] { return section->manualFieldsShown(); }));

    const AddressFormSection::Address address = section->address();
    EXPECT_EQ(address.street, u"Rua Augusta"_s);
    EXPECT_EQ(address.postalCode, c.expectedPostalCode);
    // Neither case has a country among its components, so the one set at the start must survive
    // the pick, although the formatted address names another.
    EXPECT_EQ(address.country, u"Keep me"_s);
    EXPECT_EQ(told.size(), c.coordinates ? 1U : 0U);
}

// The first case has no postal code component and the second an empty one, so both are read from
// the formatted address. From 94105-1234 only the first five digits are kept.
INSTANTIATE_TEST_SUITE_P(Places, SectionPick,
    testing::Values(SectionCase { "brazilianCodeInTheFormattedAddress",
                        { { "street", "Rua Augusta" }, { "city", "São Paulo" } }, std::nullopt,
                        "Rua Augusta, São Paulo - SP, 01310-100, Brasil", u"01310-100"_s },
        SectionCase { "americanCodeWithItsSuffix",
            { { "street", "Rua Augusta" }, { "postal_code", "" } }, std::pair(37.79, -122.39),
            "Rua Augusta, San Francisco, CA 94105-1234, USA", u"94105"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AddressFieldTest, TheSectionsToggleShowsAndHidesTheManualFields)
{
    // The initial street makes the manual fields show from the start, so the first click hides
    // them.
    auto *section
        = new AddressFormSection(geocoding, clock, l10n, { .street = u"Main"_s }, {}, &window);
    window.show();
    EXPECT_TRUE(section->manualFieldsShown());
    EXPECT_EQ(section->toggle()->text(), u"Hide manual fields"_s);

    QTest::mouseClick(section->toggle(), Qt::LeftButton);

    EXPECT_FALSE(section->manualFieldsShown());
    EXPECT_EQ(section->toggle()->text(), u"Enter address manually"_s);
}

TEST_F(AddressFieldTest, EscClosesTheSuggestionsAloneThenTheDialogAroundTheField)
{
    server.script("GET", kSuggestPath, ScriptedReply::json(200, suggestionsReply({ "p1" })));
    QDialog dialog;
    // The field belongs to the dialog on the stack and goes with it at the end of the test, so the
    // pointer must not be used after that.
    field = new AddressAutocompleteField(
        std::make_shared<AddressLookup>(geocoding), clock, l10n, {}, &dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.resize(500, 500);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit()->setFocus();
    suggest(u"Oak"_s);

    // QDialog closes on Escape, so the field has to use up this key press while its list is open.
    // With the list gone, the second press travels on to the dialog.
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_EQ(field->layer(), nullptr);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(edit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace addressautocompletetest
