// Reading records from JSON: defaults, every field kind, the errors for bad members, command-line
// overrides and writing a record back out.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JsonText.h"

namespace {

using asset_tests::Settings;
using asset_tests::Size;
using engine::Json;

// Covers reading a record from JSON and writing it back, together with the helpers around it:
// setting one field from text, enum names, parse errors and type names. Most tests go through this
// function, which reads text into a Settings the caller has prepared, under a fixed file name that
// the error tests look for. The text must be well-formed JSON, since Json::parse throws otherwise;
// malformed text is tested separately through ParseJson.
engine::Status Read(Settings& s, const char* text) {
  engine::ReadContext context("Data/Test.json");
  // Members in this list are let through although they match no field.
  return engine::ReadRecord(s, Json::parse(text), context, {"$type"});
}

TEST(Describe, MissingMembersKeepTheirDefaults) {
  Settings s;
  // Filled before reading, so the size check at the end shows that a list missing from the text is
  // left alone and not cleared.
  s.spans.push_back({1, 2});
  ASSERT_TRUE(Read(s, R"({"$type": "TestSettings", "count": 3})").Ok());
  EXPECT_EQ(s.count, 3);
  EXPECT_FLOAT_EQ(s.speed, 1.5f);
  EXPECT_EQ(s.title, "default");
  EXPECT_EQ(s.size, Size::Medium);
  EXPECT_EQ(s.offset, glm::vec3(0, 1, 0));
  ASSERT_EQ(s.spans.size(), 1u);
}

TEST(Describe, ReadsEveryFieldKind) {
  Settings s;
  // count is given as 4.0: a number with a zero fraction is accepted for an integer, while 2.5 is
  // refused in the table of bad cases.
  ASSERT_TRUE(Read(s, R"({"count": 4.0, "speed": 2, "precise": 0.125, "enabled": false, "title": "t",
      "size2": [3, 4], "offset": [1, 2, 3], "tint": [0.5, 0.25, 0, 1], "turn": [0, 90, 0],
      "size": "Large", "spans": [{"from": 1, "to": 2}, {"to": 9}], "levels": [3, 1],
      "flags": [true, false, true], "main": {"from": -5}})")
                  .Ok());
  EXPECT_EQ(s.count, 4);
  EXPECT_FLOAT_EQ(s.speed, 2.0f);
  EXPECT_DOUBLE_EQ(s.precise, 0.125);
  EXPECT_FALSE(s.enabled);
  EXPECT_EQ(s.title, "t");
  EXPECT_EQ(s.size2, glm::vec2(3, 4));
  EXPECT_EQ(s.offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(s.tint, engine::Color(0.5f, 0.25f, 0, 1));
  // 90 degrees about +Y turns forward (+Z) to +X.
  glm::vec3 f = s.turn * glm::vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.z, 0.0f, 1e-5f);
  EXPECT_EQ(s.size, Size::Large);
  ASSERT_EQ(s.spans.size(), 2u);
  // The second span gives only "to", so its "from" keeps the default of a new element.
  EXPECT_EQ(s.spans[1].from, 0);
  EXPECT_EQ(s.spans[1].to, 9);
  EXPECT_EQ(s.levels, (std::vector<int>{3, 1}));
  EXPECT_EQ(s.flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(s.main.from, -5);
}

struct BadCase {
  const char* name;
  const char* json;
  // All of these must occur in the message, in whatever order.
  std::vector<std::string> mustMention;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class DescribeBad : public testing::TestWithParam<BadCase> {};

// Besides the fragments of the case, each message must name the file that Read put into the
// context.
TEST_P(DescribeBad, NamesFileMemberAndExpectation) {
  Settings s;
  engine::Status status = Read(s, GetParam().json);
  ASSERT_FALSE(status.Ok());
  EXPECT_NE(status.ErrorMessage().find("Data/Test.json"), std::string::npos) << status.ErrorMessage();
  for (const std::string& m : GetParam().mustMention)
    EXPECT_NE(status.ErrorMessage().find(m), std::string::npos) << "'" << m << "' not in: " << status.ErrorMessage();
}

// NestedWrongType has a valid first span and a bad second one, so the message must give the index
// as well as the field: 'spans[1].to'. "cuont" and "form" are misspelt on purpose, and the message
// for "cuont" must also mention count.
INSTANTIATE_TEST_SUITE_P(
    Table, DescribeBad,
    testing::Values(
        BadCase{"IntGivenString", R"({"count": "3"})", {"member 'count'", "expected an integer", "string"}},
        BadCase{"IntGivenFraction", R"({"count": 2.5})", {"member 'count'", "expected an integer"}},
        BadCase{"BoolGivenNumber", R"({"enabled": 1})", {"member 'enabled'", "true or false"}},
        BadCase{"FloatGivenBool", R"({"speed": true})", {"member 'speed'", "expected a number"}},
        BadCase{"VectorTooShort", R"({"offset": [1, 2]})", {"member 'offset'", "array of 3 numbers"}},
        BadCase{"VectorOfStrings", R"({"size2": ["a", "b"]})", {"member 'size2'", "array of 2 numbers"}},
        BadCase{"UnknownEnumName", R"({"size": "Huge"})", {"member 'size'", "'Huge'", "Small, Medium, Large"}},
        BadCase{"EnumGivenNumber", R"({"size": 2})", {"member 'size'", "Small, Medium, Large"}},
        BadCase{"UnknownMember", R"({"cuont": 3})", {"unknown member 'cuont'", "count"}},
        BadCase{"NestedWrongType", R"({"spans": [{"from": 1}, {"to": "x"}]})", {"member 'spans[1].to'", "integer"}},
        BadCase{"NestedUnknownMember", R"({"main": {"form": 1}})", {"member 'main'", "unknown member 'form'"}},
        BadCase{"ArrayGivenObject", R"({"levels": {"a": 1}})", {"member 'levels'", "expected an array"}},
        BadCase{"RecordGivenArray", R"([1, 2])", {"expected an object"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Describe, SetFieldFromTextParsesJsonOrFallsBackToText) {
  Settings s;
  ASSERT_TRUE(engine::SetFieldFromText(s, "count", "60").Ok());
  EXPECT_EQ(s.count, 60);
  // This text is not valid JSON, so it is used as it stands.
  ASSERT_TRUE(engine::SetFieldFromText(s, "title", "hello world").Ok());
  EXPECT_EQ(s.title, "hello world");
  // "42" parses as a JSON number, which a string field does not take, so the original text has to
  // be used instead.
  ASSERT_TRUE(engine::SetFieldFromText(s, "title", "42").Ok());  // a number given to a string field
  EXPECT_EQ(s.title, "42");
  ASSERT_TRUE(engine::SetFieldFromText(s, "size", "Large").Ok());
  EXPECT_EQ(s.size, Size::Large);
  ASSERT_TRUE(engine::SetFieldFromText(s, "offset", "[4, 5, 6]").Ok());
  EXPECT_EQ(s.offset, glm::vec3(4, 5, 6));

  // "many" fails both as JSON and as text for an integer. The value 60 set earlier must survive
  // the failed call.
  engine::Status bad = engine::SetFieldFromText(s, "count", "many");
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("member 'count'"), std::string::npos) << bad.ErrorMessage();
  EXPECT_EQ(s.count, 60);
  engine::Status unknown = engine::SetFieldFromText(s, "PlayTime", "1");
  ASSERT_FALSE(unknown.Ok());
  EXPECT_NE(unknown.ErrorMessage().find("unknown member 'PlayTime'"), std::string::npos);
}

TEST(Describe, WrittenRecordReadsBackEqual) {
  Settings a;
  ASSERT_TRUE(Read(a, R"({"count": 9, "title": "x", "size": "Small", "turn": [10, 20, 30],
      "spans": [{"from": 1, "to": 2}], "flags": [false, true], "tint": [0.1, 0.2, 0.3, 0.4]})")
                  .Ok());
  Json dumped = engine::WriteRecord(a);
  EXPECT_EQ(dumped["size"], "Small");
  Settings b;
  // Set to something other than the 9 in the dump, so that the later check proves the value was
  // read.
  b.count = 0;
  engine::ReadContext context("dump");
  // No extra members are allowed in this call, so the written record may hold only names that the
  // reader knows.
  ASSERT_TRUE(engine::ReadRecord(b, dumped, context).Ok());
  Json again = engine::WriteRecord(b);
  // Rotations pass through Euler angles, so they are compared as directions below.
  again.erase("turn");
  dumped.erase("turn");
  EXPECT_EQ(again, dumped);
  EXPECT_EQ(b.count, 9);
  // Turns forward by both rotations and compares the results, which allows for the rounding of the
  // angle conversion.
  glm::vec3 fa = a.turn * glm::vec3(0, 0, 1), fb = b.turn * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::distance(fa, fb), 0.0f, 1e-4f);
}

// The context holds only a file name and no object tree, so a reference has nothing to be looked
// up in and must fail with the member named.
TEST(Describe, ReferencesOutsideADocumentAreRefused) {
  asset_tests::Probe probe;
  engine::ReadContext context("Data/Probe.json");
  engine::Status s = engine::ReadRecord(probe, Json::parse(R"({"target": {"ref": "A"}})"), context);
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.ErrorMessage().find("member 'target'"), std::string::npos) << s.ErrorMessage();
}

TEST(EnumNames, RoundTripAndListAllowedNames) {
  EXPECT_EQ(engine::EnumToString(Size::Large), "Large");
  auto ok = engine::EnumFromString<Size>("Medium");
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(ok.Value(), Size::Medium);
  // Differs from the accepted name only in its first letter, so matching is case-sensitive.
  auto bad = engine::EnumFromString<Size>("medium");
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("Small, Medium, Large"), std::string::npos);
}

