/*
 * Looks up and converts the values of a content tree, and writes and reads its packed form.
 * PackValue, UnpackValue and ScanValue walk the same field order, so a change to one needs the
 * other two. The readers share one string_view that shrinks from the front as Take hands out
 * pieces, and a piece that would run past the end fails. The As methods check the kind or the
 * spelling and report through Fail, which puts the value's file and line before the reason.
 */
#include "engine/resource/Value.h"

#include <charconv>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// True only when the number uses up the whole text: "5x", " 5", "+5" and an empty text all fail,
// as does a number out of range.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size();
}

// The packed form: kind, key, file (empty when it is its parent's), line, text, items. Numbers take 7 bits a byte.
void PackNumber(std::string& out, std::size_t number) {
  // Low bits go first, and the top bit says that more follow: 300 becomes the bytes 172 and 2,
  // read back as 44 + 2 * 128.
  for (; number >= 128; number >>= 7) out += static_cast<char>((number & 127) | 128);
  out += static_cast<char>(number);
}

void PackText(std::string& out, std::string_view text) {
  PackNumber(out, text.size());
  out += text;
}

void PackValue(std::string& out, const Value& value, std::string_view outerFile) {
  PackNumber(out, static_cast<std::size_t>(value.kind));
  PackText(out, value.key);
  PackText(out, value.file == outerFile ? "" : value.file);
  PackNumber(out, static_cast<std::size_t>(value.line));
  PackText(out, value.text);
  PackNumber(out, value.items.size());
  for (const Value& item : value.items) PackValue(out, item, value.file);
}

// The pieces are views into the packed bytes, valid no longer than those.
std::string_view Take(std::string_view& bytes, std::size_t count) {
  if (count > bytes.size()) Fail("the baked content is damaged");
  return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

// Far deeper than any authored tree, and far shallower than what would exhaust the stack, as a damaged file could.
constexpr int kMaxDepth = 256;

std::size_t UnpackNumber(std::string_view& bytes) {
  std::size_t number = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(Take(bytes, 1)[0]);
    // The tenth byte has room for one bit. Refusing more also ends the loop, as a byte of 0 or 1
    // has no continuation bit.
    if (shift == 63 && byte > 1) Fail("the baked content is damaged");  // past 64 bits
    number |= std::size_t(byte & 127) << shift;
    if (byte < 128) return number;
  }
}

std::string_view UnpackText(std::string_view& bytes) { return Take(bytes, UnpackNumber(bytes)); }

void UnpackValue(std::string_view& bytes, Value& value, std::string_view outerFile, int depth) {
  const std::size_t kind = UnpackNumber(bytes);
  if (kind > std::size_t(Value::Kind::Map) || depth > kMaxDepth) Fail("the baked content is damaged");
  value.kind = static_cast<Value::Kind>(kind);
  value.key = UnpackText(bytes);
  const std::string_view file = UnpackText(bytes);
  // The interned name outlives the packed bytes, which a view into them would not.
  value.file = file.empty() ? outerFile : Value::InternFile(file);
  value.line = static_cast<int>(UnpackNumber(bytes));
  value.text = UnpackText(bytes);
  // Each item takes at least one byte, so the bytes left cap what a damaged count can allocate.
  value.items.resize(std::min(UnpackNumber(bytes), bytes.size()));
  for (Value& item : value.items) UnpackValue(bytes, item, value.file, depth + 1);
}

// Visits a value before its items, in written order, and builds no tree. The visitor gets views
// into the bytes.
void ScanValue(std::string_view& bytes, const Value::Visit& visit, int depth) {
  const std::size_t kind = UnpackNumber(bytes);
  if (kind > std::size_t(Value::Kind::Map) || depth > kMaxDepth) Fail("the baked content is damaged");
  const std::string_view key = UnpackText(bytes);
  UnpackText(bytes);  // the file
  UnpackNumber(bytes);
  visit(static_cast<Value::Kind>(kind), key, UnpackText(bytes));
  for (std::size_t count = UnpackNumber(bytes); count > 0; --count) ScanValue(bytes, visit, depth + 1);
}

}  // namespace

const Value* Value::Find(std::string_view name) const {
  // With duplicate keys the first one wins.
  for (const Value& item : items) {
    if (item.key == name) return &item;
  }
  return nullptr;
}

Value* Value::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

const Value& Value::operator[](std::string_view name) const {
  const Value* item = Find(name);
  if (!item) Fail("'" + std::string(name) + "' is missing");
  return *item;
}

const std::string& Value::AsText() const {
  if (!IsText()) Fail("expected a single value for '" + key + "'");
  return text;
}

bool Value::AsBool() const {
  // AsText comes first, so a list or map fails before `text` is compared.
  if (AsText() == "true" || text == "1") return true;
  if (text != "false" && text != "0") Fail("expected true or false, not '" + text + "'");
  return false;
}

std::int64_t Value::AsInteger() const {
  std::int64_t number = 0;
  if (!ParseWhole(AsText(), number)) Fail("expected a whole number, not '" + text + "'");
  return number;
}

double Value::AsNumber() const {
  double number = 0;
  if (!ParseWhole(AsText(), number)) Fail("expected a number, not '" + text + "'");
  return number;
}

Vec2 Value::AsVec2() const {
  if (IsText()) return Vec2(AsFloat());
  if (AsList().size() != 2) Fail("expected [x, y]");
  return {items[0].AsFloat(), items[1].AsFloat()};
}

// A single number fills all three places and ignores z: 2 gives (2, 2, 2), while [3, 4] gives (3,
// 4, z).
Vec3 Value::AsVec3(float z) const {
  if (IsText()) return Vec3(AsFloat());
  if (AsList().size() != 3) return {AsVec2(), z};
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Rgba Value::AsColor() const {
  if (IsList() && (items.size() == 3 || items.size() == 4)) {
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
  }
  std::uint32_t bits = 0;
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || !ParseWhole(std::string_view(text).substr(1), bits, 16)) {
    Fail("expected a colour such as \"#rrggbb\" (in quotes)");
  }
  // "#ff800080" has nine characters: the colour is ff8000 and the alpha 128 / 255, about 0.5.
  return hasAlpha ? Rgba::Hex(bits >> 8, static_cast<float>(bits & 255) / 255) : Rgba::Hex(bits);
}

// A null is let through, so a key left blank does not fail.
const std::vector<Value>& Value::AsList() const {
  if (!IsList() && !IsNull()) Fail("expected a list for '" + key + "'");
  return items;
}

const std::vector<Value>& Value::AsMap() const {
  if (!IsMap() && !IsNull()) Fail("expected a map for '" + key + "'");
  return items;
}

std::string Value::Place() const { return std::string(file) + ":" + std::to_string(line); }
void Value::Fail(std::string_view reason) const { engine::Fail(Place() + ": " + std::string(reason)); }

std::string Value::Pack() const {
  std::string out;
  PackValue(out, *this, {});
  return out;
}

Value Value::Unpack(std::string_view bytes) {
  Value value;
  UnpackValue(bytes, value, {}, 0);
  return value;
}

void Value::Scan(std::string_view bytes, const Visit& visit) { ScanValue(bytes, visit, 0); }

// The set never drops a name and its elements do not move, so the view stays valid; the lock lets
// several threads intern names at once.
std::string_view Value::InternFile(std::string_view name) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(mutex);
  const auto found = names.find(name);
  return found != names.end() ? *found : *names.emplace(name).first;
}

}  // namespace engine
