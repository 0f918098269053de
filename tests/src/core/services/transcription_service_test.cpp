#include "core/services/transcription_service.h"

#include "../network/network_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace transcriptiontest {

using testsupport::ScriptedReply;

const QString kPath = u"/api/v1/ai/transcriptions"_s;

struct ReplyCase {
    const char *name;
    ScriptedReply reply;
    std::optional<QString> text;
};

class Transcription : public nettest::SharedClientTest,
                      public testing::WithParamInterface<ReplyCase> {
protected:
    TranscriptionService service { std::make_shared<ApiClient>(client, context) };
};

TEST_P(Transcription, SendsTheAudioAndReadsTheText)
{
    server.script("POST", kPath, GetParam().reply);

    EXPECT_EQ(testsupport::awaitTask(service.transcribe("RIFF-audio", u"pt"_s)), GetParam().text);

    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().front();
    ASSERT_NE(request.part(u"audio"_s), nullptr);
    EXPECT_EQ(request.part(u"audio"_s)->fileName, u"audio"_s);
    EXPECT_EQ(request.part(u"audio"_s)->contentType, "audio/mp4");
    EXPECT_EQ(request.part(u"audio"_s)->data, "RIFF-audio");
    ASSERT_NE(request.part(u"language"_s), nullptr);
    EXPECT_EQ(request.part(u"language"_s)->data, "pt");
}

INSTANTIATE_TEST_SUITE_P(Replies, Transcription,
    testing::Values(ReplyCase { "trimmedText",
                        ScriptedReply::json(200, { { "data", { { "text", "  olá mundo \n" } } } }),
                        u"olá mundo"_s },
        ReplyCase { "blanksOnly", ScriptedReply::json(200, { { "data", { { "text", "   " } } } }),
            std::nullopt },
        ReplyCase { "noData", ScriptedReply::json(200, { { "ok", true } }), std::nullopt },
        ReplyCase { "notImplemented",
            ScriptedReply::json(501, { { "message", "Not implemented" } }), std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace transcriptiontest
