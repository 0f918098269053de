/*
 * Cuts a multipart/form-data body, held whole in memory, into its parts. `parseMultipart` takes
 * the boundary from the Content-Type header, walks the body from delimiter to delimiter and hands
 * the bytes between two of them to `readPart`, which separates a part's headers from its content.
 * A failure at any step gives nothing for the whole body, so a caller never sees a partial list.
 */
#include "backend/server/multipart.h"

namespace backend {

namespace {

// A body of exactly 1000 parts is still read; one more refuses it whole.
constexpr int kMaxParts = 1000;

QByteArray boundaryOf(const QByteArray &contentType)
{
    for (const QByteArray &piece : contentType.split(';')) {
        const QByteArray trimmed = piece.trimmed();
        // Lower case serves only to match the parameter's name: the value is cut from the bytes as
        // sent, since a boundary is case-sensitive.
        if (trimmed.toLower().startsWith("boundary=")) {
            QByteArray boundary = trimmed.mid(9);
            if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
                boundary = boundary.mid(1, boundary.size() - 2);
            return boundary;
        }
    }
    return {};
}

// The value of `key="..."` (or unquoted) in a Content-Disposition header.
std::optional<QByteArray> dispositionValue(const QByteArray &disposition, const QByteArray &key)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = disposition.indexOf(key + '=', from);
        if (at < 0)
            return std::nullopt;
        // Looking for `name` also hits the end of `filename=`; the character before the hit, an
        // "e" there, tells the two apart and the search goes on.
        const bool standsAlone
            = at == 0 || disposition.at(at - 1) == ' ' || disposition.at(at - 1) == ';';
        from = at + key.size() + 1;
        if (!standsAlone)
            continue;
        if (from < disposition.size() && disposition.at(from) == '"') {
            const qsizetype end = disposition.indexOf('"', from + 1);
            if (end < 0)
                return std::nullopt;
            return disposition.mid(from + 1, end - from - 1);
        }
        const qsizetype end = disposition.indexOf(';', from);
        return disposition.mid(from, end < 0 ? -1 : end - from).trimmed();
    }
}

std::optional<FormPart> readPart(const QByteArray &chunk)
{
    const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    FormPart part;
    QByteArray disposition;
    // Splitting at the line feed leaves a carriage return on the lines, which `trimmed` takes off.
    for (const QByteArray &line : chunk.left(headEnd).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-disposition")
            disposition = value;
        else if (name == "content-type")
            part.contentType = value;
    }
    const auto name = dispositionValue(disposition, "name");
    if (!name)
        return std::nullopt;
    part.name = QString::fromUtf8(*name);
    if (const auto fileName = dispositionValue(disposition, "filename"))
        part.fileName = QString::fromUtf8(*fileName);
    part.data = chunk.mid(headEnd + 4);
    return part;
}

} // namespace

bool isMultipart(const QByteArray &contentType)
{
    return contentType.trimmed().toLower().startsWith("multipart/form-data");
}

std::optional<QList<FormPart>> parseMultipart(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray boundary = boundaryOf(contentType);
    // An empty boundary would leave "--" as the delimiter, which ordinary content may hold.
    if (boundary.isEmpty() || boundary.size() > 200)
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0)
        return std::nullopt;
    QList<FormPart> parts;
    while (true) {
        at += delimiter.size();
        // A delimiter followed by "--" closes the body, and whatever comes after it is ignored.
        if (body.mid(at, 2) == "--")
            return parts;
        if (body.mid(at, 2) != "\r\n")
            return std::nullopt;
        at += 2;
        // The line break before a delimiter belongs to the delimiter, so a part's data ends before
        // it. A body cut short has no next delimiter and is refused.
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0 || parts.size() >= kMaxParts)
            return std::nullopt;
        auto part = readPart(body.mid(at, next - at));
        if (!part)
            return std::nullopt;
        parts.append(std::move(*part));
        // Steps over the line break only, so that `at` stands on the delimiter that the next turn
        // skips.
        at = next + 2;
    }
}

} // namespace backend
