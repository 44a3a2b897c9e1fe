/*
 * Instantiates a handful of common operations for each listed logic class, so that a class which
 * no longer compiles or links with them breaks the build of this test. Nothing is asserted about
 * results; at run time the calls only have to return.
 */
#include "games/mahjong/duqiao/duqiao_mj_game_logic.h"
#include "games/mahjong/lishui/lishui_mj_game_logic.h"
#include "games/mahjong/longyou/longyou_mj_game_logic.h"
#include "games/mahjong/pingyang/pingyang_mj_game_logic.h"
#include "games/mahjong/quzhou/quzhou_mj_game_logic.h"
#include "games/mahjong/raroruz/raroruz_mj_game_logic.h"
#include "games/mahjong/razevurud/razevurud_mj_game_logic.h"
#include "games/mahjong/redizovu/redizovu_mj_game_logic.h"
#include "games/mahjong/rereza/xjmj_game_logic.h"
#include "games/mahjong/rerudo/lhmj_game_logic.h"
#include "games/mahjong/riridi/riridi_mj_game_logic.h"
#include "games/mahjong/rirodaz/rirodaz_mj_game_logic.h"
#include "games/mahjong/riviviro/riviviro_mj_game_logic.h"
#include "games/mahjong/shengzhou/shengzhou_mj_game_logic.h"
#include "games/mahjong/xiangshan/xiangshan_mj_game_logic.h"
#include "games/mahjong/zidazo/zidazo_mj_game_logic.h"
#include "games/mahjong/zivized/zivized_mj_game_logic.h"

#include <gtest/gtest.h>

using namespace mahjong;
// The buffers fit the calls: h holds the five tiles that are sorted and later overwritten with
// five random ones, o has room for the largest weave of four, and c is an empty hand of 42 counts.
template <class L> void use() {
    L l;
    uint8_t h[5] = {0x37, 0x05, 0x06, 0x04, 0x05};
    uint8_t c[42] = {};
    uint8_t o[4];
    l.SortCard(h, 5);
    l.GetWeaveCard(1, 2, o, false);
    l.GetMagicCount(c);
    l.GetMagicCardValid(c);
    l.OutCardRecord(3);
    l.WeaveCardRecord(1, 3, false, false);
    l.RandCardData(h, 5);
}
// A logic class is covered only if it has a line here, since the template is compiled for the
// classes named.
TEST(Smoke, Builds) {
    use<CQuZhouMJGameLogic>();
    use<CRediZovuMJGameLogic>();
    use<CDuQiaoMJGameLogic>();
    use<CLhmjGameLogic>();
    use<CLiShuiMJGameLogic>();
    use<CPingYangMJGameLogic>();
    use<CXiangShanMJGameLogic>();
    use<CZidAzoMJGameLogic>();
    use<CRirOdazMJGameLogic>();
    use<CRaroRuzMJGameLogic>();
    use<CZivIzedMJGameLogic>();
    use<CXjmjGameLogic>();
    use<CRiviViroMJGameLogic>();
    use<CShengZhouMJGameLogic>();
    use<CRiriDiMJGameLogic>();
    use<CRazevUrudMJGameLogic>();
    use<CLongYouMJGameLogic>();
}
