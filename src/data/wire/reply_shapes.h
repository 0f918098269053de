#pragma once

#include "core/utils/json/json_io.h"
#include "data/models/shared_reading.h"
#include "data/wire/reply_fault.h"

#include <QList>

#include <string_view>

// The shapes in which the backend's replies carry their records, each with one rule. Every shape
// that takes a whole body first requires it to be an object (Fault::BodyNotObject). "Absent"
// means absent or null throughout. Include from .cpp files only.
namespace replyshape {

using Json = nlohmann::ordered_json;

// The body itself, which must be an object.
const Json &bodyObject(const Json &body);
// The body's `data` as it is, of any kind; nullptr when absent. For readings one area alone needs.
const Json *data(const Json &body);

// `data`, an object; absent is the wrong kind, like a list (WrongKind).
const Json &dataObject(const Json &body);
// `data`, an object; absent is Missing, another kind WrongKind.
const Json &requiredDataObject(const Json &body);
// `data`, an object, or nullptr when absent; another kind is WrongKind.
const Json *optionalDataObject(const Json &body);
// `data`, an object, or an empty object when absent; another kind is WrongKind.
const Json &dataObjectOrEmpty(const Json &body);

// `data`, a list; absent is the wrong kind (WrongKind).
const Json &dataList(const Json &body);
// `data`, a list; absent is Missing, another kind WrongKind.
const Json &requiredDataList(const Json &body);
// `data`, a list, or an empty list when absent; another kind is WrongKind.
const Json &dataListOrEmpty(const Json &body);
// One page of rows: `data` as a list, or the list under `data.data` when `data` is an object
// (WrongKind when that holds no list); any other `data` gives none.
const Json &pageDataList(const Json &body);
// As pageDataList, but a page object without its `data` list may carry it as `items`.
const Json &pageDataListOrItems(const Json &body);

// `data` when present, which must then be an object (WrongKind); the body itself otherwise.
const Json &dataOrBody(const Json &body);
// `data` when it is an object, whatever else it holds; the body itself otherwise.
const Json &dataObjectOrBody(const Json &body);
// `data` when it is an object and the body is an envelope (it has `success`); else the body.
const Json &envelopeDataOrBody(const Json &body);

// The body's member `key`, else dataOrBody; the member must be an object (WrongKind).
const Json &namedRecord(const Json &body, std::string_view key);
// The body's member `key`, else the member `key` of a `data` object, else that `data` object;
// none of them is NotFound, a value that is no object WrongKind.
const Json &foundRecord(const Json &body, std::string_view key);

// `object`'s member `key`, an object; absent is the wrong kind (WrongKind).
const Json &member(const Json &object, std::string_view key);
// `object`'s member `key`, an object, or an empty object when absent.
const Json &memberOrEmpty(const Json &object, std::string_view key);
// `object`'s member `key`, an object, or `object` itself when absent.
const Json &memberOrSelf(const Json &object, std::string_view key);
// `object`'s member `key`, a list, or an empty list when absent.
const Json &memberListOrEmpty(const Json &object, std::string_view key);
// The elements of memberListOrEmpty, each an object (ElementNotObject).
QList<const Json *> memberElements(const Json &object, std::string_view key);

// The body's `meta`, an object, or nullptr when absent.
const Json *pageMeta(const Json &body);
// A whole number of `meta`, or `fallback` when `meta` or the number is absent; a fraction or a
// text is WrongKind. A number beyond an int reads as the nearer end, so a list still pages on.
int pageNumber(const Json *meta, std::string_view key, int fallback);

// `element` itself, which must be an object (ElementNotObject).
const Json &element(const Json &element);

// Each element of `list`, an object, read by `read`, in the list's order. The records the
// elements embed alike are read once and shared (see SharedReading).
template <typename Read>
auto readEach(const Json &list, Read read) -> QList<std::decay_t<decltype(read(list))>>
{
    const SharedReading sharing;
    QList<std::decay_t<decltype(read(list))>> records;
    records.reserve(qsizetype(list.size()));
    for (const Json &each : list)
        records.append(read(element(each)));
    return records;
}

// Each element of `list`, an object, read by `Record::fromJson`, in the list's order.
template <typename Record> QList<Record> readEach(const Json &list)
{
    return readEach(list, [](const Json &each) { return Record::fromJson(each); });
}

// A record read from requiredDataObject.
template <typename Record> Record readRecord(const Json &body)
{
    return Record::fromJson(requiredDataObject(body));
}

// The records of requiredDataList, in the reply's order.
template <typename Record> QList<Record> readRecordList(const Json &body)
{
    return readEach<Record>(requiredDataList(body));
}

} // namespace replyshape
