#pragma once
// What the files of the SFT table share inside it: the keys of its scheduled callbacks, the tag of the
// ready clock's ring, and the global state.
#include "core/state/global.h"

namespace sft::scene_keys {

inline constexpr const char* kClockKey = "sft_turn_clock";
inline constexpr const char* kReadyKey = "sft_ready_clock";
inline constexpr const char* kResultKey = "sft_result_clock";
inline constexpr const char* kDealKey = "sft_deal_hand";
inline constexpr const char* kSwitchKey = "sft_seat_switch";
inline constexpr int kReadyRingTag = 201;

} // namespace sft::scene_keys
