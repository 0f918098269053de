/*
 * Checks the empty and error pages, the status and inactive badges with their colours, and the
 * project source badge. The page tests build a view in an English window, find labels and buttons
 * by object name, click where needed and read back texts, geometry or callback counts.
 * Table-driven suites hold one row per combination of inputs, and a missing child widget is often
 * the expected result itself. The colour tests compare plain colour values and paint no widget.
 * The label tests at the end render or resize real badges, taking the size hint afresh whenever
 * the label has changed.
 */
#include "presentation/common/projects/project_source_badge.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/status/inactive_badge.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "core/errors/app_exception.h"
#include "core/tasks/clock_wait.h"
#include "core/theme/app_theme.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
#include "l10n/localization_scope.h"

#include "http/failure.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include "support/wait.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace statusviewstest {

/// A window in English that the views under test live in.
struct EnglishWindow {
    // Declared before the scope, which takes its address: the window is built first and destroyed
    // last.
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

// ---- EmptyState ----

struct EmptyActionsCase {
    const char *name;
    bool compact;
    bool withMainCallback;
    bool withSecondary;
    int buttons;
    // Read only when two buttons are expected; rows with fewer leave it false.
    bool sideBySide;
};

// The window is a base of the fixture, so it outlives the view that each test body creates as its
// child.
class EmptyStateActions : public testing::TestWithParam<EmptyActionsCase>, public EnglishWindow { };

TEST_P(EmptyStateActions, ButtonsExistOnlyWithTheirCallbacksAndLineUpByCompactness)
{
    const EmptyActionsCase c = GetParam();
    int mainCalls = 0;
    EmptyStateOptions options;
    options.icon = u"people"_s;
    options.title = u"No clients"_s;
    // Set in every row, so the callback alone decides whether the main button exists:
    // "labelWithoutCallback" expects no button at all.
    options.actionLabel = u"Add client"_s;
    if (c.withMainCallback)
        options.onAction = [&mainCalls] { ++mainCalls; };
    if (c.withSecondary) {
        options.secondaryActionLabel = u"Import"_s;
        // An empty lambda still makes a non-empty std::function, so the view sees a callback that
        // was given.
        options.onSecondaryAction = [] {};
    }
    options.compact = c.compact;
    EmptyState view(options, &window);
    view.resize(600, 500);
    window.show();
    // Work queued by the showing has to run before button positions are compared.
    testsupport::runQueuedWork();
    const QList<ui::Button *> buttons = view.findChildren<ui::Button *>();
    ASSERT_EQ(buttons.size(), c.buttons);
    // The container of the buttons goes too when there are none, so that no empty row is left in
    // the page.
    EXPECT_EQ(view.findChild<QWidget *>(u"emptyStateActions"_s) != nullptr, c.buttons > 0);
    if (c.buttons == 2) {
        auto *main = view.findChild<ui::Button *>(u"emptyStateAction"_s);
        auto *secondary = view.findChild<ui::Button *>(u"emptyStateSecondaryAction"_s);
        EXPECT_EQ(main->y() == secondary->y(), c.sideBySide);
        if (!c.sideBySide) {
            // QRect::bottom() is top + height - 1, hence the extra 1. A main button at y 0 with
            // height 40 has bottom 39; a secondary at y 48 then gives 48 - 39 - 1 = 8, the true
            // gap.
            EXPECT_EQ(secondary->y() - main->geometry().bottom() - 1, 8);
        }
    }
    if (c.withMainCallback) {
        QTest::mouseClick(view.findChild<ui::Button *>(u"emptyStateAction"_s), Qt::LeftButton);
        EXPECT_EQ(mainCalls, 1);
    }
}

// Compactness matters only with both buttons: compact puts them side by side, otherwise they are
// stacked. A secondary button can stand alone, without a main one.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyStateActions,
    testing::Values(EmptyActionsCase { "labelWithoutCallback", false, false, false, 0, false },
        EmptyActionsCase { "mainOnly", false, true, false, 1, false },
        EmptyActionsCase { "compactBoth", true, true, true, 2, true },
        EmptyActionsCase { "wideBothStacked", false, true, true, 2, false },
        EmptyActionsCase { "compactSecondaryOnly", true, false, true, 1, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EmptyStateTexts, TheMessageIsOptionalAndActionsRunAfterARebuild)
{
    EnglishWindow english;
    // The title holds markup on purpose: the label must show the tags as they are and not render
    // them as rich text.
    EmptyState view({ .icon = u"inbox"_s, .title = u"<b>Nothing</b>"_s }, &english.window);
    EXPECT_EQ(view.findChild<QLabel *>(u"emptyStateMessage"_s), nullptr);
    EXPECT_EQ(view.findChild<QLabel *>(u"emptyStateTitle"_s)->textFormat(), Qt::PlainText);

    // An action that swaps the view's texts rebuilds it while its own button is being clicked.
    EmptyStateOptions options { .icon = u"inbox"_s, .title = u"Nothing"_s };
    options.actionLabel = u"Reload"_s;
    options.onAction = [&view] { view.setTexts(u"Still nothing"_s, u"Later"_s); };
    // The action needs the address of the view, so the view exists first and gets its button
    // through setOptions().
    view.setOptions(options);
    english.window.show();
    QTest::mouseClick(view.findChild<ui::Button *>(u"emptyStateAction"_s), Qt::LeftButton);
    // The clicked button belongs to the view being rebuilt, so the queued work runs first. The
    // labels are then looked up anew, since pointers found before the rebuild may be stale.
    testsupport::runQueuedWork();
    EXPECT_EQ(view.findChild<QLabel *>(u"emptyStateTitle"_s)->text(), u"Still nothing"_s);
    EXPECT_EQ(view.findChild<QLabel *>(u"emptyStateMessage"_s)->text(), u"Later"_s);
}

// A message that wraps gets the height of all its lines on a wide page, instead of being cut
// to the height it would need at the page's full width.
TEST(EmptyStateTexts, AWrappedMessageIsTallEnoughForEveryLine)
{
    EnglishWindow english;
    auto *layout = new QVBoxLayout(&english.window);
    auto *view = new EmptyState({ .icon = u"folder_off"_s,
        .title = u"No files yet"_s,
        .message = u"Project files and company assets will appear here"_s });
    // Adding it to the layout gives the view the window as its parent, which then owns and deletes
    // it.
    layout->addWidget(view);
    english.window.resize(1100, 800);
    english.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&english.window));
    auto *message = view->findChild<QLabel *>(u"emptyStateMessage"_s);
    ASSERT_NE(message, nullptr);
    // heightForWidth() is asked with the width the label really got, since that decides where the
    // lines break. More height than needed is fine, less would cut a line.
    EXPECT_GE(message->height(), message->heightForWidth(message->width()))
        << message->width() << "x" << message->height();
}

