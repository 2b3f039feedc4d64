// JSON parsing through nlohmann's event interface, so that the position of a syntax error is
// reported instead of being lost with the disabled exceptions.
#include "engine/assets/JsonText.h"

#include "engine/core/Limits.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileCache.h"

namespace engine {
namespace {

// The stock tree builder, with the error kept instead of thrown.
class LocatingParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit LocatingParser(Json& out) : json_sax_dom_parser<Json>(out, false) {}

  // Nesting is counted while parsing, so a document of a million opening brackets stops at the
  // limit instead of building (and later walking) a tree that deep.
  bool start_object(std::size_t elements) {
    if (!Deeper()) return false;
    return json_sax_dom_parser<Json>::start_object(elements);
  }
  bool end_object() {
    --depth;
    return json_sax_dom_parser<Json>::end_object();
  }
  bool start_array(std::size_t elements) {
    if (!Deeper()) return false;
    return json_sax_dom_parser<Json>::start_array(elements);
  }
  bool end_array() {
    --depth;
    return json_sax_dom_parser<Json>::end_array();
  }
  bool Deeper() {
    if (++depth <= Limits::kMaxJsonNesting) return true;
    tooDeep = true;
    return false;
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error) {
    failed = true;
    this->position = position;
    token = lastToken;
    message = error.what();
    return false;
  }

  bool failed = false;
  bool tooDeep = false;
  int depth = 0;
  std::size_t position = 0;
  std::string token;
  std::string message;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, column 5: ";
// keep only what follows the location.
std::string ShortReason(const std::string& message) {
  const size_t colon = message.find(": ");
  std::string reason = colon == std::string::npos ? message : message.substr(colon + 2);
  return reason;
}

}  // namespace

Result<Json> ParseJson(std::string_view text, std::string_view label) {
  Json out;
  LocatingParser parser(out);
  const bool ok = Json::sax_parse(text.begin(), text.end(), &parser, nlohmann::detail::input_format_t::json, true);
  if (ok && !parser.failed && !parser.tooDeep) return out;
  if (parser.tooDeep)
    return MakeError(std::string(label) + ": nested more than " + std::to_string(Limits::kMaxJsonNesting) +
                     " levels deep (the limit of nested arrays and objects, Limits::kMaxJsonNesting)");
  // The parser counts characters read; the offending character is the last one read.
  size_t offset = parser.position > 0 ? parser.position - 1 : 0;
  if (offset > text.size()) offset = text.size();
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return MakeError(std::string(label) + ": malformed JSON at line " + std::to_string(line) + ", column " +
                   std::to_string(column) + ": " + ShortReason(parser.message));
}

Result<Json> ReadJsonFile(const std::string& file) {
  Result<std::string> text = ReadWholeFile(file, Limits::kMaxDocumentBytes);
  if (!text) return text.TakeError();
  return ParseJson(text.Value(), file);
}

Result<std::shared_ptr<const Json>> ReadSharedJsonFile(const std::string& file) {
  return FileCache<std::shared_ptr<const Json>>::Get(
      file, Limits::kMaxDocumentBytes, [&](const std::string& text) -> Result<std::shared_ptr<const Json>> {
        Result<Json> parsed = ParseJson(text, file);
        if (!parsed) return parsed.TakeError();
        return std::shared_ptr<const Json>(std::make_shared<Json>(std::move(parsed.Value())));
      });
}

}  // namespace engine
