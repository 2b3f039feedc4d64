// Text forms of logged values and the composite formatting of the logging fronts.
#include "game/util/LogValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Object.h"

// Produces the text of logged values and expands format strings over them. Constructors store the
// plain text at once, and numbers also keep their value. Formatted later turns that value into a
// Decimal (sign, digit string, point position), which the helpers round and lay out, so rounding
// happens on decimal digits; hexadecimal and general formats bypass those helpers. FormatComposite
// calls Formatted for each usable placeholder, while JoinLogValues needs only the plain texts.
std::string LogValue::Number(double value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // 17 significant digits read back as any double, so more are never needed (and the buffer
  // stays large enough for every form).
  if (maxDigits > 17) maxDigits = 17;
  char buffer[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    const double back = std::strtod(buffer, nullptr);
    // Up to 9 digits the comparison is made in float: 0.1f widened to double is not equal to the
    // double read from "0.1", but both narrow to the same float.
    const bool same = maxDigits <= 9 ? static_cast<float>(back) == static_cast<float>(value) : back == value;
    if (same) return buffer;
  }
  // Reached when maxDigits is too few to read the value back: 3.14159 with 3 digits gives "3.14".
  std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, value);
  return buffer;
}

LogValue::LogValue(float value) : _text(Number(value, 9)), _kind(Kind::Real), _real(value), _realDigits(9) {}
LogValue::LogValue(double value) : _text(Number(value, 17)), _kind(Kind::Real), _real(value), _realDigits(17) {}

// The kind stays Text, so a format specifier has no effect on a vector: "{0:F1}" still shows two
// decimals.
LogValue::LogValue(const glm::vec2& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  _text = buffer;
}

LogValue::LogValue(const glm::vec3& v) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  _text = buffer;
}

LogValue::LogValue(const engine::Object* object) {
  if (object != nullptr && engine::Object::Find(object->Id()) == object) _text = object->Name();
}

namespace {

// A finite number as decimal digits: |value| = 0.d1 d2 d3 ... x 10^point (digits without leading or
// trailing zeros; empty for zero), taken from the shortest text that reads the value back, so
// 2.675 rounds as the 2.675 a reader sees and not as its binary neighbour.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 123 is digits "123" with point 3; 0.05 is digits "5" with point -1.
  int point = 0;
};