TEST(EmptyStateTexts, NotificationsViewReadsTheCatalogue)
{
    EnglishWindow english;
    EmptyState *view = EmptyState::notifications(&english.window);
    EXPECT_EQ(view->options().title, u"No notifications"_s);
    EXPECT_EQ(view->options().message, u"You're all caught up! Check back later for updates."_s);
    EXPECT_EQ(view->findChildren<ui::Button *>().size(), 0);
}

// ---- ErrorState ----

struct ErrorCase {
    const char *name;
    QString title;
    QString message;
    bool compact;
    QString mainLine;
    QString secondLine; // empty: no second line
};

class ErrorStateLines : public testing::TestWithParam<ErrorCase>, public EnglishWindow { };

TEST_P(ErrorStateLines, ShowsTheRightLines)
{
    const ErrorCase c = GetParam();
    ErrorState view({ .title = c.title, .message = c.message, .compact = c.compact }, &window);
    EXPECT_EQ(view.findChild<QLabel *>(u"errorStateTitle"_s)->text(), c.mainLine);
    auto *second = view.findChild<QLabel *>(u"errorStateMessage"_s);
    // A missing label reads as an empty string, so the rows without a second line need no branch
    // of their own.
    EXPECT_EQ(second ? second->text() : QString(), c.secondLine);
    // No onRetry was given, so the view must hold no button of any kind.
    EXPECT_EQ(view.findChild<ui::Button *>(), nullptr);
}

