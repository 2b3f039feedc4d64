// JSON parsing through nlohmann's event interface, so that the position of a syntax error is
// reported instead of being lost with the disabled exceptions.
#include "engine/assets/JsonText.h"

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// The stock tree builder, with the error kept instead of thrown.
class LocatingParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit LocatingParser(Json& out) : json_sax_dom_parser<Json>(out, false) {}

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error) {
    failed = true;
    this->position = position;
    token = lastToken;
    message = error.what();
    return false;
  }

  bool failed = false;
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
  if (ok && !parser.failed) return out;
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
  Result<std::string> text = ReadWholeFile(file);
  if (!text) return text.TakeError();
  return ParseJson(text.Value(), file);
}

}  // namespace engine