struct MalformedCase {
  const char* text;
  int line;
  int column;
};

TEST(JsonText, MalformedJsonReportsLineAndColumn) {
  const MalformedCase cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": ]\n}", 3, 8},
      {"{\"a\": tru}", 1, 10},  // where the bad literal ends
      {"{\n\"a\": 1\n\"b\": 2}", 3, 3},  // the key that should have followed a comma
      {"", 1, 1},
  };
  for (const auto& c : cases) {
    auto r = engine::ParseJson(c.text, "Data/Bad.json");
    ASSERT_FALSE(r.Ok()) << c.text;
    const std::string expected =
        "Data/Bad.json: malformed JSON at line " + std::to_string(c.line) + ", column " + std::to_string(c.column);
    // rfind with position 0 matches only at the start of the message, so whatever follows the
    // position is left open.
    EXPECT_EQ(r.ErrorMessage().rfind(expected, 0), 0u) << "expected: " << expected << "\ngot: " << r.ErrorMessage();
  }
  EXPECT_TRUE(engine::ParseJson(R"({"a": [1, 2]})", "ok").Ok());
}

}  // namespace

// Declared outside the unnamed namespace, which would otherwise become part of the type's name.
struct UnregisteredTopLevel {};
namespace naming::inner {
// Sits two namespaces deep, so the expected name has to keep the whole qualification.
struct Unregistered {};
template <class T>
struct Box {};
}  // namespace naming::inner

namespace {
// Error messages name unregistered types by their source name, registered ones by their
// registered name; a name the short reader does not handle (a template) comes back as the
// compiler gives it, never empty.
TEST(Describe, TypeNamesInMessagesAreReadable) {
  EXPECT_EQ(engine::TypeNameOf(typeid(UnregisteredTopLevel)), "UnregisteredTopLevel");
  EXPECT_EQ(engine::TypeNameOf(typeid(naming::inner::Unregistered)), "naming::inner::Unregistered");
  EXPECT_EQ(engine::TypeNameOf(typeid(engine::GameObject)), "engine::GameObject");
  const std::type_index templated = typeid(naming::inner::Box<int>);
  EXPECT_EQ(engine::TypeNameOf(templated), templated.name());
}
}  // namespace