// Without a title the message moves up into the main line, and without either a general text
// stands there. Compact keeps the main line and drops the message below it.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorStateLines,
    testing::Values(ErrorCase { "nothing", {}, {}, false, u"An error occurred"_s, {} },
        ErrorCase { "messageOnly", {}, u"Network down"_s, false, u"Network down"_s, {} },
        ErrorCase { "both", u"Could not load"_s, u"Network down"_s, false, u"Could not load"_s,
            u"Network down"_s },
        ErrorCase {
            "bothCompact", u"Could not load"_s, u"Network down"_s, true, u"Could not load"_s, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ErrorStateRetry, TheButtonCallsRetryAndIsTextWhenCompact)
{
    // Each pass has its own window, view and counter, so the second pass also expects exactly one
    // call.
    for (const bool compact : { false, true }) {
        EnglishWindow english;
        int calls = 0;
        ErrorState view({ .onRetry = [&calls] { ++calls; }, .compact = compact }, &english.window);
        english.window.show();
        auto *retry = view.findChild<ui::Button *>(u"errorStateRetry"_s);
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(retry->text(), u"Try again"_s);
        EXPECT_EQ(
            retry->variant(), compact ? ui::Button::Variant::Text : ui::Button::Variant::Filled);
        QTest::mouseClick(retry, Qt::LeftButton);
        EXPECT_EQ(calls, 1);
    }
}

// Builds the failure of a server that did answer: the status and the JSON body sit in the
// response, while the failure's own text is only "status 403" or the like. `body` is moved from,
// so callers hand over a temporary.
http::Failure answered(int status, nlohmann::ordered_json body)
{
    http::Response response;
    response.statusCode = status;
    response.data = std::move(body);
    return http::Failure(http::FailureKind::BadResponse, u"status %1"_s.arg(status), {}, response);
}

struct FailureCase {
    const char *name;
    // A factory and not a ready exception, so each test makes its own when it runs. It may return
    // a null pointer, which stands for no failure known.
    std::function<std::exception_ptr()> failure;
    bool retryOffered;
};

class ErrorStateFailures : public testing::TestWithParam<FailureCase>, public EnglishWindow { };

// A refusal of the user's rights is offered no retry, which could not succeed; a failure that may
// pass is.
TEST_P(ErrorStateFailures, OfferARetryOnlyForWhatMayPass)
{
    const FailureCase &c = GetParam();
    // onRetry is set in every row, so a missing button can only come from the failure.
    ErrorState view(
        { .message = u"Could not load the route"_s, .onRetry = [] {}, .failure = c.failure() },
        &window);
    EXPECT_EQ(view.findChild<ui::Button *>(u"errorStateRetry"_s) != nullptr, c.retryOffered);
    EXPECT_EQ(
        view.findChild<QLabel *>(u"errorStateTitle"_s)->text(), u"Could not load the route"_s);
}

// A refusal counts in each of its forms: two typed exceptions and a raw 403 answer. Server errors
// (500 and 503), a lost connection and both kinds of timeout keep the button, and so does a null
// failure: without a known reason the retry stays.
INSTANTIATE_TEST_SUITE_P(Kinds, ErrorStateFailures,
    testing::Values(FailureCase { "permissionDenied",
                        [] {
                            return std::make_exception_ptr(
                                PermissionDeniedException(u"No right"_s, u"calendar.edit"_s));
                        },
                        false },
        FailureCase { "forbidden",
            [] { return std::make_exception_ptr(ForbiddenException(u"Another person's"_s)); },
            false },
        FailureCase { "refusedAnswer",
            [] {
                return std::make_exception_ptr(
                    answered(403, { { "error", "forbidden" }, { "message", "Another's" } }));
            },
            false },
        FailureCase { "networkFailure",
            [] {
                return std::make_exception_ptr(
                    http::Failure(http::FailureKind::ConnectionError, u"no route to host"_s, {}));
            },
            true },
        FailureCase { "serverError",
            [] {
                return std::make_exception_ptr(answered(500, { { "message", "Boom" } }));
            },
            true },
        FailureCase { "serverErrorRead",
            [] { return std::make_exception_ptr(AppException(u"Server error"_s, 503)); }, true },
        FailureCase { "timeout",
            [] {
                return std::make_exception_ptr(
                    http::Failure(http::FailureKind::ReceiveTimeout, u"timed out"_s, {}));
            },
            true },
        FailureCase { "waitTimedOut",
            [] { return std::make_exception_ptr(TimeoutError(u"Read timed out"_s)); }, true },
        FailureCase { "noFailureGiven", [] { return std::exception_ptr(); }, true }),
    [](const auto &info) { return std::string(info.param.name); });

// ---- StatusBadge ----

class BadgeColours : public testing::Test {
protected:
    // The applied theme is shared by the whole application, so it is set back to light and cannot
    // carry over into a later test.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_F(BadgeColours, TonalPairDarkensOnlyLightColoursInLightMode)
{
    // 0xFF4CAF50 has an HSL lightness of (175 + 76) / 510, about 0.49, so the foreground is pulled
    // down to 0.35. The background is the tone at 12% opacity.
    const BadgeColors green = tonalPair(QColor(0xFF4CAF50), false);
    EXPECT_NEAR(green.foreground.toHsl().lightnessF(), 0.35, 0.01);
    EXPECT_NEAR(green.background.alphaF(), 0.12, 0.01);
    // Lightness (94 + 27) / 510 is about 0.24, already below 0.35, so the colour has to come back
    // unchanged.
    const BadgeColors deep = tonalPair(QColor(0xFF1B5E20), false);
    EXPECT_EQ(deep.foreground.rgb(), QColor(0xFF1B5E20).rgb());
    // Dark mode uses a stronger tint, 20% instead of 12%, for the same tone.
    const BadgeColors dark = tonalPair(QColor(0xFF1B5E20), true);
    EXPECT_NEAR(dark.background.alphaF(), 0.20, 0.01);
}

TEST_F(BadgeColours, EveryVariantIsReadableInBothThemes)
{
    for (const bool dark : { false, true }) {
        const ui::Theme theme = dark ? AppTheme::darkTheme(std::nullopt, 1.0, 1.0)
                                     : AppTheme::lightTheme(std::nullopt, 1.0, 1.0);
        for (const BadgeVariant variant :
            { BadgeVariant::primary, BadgeVariant::success, BadgeVariant::warning,
                BadgeVariant::error, BadgeVariant::info, BadgeVariant::neutral }) {
            StatusBadgeOptions options { .label = u"x"_s, .variant = variant };
            const BadgeColors colors = statusBadgeColors(options, theme);
            // A background may be translucent, so the contrast is measured against what the eye
            // sees: the background blended over the theme's surface.
            const QColor painted = colorOver(colors.background, theme.colors.surface);
            // 4.5 is the WCAG AA minimum for normal text. The tiny allowance absorbs rounding when
            // a foreground is adjusted to land right on the limit.
            EXPECT_GE(ReadableColor::contrastRatio(colors.foreground, painted), 4.5 - 1e-6)
                << "dark " << dark << " variant " << int(variant);
        }
    }
}

TEST_F(BadgeColours, LightVariantsStartFromTheirFixedPairs)
{
    const ui::Theme theme = AppTheme::lightTheme(std::nullopt, 1.0, 1.0);
    const BadgeColors primary
        = statusBadgeColors({ .label = u"x"_s, .variant = BadgeVariant::primary }, theme);
    // The background keeps its fixed value; readability is reached by moving the foreground alone.
    EXPECT_EQ(primary.background.rgba(), 0xFF90CAF9u);
    // 0xFF1976D2 on 0xFF90CAF9 reads below 4.5, so it is darkened.
    EXPECT_LT(ReadableColor::relativeLuminance(primary.foreground),
        ReadableColor::relativeLuminance(QColor(0xFF1976D2)));
}

TEST_F(BadgeColours, PaleForegroundIsDarkenedOnLightAndLightenedOnDark)
{
    // Colours given by the caller are corrected as well: 0xFFEEEEEE on white has a contrast of
    // only about 1.2.
    const StatusBadgeOptions pale { .label = u"x"_s,
        .variant = BadgeVariant::neutral,
        .backgroundColor = QColor(0xFFFFFFFF),
        .foregroundColor = QColor(0xFFEEEEEE) };
    const BadgeColors onWhite
        = statusBadgeColors(pale, AppTheme::lightTheme(std::nullopt, 1.0, 1.0));
    EXPECT_GE(ReadableColor::contrastRatio(onWhite.foreground, Qt::white), 4.5);

    // The opposite case: 0xFF202020 on 0xFF101010 is also about 1.2, but there is little room to
    // go darker, so the foreground must become lighter.
    StatusBadgeOptions dim = pale;
    dim.backgroundColor = QColor(0xFF101010);
    dim.foregroundColor = QColor(0xFF202020);
    const BadgeColors onBlack = statusBadgeColors(dim, AppTheme::darkTheme(std::nullopt, 1.0, 1.0));
    EXPECT_GT(ReadableColor::relativeLuminance(onBlack.foreground),
        ReadableColor::relativeLuminance(QColor(0xFF202020)));
    EXPECT_GE(ReadableColor::contrastRatio(onBlack.foreground, QColor(0xFF101010)), 4.5);
}

TEST(StatusBadgeLabel, UpperCasesOnlyWhenAsked)
{
    EXPECT_EQ(StatusBadge({ .label = u"Paid"_s, .uppercase = true }).text(), u"PAID"_s);
    EXPECT_EQ(StatusBadge({ .label = u"Paid"_s, .uppercase = false }).text(), u"Paid"_s);
    // Created without a parent, so nothing else would delete it; the unique_ptr owns it.
    std::unique_ptr<StatusBadge> active(StatusBadge::active());
    EXPECT_EQ(active->text(), u"ACTIVE"_s);
    EXPECT_EQ(active->options().variant, BadgeVariant::success);
}

TEST(InactiveBadgeTooltip, OnlyAGivenReasonBecomesTheTooltip)
{
    EnglishWindow english;
    EXPECT_TRUE(InactiveBadge({}, &english.window).toolTip().isEmpty());
    // An empty reason counts as none, the same as a missing one.
    EXPECT_TRUE(InactiveBadge(u""_s, &english.window).toolTip().isEmpty());
    InactiveBadge badge(u"Moved away"_s, &english.window);
    EXPECT_EQ(badge.toolTip(), u"Moved away"_s);
    EXPECT_EQ(badge.text(), u"Inactive"_s);
}

// ---- Project source ----

struct SourceCase {
    QString source;
    bool online;
    QString label;
};

// Expects a chip and its label for online sources only. A missing chip reads as an empty label, so
// the offline rows leave the label empty.
class ProjectSource : public testing::TestWithParam<SourceCase>, public EnglishWindow { };

TEST_P(ProjectSource, OnlyOnlineChannelsShowAChip)
{
    const SourceCase c = GetParam();
    EXPECT_EQ(ProjectSourceBadge::isOnlineRequest(c.source), c.online);
    ProjectSourceBadge badge(c.source, false, &window);
    auto *chip = badge.findChild<InfoChip *>();
    EXPECT_EQ(chip ? chip->text() : QString(), c.label);
}

// Labels are not derived from the keys: "widget_chat" reads "Live Chat". An empty source counts as
// offline, like "manual".
INSTANTIATE_TEST_SUITE_P(Cases, ProjectSource,
    testing::Values(SourceCase { u"quote_widget"_s, true, u"Quote Widget"_s },
        SourceCase { u"widget_chat"_s, true, u"Live Chat"_s },
        SourceCase { u"visualizer_widget"_s, true, u"AI Visualizer"_s },
        SourceCase { u"portal_quote_request"_s, true, u"Client Portal"_s },
        SourceCase { u"manual"_s, false, {} }, SourceCase { {}, false, {} }));

} // namespace statusviewstest

namespace {

// How many columns of the badge carry ink of its text colour.
int inkedColumns(StatusBadge &badge, QSize size)
{
    badge.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    badge.render(&image);
    const QColor ink = badge.colors().foreground;
    int first = size.width(), last = -1;
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are summed, out of at most 765. Below 60 the pixel is
            // nearly solid text colour, so faint antialiased edges do not count.
            if (qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green())
                    + qAbs(pixel.blue() - ink.blue())
                < 60) {
                first = qMin(first, x);
                // Columns are visited from left to right, so the latest hit is the rightmost; one
                // pixel is enough for a column.
                last = x;
                break;
            }
        }
    return last < 0 ? 0 : last - first + 1;
}

} // namespace

