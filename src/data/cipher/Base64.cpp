/*
 * Converts bytes to base64 text and back with Nettle, throwing on text that does not decode.
 */
#include "data/cipher/Base64.h"

#include <nettle/base64.h>

#include <stdexcept>

namespace skarn::Encryption {

std::string ToBase64(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  return text;
}

std::string FromBase64(std::string_view text) {
  // An upper bound that the resize below trims: the four characters of TQ== get room for 3 bytes
  // but hold 1.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = bytes.size();
  base64_decode_ctx context;
  base64_decode_init(&context);
  if (!base64_decode_update(&context, &length, reinterpret_cast<uint8_t*>(bytes.data()), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    throw std::runtime_error("the text is not base64");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace skarn::Encryption
