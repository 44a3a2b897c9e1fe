#pragma once

namespace kq_zaveriv {

// RaroRuz Zaveriv's table for kind 46; it has no friend-room rule panel.
void registerZaverivGameKinds();

} // namespace kq_zaveriv