// Also inside a widget whose font spaces its letters and words, as a card's text may.
TEST(StatusBadgeLabel, TheWholeLabelFitsAtItsOwnSize)
{
    QWidget spaced;
    QFont font = spaced.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    font.setWordSpacing(4);
    spaced.setFont(font);
    // Without a host the badge is a top-level widget with the default font; under `spaced` it can
    // inherit the wider letter and word spacing, which its size hint then has to allow for.
    for (QWidget *host : { static_cast<QWidget *>(nullptr), &spaced }) {
        for (const QString &label : { u"Superseded"_s, u"FACTURACIÓN"_s, u"Aprovação pendente"_s,
                 u"Wf"_s, u"Rejeitado"_s, u"Aceito"_s }) {
            for (const BadgeSize size : { BadgeSize::small, BadgeSize::medium, BadgeSize::large }) {
                StatusBadge badge({ .label = label,
                                      .variant = BadgeVariant::primary,
                                      .size = size,
                                      .icon = {},
                                      .uppercase = false },
                    host);
                const QSize natural = badge.sizeHint();
                // 40 px more than the badge asks for leaves the label room, so this is its full
                // span. An equal span at the natural size shows that no column was cut off.
                const int unclipped = inkedColumns(badge, natural + QSize(40, 0));
                EXPECT_EQ(inkedColumns(badge, natural), unclipped)
                    << label.toStdString() << " size " << int(size) << (host ? " spaced" : "");
                EXPECT_EQ(badge.shownText(), label);
                EXPECT_TRUE(badge.toolTip().isEmpty());
            }
        }
    }
}

