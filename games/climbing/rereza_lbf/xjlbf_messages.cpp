/*
 * Instantiates the shared wire template for this layout and expands its readers.
 */
#include "games/climbing/rereza_lbf/xjlbf_messages.h"

template struct climbing::EqualBombWire<xjlbf::Layout>;

namespace xjlbf {

EQUAL_BOMB_READERS(Wire)

} // namespace xjlbf
