/*
 * Turns a currency code into its display symbol by searching a fixed table, and falls back to the
 * code so that a price still names its currency.
 */
#include "platform/store/CurrencyHelper.h"

#include <utility>

namespace skarn {
namespace {

// Several codes share a symbol, such as USD, CAD and AUD with the plain dollar sign, so a symbol
// can't be turned back into a code. The search doesn't rely on the alphabetical order.
constexpr std::pair<std::string_view, std::string_view> currencies[] = {
    {"AED", "د.إ"},  {"AFN", "؋"},    {"ALL", "Lek"},  {"AMD", "֏"},   {"ARS", "$"},    {"AUD", "$"},
    {"AZN", "₼"},  {"BAM", "KM"},   {"BDT", "৳"},    {"BGN", "лв."}, {"BHD", "د.ب"},  {"BND", "$"},
    {"BOB", "Bs"},   {"BRL", "R$"},   {"BYR", "р."},   {"BZD", "BZ$"}, {"CAD", "$"},    {"CHF", "Fr."},
    {"CLP", "$"},    {"CNY", "¥"},    {"COP", "$"},    {"CRC", "₡"},   {"CSD", "Din."}, {"CZK", "Kč"},
    {"DKK", "kr."},  {"DOP", "RD$"},  {"DZD", "DA"},   {"EEK", "kr"},  {"EGP", "E£"},   {"ETB", "Br"},
    {"EUR", "€"},    {"GBP", "£"},    {"GEL", "₾"},  {"GTQ", "Q"},   {"HKD", "HK$"},  {"HNL", "L"},
    {"HRK", "kn"},   {"HUF", "Ft"},   {"IDR", "Rp"},   {"ILS", "₪"},   {"INR", "₹"},    {"IQD", "ع.د"},
    {"IRR", "﷼"},    {"ISK", "kr."},  {"JMD", "J$"},   {"JOD", "د.ا"}, {"JPY", "¥"},    {"KES", "KSh"},
    {"KGS", "сом"},  {"KHR", "៛"},    {"KRW", "₩"},    {"KWD", "د.ك"}, {"KZT", "₸"},    {"LAK", "₭"},
    {"LBP", "L£"},   {"LKR", "Rs"},   {"LTL", "Lt"},   {"LVL", "Ls"},  {"LYD", "ل.د"},  {"MAD", "DH"},
    {"MKD", "ден."}, {"MNT", "₮"},    {"MOP", "MOP$"}, {"MVR", "Rf"},  {"MXN", "$"},    {"MYR", "RM"},
    {"NIO", "C$"},   {"NOK", "kr"},   {"NPR", "रु"},    {"NZD", "$"},   {"OMR", "ر.ع."}, {"PAB", "B/."},
    {"PEN", "S/"},   {"PHP", "₱"},    {"PKR", "Rs"},   {"PLN", "zł"},  {"PYG", "₲"},    {"QAR", "ر.ق"},
    {"RON", "lei"},  {"RSD", "Din."}, {"RUB", "₽"},  {"RWF", "FRw"}, {"SAR", "ر.س"},  {"SEK", "kr"},
    {"SGD", "$"},    {"SYP", "£S"},   {"THB", "฿"},    {"TJS", "смн"}, {"TMT", "m"},    {"TND", "DT"},
    {"TRY", "₺"},    {"TTD", "TT$"},  {"TWD", "NT$"},  {"UAH", "₴"},   {"USD", "$"},    {"UYU", "$U"},
    {"UZS", "soʻm"}, {"VEF", "Bs.F"}, {"VND", "₫"},    {"XOF", "CFA"}, {"YER", "﷼"},    {"ZAR", "R"},
    {"ZWL", "Z$"}};

}  // namespace

std::string CurrencyHelper::GetCurrencySymbol(std::string_view code) {
  // The match is exact and case-sensitive: "KRW" gives the won sign, while "krw" matches nothing
  // and comes back as it is. The first match wins, so a second row for the same code would have no
  // effect.
  for (const auto& [known, symbol] : currencies) {
    if (known == code) return std::string(symbol);
  }
  // A copy, so the result doesn't depend on how long the caller's text lives.
  return std::string(code);
}

}  // namespace skarn
