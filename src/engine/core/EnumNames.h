#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The values searched for names. Specialise it for an enumeration that lies elsewhere or is spaced wider.
template <class E>
struct EnumRange {
  static constexpr int kFirst = -1, kStep = 1, kCount = 64;
};

namespace detail {

template <auto value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

// The member's name within a Signature, or nothing when the value has none.
std::string_view NameInSignature(std::string_view signature);

template <class E, int... index>
std::vector<std::pair<E, std::string_view>> ListMembers(std::integer_sequence<int, index...>) {
  using Range = EnumRange<E>;
  static constexpr std::array kSignatures{Signature<static_cast<E>(Range::kFirst + index * Range::kStep)>()...};
  std::vector<std::pair<E, std::string_view>> members;
  for (int i = 0; i < Range::kCount; ++i) {
    const std::string_view name = NameInSignature(kSignatures[i]);
    if (!name.empty()) members.emplace_back(static_cast<E>(Range::kFirst + i * Range::kStep), name);
  }
  return members;
}

template <class E>
const std::vector<std::pair<E, std::string_view>>& Members() {
  static const auto members = ListMembers<E>(std::make_integer_sequence<int, EnumRange<E>::kCount>());
  return members;
}

}  // namespace detail

// Empty for a value that is no member. These work on `enum class` types.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& [member, name] : detail::Members<E>()) {
    if (member == value) return name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [member, name] : detail::Members<E>()) {
    if (name == text) return member;
  }
  return std::nullopt;
}

// In ascending order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : detail::Members<E>()) values.push_back(member.first);
  return values;
}

}  // namespace engine
