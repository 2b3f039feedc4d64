// Locations and messages of the document reader; the type-independent half of Describe.h.
#include "engine/assets/Describe.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"

namespace engine {

namespace detail {

// Moves records between JSON and described fields, and words the errors for it. ReadMembers looks
// up each JSON member by name and passes its value to the field's reader, while the ReadContext
// tracks the current location. Each Enter call extends that location and a matching Leave takes it
// back, so scopes must end in the reverse order of their start. Fail puts file, location and
// message together; the text helpers at the end describe ranges and the values found.
int FieldIndex(const RecordFields& fields, std::string_view name) {
  const size_t n = fields.count();
  for (size_t i = 0; i < n; ++i)
    if (name == fields.name(i)) return static_cast<int>(i);
  return -1;
}

// Lists the names for the unknown-member message, or "none" for a record without fields, so the
// message never ends in an empty list.
std::string FieldNames(const RecordFields& fields) {
  std::string out;
  const size_t n = fields.count();
  for (size_t i = 0; i < n; ++i) {
    if (!out.empty()) out += ", ";
    out += fields.name(i);
  }
  return out.empty() ? std::string("none") : out;
}

// Members named in `ignored` belong to the caller ("type", "$type"); any other member without a
// field is an error (a misspelt name).
Status ReadMembers(void* record, const RecordFields& fields, const Json& object, ReadContext& context,
                   std::initializer_list<std::string_view> ignored) {
  if (!object.is_object()) return context.Expected("an object", object);
  // Driven by the JSON and not by the field list, so a field the object leaves out keeps its
  // current value. The first error stops the loop, with the fields read before it already written.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    bool skip = false;
    for (std::string_view i : ignored) skip = skip || key == i;
    if (skip) continue;
    const int field = FieldIndex(fields, key);
    if (field < 0) return context.Fail("unknown member '" + key + "' (known members: " + FieldNames(fields) + ")");
    // Ends with each iteration, so the next member's location starts again from the record's own.
    auto scope = context.EnterMember(key);
    if (Status s = fields.read(record, static_cast<size_t>(field), it.value(), context); !s) return s;
  }
  return {};
}

Json WriteMembers(const void* record, const RecordFields& fields) {
  Json out = Json::object();
  const size_t n = fields.count();
  for (size_t i = 0; i < n; ++i) out[fields.name(i)] = fields.write(record, i);
  return out;
}

}  // namespace detail

// Joins the segments, outermost first, and then the member path, as in "object 'Field/Box', member
// 'size[1]'".
std::string ReadContext::Where() const {
  std::string out;
  for (const std::string& s : _segments) {
    if (!out.empty()) out += ", ";
    out += s;
  }
  if (!_member.empty()) {
    if (!out.empty()) out += ", ";
    out += "member '" + _member + "'";
  }
  return out;
}

Error ReadContext::Fail(std::string_view message) const {
  std::string out = _file.empty() ? std::string("(no file)") : _file;
  const std::string where = Where();
  if (!where.empty()) out += ": " + where;
  out += ": ";
  out += message;
  return MakeError(std::move(out));
}

Error ReadContext::Expected(std::string_view what, const Json& got) const {
  return Fail("expected " + std::string(what) + ", got " + DescribeJson(got));
}

ReadContext::Scope ReadContext::Enter(std::string segment) {
  _segments.push_back(std::move(segment));
  return Scope(*this, false);
}

// Notes the length of the member text before adding to it, so leaving is a plain cut. Entering
// "offsets" and then index 2 notes 0 and 7 and gives "offsets[2]"; leaving twice cuts back to 7
// characters and then to none.
ReadContext::Scope ReadContext::EnterMember(std::string_view name) {
  _memberMarks.push_back(_member.size());
  if (!_member.empty()) _member += '.';
  _member += name;
  return Scope(*this, true);
}

ReadContext::Scope ReadContext::EnterIndex(size_t index) {
  _memberMarks.push_back(_member.size());
  _member += '[';
  _member += std::to_string(index);
  _member += ']';
  return Scope(*this, true);
}

// Undoes the latest entry of the given kind. Segments and member text are kept apart, hence the
// flag; with nothing left to undo it does nothing.
void ReadContext::Leave(bool member) {
  if (member) {
    if (_memberMarks.empty()) return;
    _member.resize(_memberMarks.back());
    _memberMarks.pop_back();
  } else if (!_segments.empty()) {
    _segments.pop_back();
  }
}

// A loader set on the context goes first; the running engine's database is used only without one.
Result<std::shared_ptr<void>> ReadContext::LoadAsset(std::string_view path, std::type_index type) const {
  if (_assets) return _assets(path, type);
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return MakeError("asset '" + std::string(path) + "': no running engine to load it");
  return engine->Of<AssetDatabase>().LoadUntyped(path, type);
}

// Walks up the parents and puts each name in front, so the path begins with the topmost object's
// name, as in "Level/Field/Box".
std::string ObjectPathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

std::string AssetPathOf(const void* asset) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || !asset) return {};
  AssetDatabase* db = engine->Find<AssetDatabase>();
  return db ? db->PathOf(asset) : std::string();
}

// NaN and infinities are spelled out here because printf writes them differently from one platform
// to another. With 6 digits, 0.5 stays "0.5" and 1234567 becomes "1.23457e+06".
std::string NumberText(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", significantDigits, value);
  return text;
}

// An infinite bound counts as no bound. From 0 to 1 gives "a number from 0 to 1"; with 0 excluded
// it is "a number above 0 and at most 1"; an integer with only a minimum of 1 gives "an integer of
// at least 1".
std::string RangeText(const ValueRange& range, bool integer) {
  std::string out = integer ? "an integer" : "a number";
  const bool hasMin = std::isfinite(range.min), hasMax = std::isfinite(range.max);
  if (hasMin && hasMax && !range.minExcluded) {
    out += " from " + NumberText(range.min) + " to " + NumberText(range.max);
  } else {
    if (hasMin) out += (range.minExcluded ? " above " : " of at least ") + NumberText(range.min);
    if (hasMin && hasMax) out += " and";
    if (hasMax) out += " at most " + NumberText(range.max);
  }
  if (range.unit && *range.unit) out += std::string(" (") + range.unit + ")";
  return out;
}

std::string DescribeJson(const Json& value) {
  std::string text;
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array of " + std::to_string(value.size());
    case Json::value_t::string: text = "a string "; break;
    case Json::value_t::boolean: text = "a boolean "; break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: text = "a number "; break;
    default: return "a value of another kind";
  }
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
  // throw while an error message is being made.
  std::string dumped = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Longer text is cut to 37 characters plus three dots, 40 in all, so a long string cannot swamp
  // the message.
  if (dumped.size() > 40) dumped = dumped.substr(0, 37) + "...";
  return text + dumped;
}

}  // namespace engine