// The badge keeps its measures: a new label, here of another language, is measured again.
TEST(StatusBadgeLabel, ANewLabelIsMeasuredAndCutAgain)
{
    statusviewstest::EnglishWindow window;
    InactiveBadge badge({}, &window.window);
    window.window.show();
    badge.resize(badge.sizeHint());
    const QSize english = badge.sizeHint();
    EXPECT_EQ(badge.shownText(), u"Inactive"_s);
    window.scope.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // If both languages gave the same text, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_NE(badge.text(), u"Inactive"_s);
    EXPECT_NE(badge.sizeHint(), english);
    // No layout manages the badge, so the test applies the new size hint itself. The whole new
    // label must then be shown, not one cut to the English width.
    badge.resize(badge.sizeHint());
    EXPECT_EQ(badge.shownText(), badge.text());
}

TEST(StatusBadgeLabel, ASqueezedBadgeElidesAndTellsTheWholeLabel)
{
    StatusBadge badge({ .label = u"Superseded"_s, .variant = BadgeVariant::neutral });
    // Qt holds back resize events of a hidden widget until it is shown, so the badge has to be
    // visible for each resize below to take effect at once.
    badge.show();
    const QSize natural = badge.sizeHint();
    badge.resize(natural.width() - 20, natural.height());
    // U+2026 is the ellipsis. 20 px less than the natural width is too narrow for the label, and
    // the tooltip then carries the full text.
    EXPECT_TRUE(badge.shownText().endsWith(QChar(0x2026))) << badge.shownText().toStdString();
    EXPECT_EQ(badge.toolTip(), u"Superseded"_s);
    badge.resize(natural);
    // The cut is not permanent: at the natural width the full label returns and the tooltip, no
    // longer needed, is cleared.
    EXPECT_EQ(badge.shownText(), u"Superseded"_s);
    EXPECT_TRUE(badge.toolTip().isEmpty());

    statusviewstest::EnglishWindow english;
    InactiveBadge own(u"Moved away"_s, &english.window);
    english.window.show();
    own.resize(own.sizeHint().width() - 15, own.sizeHint().height());
    // A tooltip of the badge's own wins over the elided label, and regaining the full width must
    // not clear it.
    EXPECT_EQ(own.toolTip(), u"Moved away"_s);
    own.resize(own.sizeHint());
    EXPECT_EQ(own.toolTip(), u"Moved away"_s);
}
