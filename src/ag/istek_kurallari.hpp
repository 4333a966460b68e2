// Rules of every server request: which addresses may be used, the headers, and reading a reply's envelope.
#pragma once

#include "motor/http.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

inline constexpr double ISTEK_ZAMAN_ASIMI_SN = 8.0;
inline constexpr std::size_t AZAMI_YANIT_BOYUTU = 8388608;

// HTTPS anywhere; plain HTTP only to this machine: exactly "http://" + "127.0.0.1" or "localhost" + ":" + a
// port of 1 to 65535 in digits, then the end or "/". No user part, no other host, no look-alike prefix.
bool tasima_izinli_mi(std::string_view adres);

// In this order: the content type; the invite code only over HTTPS; the bearer token when one is held. A
// value holding control characters is left out rather than sent, so it can never add a header line.
std::vector<std::string> istek_basliklari(std::string_view adres, std::string_view davet_kodu,
                                          std::string_view erisim_anahtari);

// {ok: false, error: {code}}.
motor::Dictionary hata_yaniti(std::string_view kod);
// The reply envelope of a finished transfer: the body's object with `http_status` added, "connection_failed"
// when no reply arrived, "invalid_response" (with the status) when the body is not a JSON object whose `ok`
// is a truth value.
motor::Dictionary yaniti_oku(const motor::HttpResponse& cevap);

bool basarili_mi(const motor::Dictionary& yanit);
// The `code` of the reply's `error`; empty when there is none.
std::string hata_kodu(const motor::Dictionary& yanit);
// The reply's `http_status`; 0 after a transport failure.
std::int64_t http_durumu(const motor::Dictionary& yanit);

} // namespace oyun
