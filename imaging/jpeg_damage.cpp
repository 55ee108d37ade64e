#include "imaging/jpeg_damage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <jerror.h>
// The coefficients are seen through the entropy decoder's module table, which libjpeg-turbo
// declares here (Debian installs it) and has kept the same since libjpeg 6b; without the header
// they go unchecked.
#if __has_include(<jpegint.h>)
#include <jpegint.h>
#define PELMORA_JPEG_CHECKS_COEFFICIENTS 1
#endif

namespace {

TJpegDamageWatch& WatchOf(j_common_ptr Info) {
  return *static_cast<TJpegDamageWatch*>(Info->client_data);
}

void FailOnWarning(j_common_ptr Info, int Level) {
  if (Level >= 0) return;
  if (Info->err->msg_code == JWRN_EXTRANEOUS_DATA && !WatchOf(Info).HeaderRead) return;
  (*Info->err->error_exit)(Info);
}

[[noreturn]] void Fail(jpeg_decompress_struct& Info, int Code, int Found = 0, int Expected = 0) {
  Info.err->msg_code = Code;
  Info.err->msg_parm.i[0] = Found;
  Info.err->msg_parm.i[1] = Expected;
  (*Info.err->error_exit)(reinterpret_cast<j_common_ptr>(&Info));
  std::abort();  // error_exit does not return
}

// The markers in the scan data: stuffed bytes (FF 00) are data, fill bytes (FF FF) come before a
// marker; restart markers count 0 to 7 and again; the first other marker must be the end.
void CheckMarkers(jpeg_decompress_struct& Info, const unsigned char* Scan,
                  const unsigned char* End) {
  const long units = static_cast<long>(Info.MCUs_per_row) * Info.MCU_rows_in_scan;
  const long restarts =
      Info.restart_interval ? (units + Info.restart_interval - 1) / Info.restart_interval - 1 : 0;
  long seen = 0;
  const unsigned char* at = Scan;
  for (;;) {
    at = static_cast<const unsigned char*>(std::memchr(at, 0xFF, static_cast<size_t>(End - at)));
    if (!at) Fail(Info, JWRN_JPEG_EOF);
    do ++at;
    while (at < End && *at == 0xFF);
    if (at == End) Fail(Info, JWRN_JPEG_EOF);
    const unsigned char marker = *at++;
    if (marker == 0x00) continue;
    if (marker == JPEG_EOI && seen == restarts) return;
    if (marker < JPEG_RST0 || marker > JPEG_RST0 + 7 || seen == restarts)
      Fail(Info, JWRN_HIT_MARKER);
    if (marker != JPEG_RST0 + seen % 8) Fail(Info, JWRN_MUST_RESYNC, marker, int(seen % 8));
    ++seen;
  }
}

#ifdef PELMORA_JPEG_CHECKS_COEFFICIENTS
// Whether any coefficient of the blocks added lies outside -largest..largest: moved up by
// largest, it then lies beyond 2 largest (the span), unsigned. Blocks of 64 coefficients at 16
// bits take 8 vector steps each.
#ifdef __SSE2__
class TCoefficientCheck {
 public:
  void Add(const JCOEF* Block, const JCOEF* Largest, const JCOEF* Span) {
    for (int k = 0; k < DCTSIZE2; k += 8) {
      const __m128i moved =
          _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Block + k)),
                        _mm_load_si128(reinterpret_cast<const __m128i*>(Largest + k)));
      fOver = _mm_or_si128(
          fOver, _mm_subs_epu16(moved, _mm_load_si128(reinterpret_cast<const __m128i*>(Span + k))));
    }
  }
  bool Beyond() const {
    return _mm_movemask_epi8(_mm_cmpeq_epi16(fOver, _mm_setzero_si128())) != 0xFFFF;
  }

 private:
  __m128i fOver = _mm_setzero_si128();
};
#else
class TCoefficientCheck {
 public:
  void Add(const JCOEF* Block, const JCOEF* Largest, const JCOEF* Span) {
    for (int k = 0; k < DCTSIZE2; ++k)
      fOver |= static_cast<uint16_t>(static_cast<uint16_t>(Block[k] + Largest[k]) >
                                     static_cast<uint16_t>(Span[k]));
  }
  bool Beyond() const { return fOver != 0; }

 private:
  uint16_t fOver = 0;
};
#endif

using TDecodeMcu = boolean (*)(j_decompress_ptr, JBLOCKROW*);

// A block of an 8-bit picture has no coefficient beyond 1024 in size once dequantised (the
// mean of 64 samples within -128..127, times 8, or a pattern of them): one beyond it (with a
// step of rounding) is what damage decoded into it. Checked for a whole MCU (up to 10 blocks) at
// a time, as the entropy decoder hands it on.
boolean DecodeCheckedMcu(j_decompress_ptr Info, JBLOCKROW* Blocks) {
  TJpegDamageWatch& watch = WatchOf(reinterpret_cast<j_common_ptr>(Info));
  if (!reinterpret_cast<TDecodeMcu>(watch.DecodeMcu)(Info, Blocks)) return FALSE;
  TCoefficientCheck check;
  for (int b = 0; b < Info->blocks_in_MCU; ++b) {
    const int component = Info->cur_comp_info[Info->MCU_membership[b]]->component_index;
    check.Add(Blocks[b][0], watch.Largest[component], watch.Span[component]);
  }
  if (check.Beyond()) Fail(*Info, JERR_BAD_DCT_COEF);
  return TRUE;
}

void CheckCoefficients(jpeg_decompress_struct& Info) {
  // A progressive picture was decoded whole by jpeg_start_decompress.
  if (Info.data_precision != 8 || jpeg_has_multiple_scans(&Info)) return;
  TJpegDamageWatch& watch = WatchOf(reinterpret_cast<j_common_ptr>(&Info));
  for (int c = 0; c < Info.num_components && c < MAX_COMPONENTS; ++c) {
    const JQUANT_TBL* table = Info.comp_info[c].quant_table;
    for (int k = 0; k < DCTSIZE2; ++k) {
      const int step = table && table->quantval[k] ? table->quantval[k] : 1;
      watch.Largest[c][k] = static_cast<JCOEF>(1024 / step + 1);
      watch.Span[c][k] = static_cast<JCOEF>(2 * watch.Largest[c][k]);
    }
  }
  watch.DecodeMcu = reinterpret_cast<void (*)()>(Info.entropy->decode_mcu);
  Info.entropy->decode_mcu = DecodeCheckedMcu;
}
#else
void CheckCoefficients(jpeg_decompress_struct&) {}
#endif

}  // namespace

void WatchForDamage(jpeg_decompress_struct& Info, TJpegDamageWatch& Watch) {
  Watch.HeaderRead = false;
  Info.client_data = &Watch;
  Info.err->emit_message = FailOnWarning;
}

void WatchScan(jpeg_decompress_struct& Info, const unsigned char* Scan, const unsigned char* End) {
  WatchOf(reinterpret_cast<j_common_ptr>(&Info)).HeaderRead = true;
  // A progressive picture (not a camera's frame) was read whole by jpeg_start_decompress, its
  // scans and the markers between them.
  if (!jpeg_has_multiple_scans(&Info)) CheckMarkers(Info, Scan, End);
  CheckCoefficients(Info);
}