Decimal ToDecimal(double value, int maxDigits) {
  Decimal d;
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return d;
  char buffer[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    // Exponent form delivers digits and power of ten separately whatever the size: 1234.5 prints
    // as "1.2345e+03", giving digits "12345" and point 4.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    const double back = std::strtod(buffer, nullptr);
    if (maxDigits <= 9 ? static_cast<float>(back) == static_cast<float>(magnitude) : back == magnitude) break;
  }
  // Relies on a finite value, since "inf" and "nan" contain no 'e'; Formatted returns before
  // calling here for those.
  const char* e = std::strchr(buffer, 'e');
  for (const char* c = buffer; c < e; ++c)
    if (*c >= '0' && *c <= '9') d.digits += *c;
  d.point = std::atoi(e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Decimal IntegerDecimal(bool negative, unsigned long long magnitude) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // The point is fixed before the trailing zeros are dropped, so 1200 becomes "12" with point 4
  // and keeps its size.
  d.point = static_cast<int>(d.digits.size());
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `decimals` digits after the point, rounding halves away from zero.
void RoundTo(Decimal& d, int decimals) {
  // Number of leading digits that survive. 2.675 at 2 decimals has digits "2675" and point 1, so 3
  // are kept, the following 5 rounds up and the result is "268", or 2.68.
  const long keep = static_cast<long>(d.point) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies beyond the place that decides rounding, so the value becomes zero: 0.004
  // at 1 decimal has keep -1. At keep 0 the first digit still decides, and 0.05 becomes 0.1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    for (; i >= 0; --i) {
      if (d.digits[static_cast<size_t>(i)] != '9') {
        ++d.digits[static_cast<size_t>(i)];
        break;
      }
      d.digits[static_cast<size_t>(i)] = '0';
    }
    // The carry ran off the front because the kept digits were all 9 or none were kept: 9.99 at 1
    // decimal turns "99" into "100" and moves the point from 1 to 2.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The integer part's digits ("0" for none), at least `minDigits` of them, grouped by thousands.
std::string IntegerPart(const Decimal& d, int minDigits, bool grouped) {
  std::string out;
  // Places beyond the stored digits are the trimmed zeros: "12" with point 4 gives 1200. A point
  // of 0 or less adds nothing here, so a minDigits of 0 leaves the text empty.
  for (long i = 0; i < d.point; ++i) out += i < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
  if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<size_t>(minDigits) - out.size(), '0');
  if (grouped)
    for (long at = static_cast<long>(out.size()) - 3; at > 0; at -= 3) out.insert(static_cast<size_t>(at), 1, ',');
  return out;
}

// Cuts without rounding, so d must have been through RoundTo with the same count. Negative
// positions are zeros between the point and the first digit: "5" with point -1 gives "05" at 2
// decimals.
std::string FractionPart(const Decimal& d, int decimals) {
  std::string out(static_cast<size_t>(decimals), '0');
  for (int i = 0; i < decimals; ++i) {
    const long at = static_cast<long>(d.point) + i;
    if (at >= 0 && at < static_cast<long>(d.digits.size())) out[static_cast<size_t>(i)] = d.digits[static_cast<size_t>(at)];
  }
  return out;
}

std::string Fixed(Decimal d, int decimals, int minIntegerDigits, bool grouped) {
  RoundTo(d, decimals);
  // The sign is decided after rounding, so -0.001 at 2 decimals shows "0.00" and not "-0.00".
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += IntegerPart(d, minIntegerDigits, grouped);
  if (decimals > 0) out += "." + FractionPart(d, decimals);
  return out;
}

std::string Exponential(Decimal d, int decimals, char letter) {
  int exponent = 0;
  if (!d.digits.empty()) {
    exponent = d.point - 1;
    // With the point at 1, decimals are counted from the first significant digit: 1234.5 has
    // exponent 3 and at 2 decimals gives 1.23e+003.
    d.point = 1;
    RoundTo(d, decimals);
    if (d.point == 2) {  // 9.99 rounded up to 10.0
      d.point = 1;
      ++exponent;
    }
  }
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += IntegerPart(d, 1, false);
  if (decimals > 0) out += "." + FractionPart(d, decimals);
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%03d", letter, exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return out + tail;
}

// A custom pattern: 0 (a digit always shown), # (a digit shown when significant), '.' (the point),
// ',' between digit placeholders (thousands grouping), '%' (times 100); anything else, 'quoted'
// text and \\x are literals, kept where they stand ("00:00" of 5 is "00:05"). Digits beyond the
// integer placeholders go in front of the first one.
std::string Custom(Decimal d, std::string_view pattern) {
  struct Token {
    char kind;  // '0', '#' or 'L' (literal)
    std::string text;
  };
  std::vector<Token> integerTokens, fractionTokens;
  bool fraction = false, grouped = false, percent = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // The first '.' switches to the fraction list; a later '.' or ',' is then stored as a literal.
    std::vector<Token>& tokens = fraction ? fractionTokens : integerTokens;
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      // An unclosed quote runs to the end of the pattern, as min cuts the npos from find down to
      // its size.
      const size_t end = std::min(pattern.find(c, i + 1), pattern.size());
      tokens.push_back({'L', std::string(pattern.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({'L', std::string(1, pattern[++i])});
    } else if (c == '0' || c == '#') {
      tokens.push_back({c, ""});
    } else if (c == '.' && !fraction) {
      fraction = true;
    } else if (c == ',' && !fraction) {
      grouped = true;
    } else {
      if (c == '%') percent = true;
      tokens.push_back({'L', std::string(1, c)});
    }
  }
  // Must come before RoundTo so that places are counted on the scaled value: 0.256 under "0.0%"
  // gives "25.6%".
  if (percent && !d.digits.empty()) d.point += 2;
  int fractionPlaces = 0, fractionZeros = 0;
  for (const Token& t : fractionTokens)
    if (t.kind != 'L') {
      ++fractionPlaces;
      if (t.kind == '0') fractionZeros = fractionPlaces;  // digits up to the last 0 always show
    }
  RoundTo(d, fractionPlaces);

  std::string integer = IntegerPart(d, 0, false);
  if (integer == "0") integer.clear();
  int places = 0, minDigits = 0;
  for (const Token& t : integerTokens)
    if (t.kind != 'L') {
      ++places;
      if (t.kind == '0' && minDigits == 0) minDigits = -places;  // marks the leftmost 0
    }
  // Turns the mark into the number of places from the leftmost 0 to the right end: "#00" has 3
  // places and mark -2, so at least 2 digits show.
  minDigits = minDigits < 0 ? places + minDigits + 1 : 0;
  // Integer part, right to left: placeholder k (from the right) shows digit k when there is one
  // or when it lies at or right of the leftmost 0.
  std::string out;
  int k = 0;
  const int digits = static_cast<int>(integer.size());
  auto digitText = [&](int from, int to) {  // digits k in [from, to) from the right, grouped
    std::string text;
    for (int j = to - 1; j >= from; --j) {
      text += j < digits ? integer[static_cast<size_t>(digits - 1 - j)] : '0';
      // j digits stand to the right of this one, so commas fall correctly even though each
      // placeholder is written separately: "#,##0" turns 1234 into "1,234".
      if (grouped && j > 0 && j % 3 == 0) text += ',';
    }
    return text;
  };
  for (size_t t = integerTokens.size(); t-- > 0;) {
    const Token& token = integerTokens[t];
    if (token.kind == 'L') {
      out.insert(0, token.text);
      continue;
    }
    const bool first = k == places - 1;
    // The leftmost placeholder takes all remaining digits: 1234 under "00" writes 4 at the right
    // one and 123 at the left one.
    const int upTo = first ? std::max(std::max(digits, minDigits), k + 1) : k + 1;
    if (k < digits || k < minDigits) out.insert(0, digitText(k, upTo));
    k = upTo;
  }
  // Without integer placeholders the digits still appear, in front of everything: 12.5 under ".00"
  // gives "12.50".
  if (places == 0 && digits > 0) out.insert(0, digitText(0, digits));

  std::string decimals = FractionPart(d, fractionPlaces);
  int shown = fractionPlaces;
  while (shown > fractionZeros && decimals[static_cast<size_t>(shown - 1)] == '0') --shown;
  if (!fractionTokens.empty()) {
    std::string tail;
    int j = 0;
    for (const Token& t : fractionTokens) {
      if (t.kind == 'L') tail += t.text;
      else if (j < shown) tail += decimals[static_cast<size_t>(j++)];
      else ++j;
    }
    // The point is dropped when no fraction digit shows, but literals stay: 0.05 under "0.#%"
    // gives "5%".
    out += shown > 0 ? "." + tail : tail;
  }
  return (d.negative && !d.digits.empty() ? "-" : "") + out;
}

}  // namespace

std::string LogValue::Formatted(std::string_view format) const {
  if (format.empty() || _kind == Kind::Text) return _text;
  const bool integer = _kind != Kind::Real;
  if (!integer && !std::isfinite(_real)) return _text;
  const bool negative = _kind == Kind::Signed ? _signed < 0 : _kind == Kind::Real && std::signbit(_real);
  // Negating in unsigned arithmetic gives the magnitude of the smallest long long too, where
  // signed negation would overflow.
  const unsigned long long magnitude =
      _kind == Kind::Signed ? (_signed < 0 ? 0ull - static_cast<unsigned long long>(_signed) : static_cast<unsigned long long>(_signed))
                            : _unsigned;
  const Decimal value = integer ? IntegerDecimal(negative, magnitude) : ToDecimal(_real, _realDigits);

  const char letter = format[0];
  const std::string_view rest = format.substr(1);
  // A letter with at most two digits is a standard format, such as "F2"; longer text like "Day 0"
  // is treated as a custom pattern.
  const bool standard = std::isalpha(static_cast<unsigned char>(letter)) && rest.size() <= 2 &&
                        rest.find_first_not_of("0123456789") == std::string_view::npos;
  if (standard) {
    const int precision = rest.empty() ? -1 : std::atoi(std::string(rest).c_str());
    switch (letter) {
      case 'F': case 'f': return Fixed(value, precision < 0 ? 2 : precision, 1, false);
      case 'N': case 'n': return Fixed(value, precision < 0 ? 2 : precision, 1, true);
      case 'C': case 'c': {
        std::string text = Fixed(value, precision < 0 ? 2 : precision, 1, true);
        // Fixed puts the minus first, so the currency sign goes in behind it: -1234.5 gives
        // "-¤1,234.50".
        return text[0] == '-' ? "-\u00a4" + text.substr(1) : "\u00a4" + text;
      }
      case 'P': case 'p': {
        Decimal percent = value;
        // Moving the point multiplies by 100 without binary error. Zero is left alone, since its
        // empty digits with point 2 would print as "00".
        if (!percent.digits.empty()) percent.point += 2;
        return Fixed(percent, precision < 0 ? 2 : precision, 1, true) + " %";
      }
      case 'E': case 'e': return Exponential(value, precision < 0 ? 6 : precision, letter);
      case 'D': case 'd':
        if (!integer) return _text;
        // Precision is a minimum digit count here: -5 under "D3" gives "-005".
        return (negative && magnitude != 0 ? "-" : "") + IntegerPart(value, precision < 0 ? 1 : precision, false);
      case 'X': case 'x': {
        if (!integer) return _text;
        unsigned long long bits = _kind == Kind::Signed ? static_cast<unsigned long long>(_signed) : _unsigned;
        // Cuts the sign extension back to the argument's own width, so a 32-bit -1 gives FFFFFFFF
        // under "X". Width 64 is excluded because shifting by 64 is undefined.
        if (_bits < 64) bits &= (1ull << _bits) - 1;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%0*llX" : "%0*llx", precision < 0 ? 1 : precision, bits);
        return buffer;
      }
      case 'G': case 'g': case 'R': case 'r':
        if (precision <= 0 || letter == 'R' || letter == 'r') return _text;
        return Number(integer ? static_cast<double>(negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude)) : _real,
                      precision);
      default: return _text;
    }
  }
  if (format.find_first_of("0#") == std::string_view::npos) return _text;
  // Only the section before the first ';' is used, for negative numbers too: -5 under "0;(0)"
  // gives "-5".
  return Custom(value, format.substr(0, format.find(';')));
}

