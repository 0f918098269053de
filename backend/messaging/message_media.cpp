/*
 * Turns a posted multipart form into the fields of a message and stores its file. The parts are
 * first sorted into one file and a few texts, then the file's size and leading bytes are checked,
 * then each text against its own rule and the kind found. Storing comes last, so a form refused by
 * these checks leaves no file behind.
 */
#include "backend/messaging/message_media.h"

#include "backend/server/json_text.h"
#include "backend/server/multipart.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kMaxDurationSeconds = 24 * 3600;

// The kind a message file is by its first bytes, with the type it is served as: an MPEG-4 file
// names its brand after "ftyp" at its fifth byte.
std::optional<std::pair<std::string, QByteArray>> mediaKindOf(const QByteArray &bytes)
{
    const std::optional<QByteArray> picture = pictureTypeOf(bytes);
    // A WebP picture is recognised but not taken: it fails the test below too and ends as no kind.
    if (picture && *picture != "image/webp")
        return std::pair(std::string("image"), *picture);
    // Twelve bytes cover the box size, "ftyp" and the four letters of the brand.
    if (bytes.size() >= 12 && bytes.mid(4, 4) == "ftyp")
        return std::pair(std::string("audio"), QByteArray("audio/mp4"));
    return std::nullopt;
}

// No value means the text is neither, so the caller can refuse it instead of reading it as false.
std::optional<bool> flagOf(const std::string &text)
{
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    return std::nullopt;
}

} // namespace

Json messageFormFields(Uploads &uploads, std::int64_t companyId, const Request &request)
{
    const FormPart *media = nullptr;
    Json texts = Json::object();
    // The request must carry a parsed form, as it is read without a check. A second `media` file,
    // or a text field sent as a file, falls to the last branch and is refused.
    for (const FormPart &part : *request.form) {
        const std::string name = toStd(part.name);
        if (part.fileName && name == "media" && !media)
            media = &part;
        else if (!part.fileName
            && (name == "type" || name == "content" || name == "duration" || name == "is_internal"))
            texts[name] = part.data.toStdString();
        else
            throw ApiError::validation({ { name, "This field is not taken here." } });
    }
    if (!media)
        throw ApiError::validation({ { "media", "Attach the picture or voice note." } });
    if (media->data.size() > kMaxMessageMediaBytes)
        throw ApiError(413, "payload_too_large", "A picture or voice note is at most 20 MB.");
    const auto kind = mediaKindOf(media->data);
    if (!kind)
        throw ApiError::validation(
            { { "media", "The file must be a JPEG or PNG picture or an MPEG-4 voice note." } });
    // Without a `type` the file's own kind is used; a given one may only confirm it.
    const std::string type = texts.value("type", kind->first);
    if (type != kind->first)
        throw ApiError::validation({ { "type", "The type does not match the attached file." } });
    Json fields { { "type", type } };
    if (texts.contains("content")) {
        const std::string content = texts["content"];
        // The length counts UTF-16 units, so most emoji count as two.
        if (QString::fromStdString(content).size() > 10000)
            throw ApiError::validation({ { "content", "At most 10000 characters." } });
        fields["content"] = content;
    }
    if (texts.contains("duration")) {
        bool number = false;
        // "12.5" or an empty text leaves `number` false. 86400 seconds still pass, 86401 do not,
        // and a picture may have no duration at all.
        const std::int64_t seconds
            = QString::fromStdString(texts["duration"].get<std::string>()).toLongLong(&number);
        if (type != "audio" || !number || seconds < 0 || seconds > kMaxDurationSeconds)
            throw ApiError::validation(
                { { "duration", "A voice note's length is a number of seconds." } });
        fields["media_duration"] = seconds;
    }
    if (texts.contains("is_internal")) {
        const std::optional<bool> internal = flagOf(texts["is_internal"]);
        if (!internal)
            throw ApiError::validation({ { "is_internal", "Give 1 or 0." } });
        fields["is_internal"] = *internal;
    }
    // The request is const, so a copy carries the type found from the bytes in place of the one
    // the sender claimed.
    FormPart file = *media;
    file.contentType = kind->second;
    const Json stored = uploads.store(companyId, file, u"messages"_s);
    fields["media_url"] = stored["url"];
    fields["file_name"] = stored["name"];
    fields["file_size"] = stored["size"];
    return fields;
}

} // namespace backend