std::string FormatComposite(std::string_view format, std::initializer_list<LogValue> args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t digitsEnd = 0;
        while (digitsEnd < inside.size() && inside[digitsEnd] >= '0' && inside[digitsEnd] <= '9') ++digitsEnd;
        const size_t colon = inside.find(':', digitsEnd);
        std::string_view alignment = inside.substr(digitsEnd, colon == std::string_view::npos ? std::string_view::npos : colon - digitsEnd);
        const std::string_view specifier = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        bool wellFormed = digitsEnd > 0 && digitsEnd <= 6;
        long width = 0;
        if (wellFormed && !alignment.empty()) {
          // ",N" or ", -N": spaces allowed around the number
          std::string a(alignment.substr(1));
          char* end = nullptr;
          width = std::strtol(a.c_str(), &end, 10);
          while (end && *end == ' ') ++end;
          // Rejects anything but a comma and one number between index and colon; the bounds also
          // limit how much padding a placeholder can ask for.
          wellFormed = alignment[0] == ',' && end != a.c_str() && *end == '\0' && width > -10000 && width < 10000;
        }
        if (wellFormed) {
          const size_t index = std::strtoul(std::string(inside.substr(0, digitsEnd)).c_str(), nullptr, 10);
          // An index past the arguments falls through to the literal copy below, so "{3}" with one
          // argument stays "{3}".
          if (index < args.size()) {
            std::string text = (args.begin() + index)->Formatted(specifier);
            const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
            if (text.size() < pad) {
              if (width > 0) text.insert(0, pad - text.size(), ' ');
              else text.append(pad - text.size(), ' ');
            }
            out += text;
            i = close + 1;
            continue;
          }
        }
      }
    }
    out += c;
    ++i;
  }
  return out;
}

std::string JoinLogValues(std::initializer_list<LogValue> args) {
  std::string out;
  // A flag rather than a test for empty output, so an empty first value keeps its separator:
  // nullptr and 1 give ", 1".
  bool first = true;
  for (const LogValue& v : args) {
    if (!first) out += ", ";
    out += v.Text();
    first = false;
  }
  return out;
}
