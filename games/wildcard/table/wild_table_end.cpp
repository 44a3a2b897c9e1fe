// The game end of the second-template table: the record, the frame's end-of-hand hook and the end panel.
#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/safe_math.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/plist.h"
#include "games/wildcard/table/wild_table.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

namespace {

// Chairs after the banker in play order, counted back from the banker: the seat label of each.
const char* MenfengOf(int offset) {
    // The table runs against the chair numbers: one chair above the banker gets face_dir30 and
    // three above gets face_dir10, the same picture the caishen branch of ShowTileGameEnd gives to
    // the chair one below.
    static const char* kLabels[4] = {"majiang/face_dir00.png", "majiang/face_dir30.png", "majiang/face_dir20.png",
                                     "majiang/face_dir10.png"};
    // The mask keeps the index within 0..3 for every int, negative offsets included.
    return kLabels[offset & 3];
}

} // namespace

// Takes the server's end record in three stages: check and parse into locals, store the result for
// the panel, then start the delayed view. A short or unreadable record returns false before any
// member has changed, so the table keeps its state.
bool WildTable::OnSubGameEnd(const void* data, uint16_t size) {
    const bool flower = IsFlower();
    FlowerGameEnd fe;
    TileGameEnd te;
    // The size is compared with the configured record size before a reader touches the data.
    if (size < m_settings.endSize) return false;
    if (flower ? !ReadFlowerGameEnd(data, size, fe) : !ReadTileGameEnd(data, size, m_settings.caishen, te))
        return false;
    m_cbGameStatus = GS_WILD_FREE;
    // The parsed record goes into the member that the matching Show function reads later.
    // ShowGameEndInfo asks IsFlower again, so that answer has to stay the same until the wait is
    // over.
    if (flower) {
        Show(m_taohuaPanel, false);
        m_GameEnd = fe;
    } else {
        m_MJGameEnd = te;
    }
    const int32_t kind = flower ? fe.endKind : te.endKind;
    const int32_t winner = flower ? fe.winner : te.winner;
    // The low 16 bits are taken as the chair. A winner of -1 becomes 65535, which the bound turns
    // away before it reaches the action.
    if (kind == 2 && (winner & 0xFFFF) < kChairs) PlayerChiGangAction(static_cast<uint16_t>(winner & 0xFFFF), 16);
    // End kind 1 opens no panel: the start button comes up at once, no users are copied, no wait
    // is started and the frame's updateGameEnd is not called.
    if (kind == 1) {
        ShowStart(true);
        return true;
    }
    // The users are copied now because the panel opens later, when a player may already have left.
    // Clearing first matters: a chair without a user is skipped by the loop, and its zero dwUserID
    // is what ShowEndRowUser reads as empty.
    std::memset(m_EndUserInfo, 0, sizeof m_EndUserInfo);
    for (uint16_t c = 0; c < SeatLoop(); ++c)
        if (const tagUserInfo* user = TableUser(c)) m_EndUserInfo[c] = *user;
    // The view waits half a second; a new hand, a reset or the frame's clear inside it stops the wait.
    auto* view =
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::CallFunc::create([this] { ShowGameEndInfo(); }));
    // The tag is how HideGameEndInfo finds the wait and stops it. The callback holds a bare this,
    // so the wait must not outlive the table.
    view->setTag(TAG_END_VIEW);
    // A wait left from an earlier end record is stopped first. This has to come before runAction,
    // since the new action carries the same tag.
    m_pRootNode->stopActionByTag(TAG_END_VIEW);
    m_pRootNode->runAction(view);
    if (m_pGameFrame) m_pGameFrame->updateGameEnd();
    return true;
}

// The user of an end row is the one copied when the hand ended. A chair that had none shows nobody: no
// face and no name, neither of the last hand's player nor of anyone before.
bool WildTable::ShowEndRowUser(gx::Node* row, uint16_t chair) {
    // Refers to the copy made in OnSubGameEnd and not to the live seat, so chair must be a valid
    // index of m_EndUserInfo.
    const tagUserInfo& user = m_EndUserInfo[chair];
    const bool seated = user.dwUserID != 0;
    gx::Node* head = Child(row, "Image_Head");
    Show(head, seated);
    if (seated) {
        UpdateUserInfo(&user);
        Global().loadFaceImage(head, user.dwUserID, user.wFaceID, user.dwCustomFaceVer, false);
    }
    SetLabel(Child(row, "name"), seated ? std::string(user.szNickName) : std::string());
    // The callers use the result to blank the score and the friend total of an empty chair.
    return seated;
}

// A friend room's running total takes the hand's score (its low 32 bits, as the room keeps it) and shows on
// the seat and the end row; a chair without a user shows none.
void WildTable::AddFriendEndScore(gx::Node* row, uint16_t chair, int64_t score, bool seated) {
    // Every call adds, so this must run once per chair and hand; showing the same result twice
    // would count it twice. The casts keep the low half with its sign: 4294967301 adds 5, and
    // 4294967295 adds -1. The total grows for an empty chair too, though it isn't shown.
    m_lFriendScore[chair] += static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(score)));
    const std::string total = seated ? TransformToWan(m_lFriendScore[chair]) : std::string();
    // The view chair is checked before it indexes m_seat. For an empty chair the seat's label is
    // left as it is, while the end row's label is blanked.
    const uint16_t v = SwitchViewChairID(chair);
    if (v < kSeats && seated) SetLabel(m_seat[v].score, total);
    SetLabel(Child(row, "Text_FriendJifen4"), total);
}

// Stopping the wait belongs to hiding: otherwise a panel closed within the half second would open
// again when the callback runs.
void WildTable::HideGameEndInfo() {
    if (m_pRootNode) m_pRootNode->stopActionByTag(TAG_END_VIEW);
    Show(m_endPanel, false);
}

// Fills the panel from the stored record, then arranges the buttons. It runs from the delayed
// action and relies on the record and the user copies being in place.
void WildTable::ShowGameEndInfo() {
    if (IsFlower())
        ShowFlowerGameEnd();
    else
        ShowTileGameEnd();
    const bool lookon = IsLookon();
    // A looker-on gets no continue button, and the exit button moves into its place. For a player
    // it stands 230 to the left. The position is derived from the continue button, which isn't
    // moved here, so repeated calls give the same layout.
    Show(m_btnContinue, !lookon);
    if (m_btnTuichu && m_btnContinue)
        m_btnTuichu->setPositionX(lookon ? m_btnContinue->getPositionX() : m_btnContinue->getPositionX() - 230.f);
}

// Draws m_GameEnd into the rows, one for each of the kChairs chairs. The nodes are kept from hand
// to hand, so each row is first reset to hidden and then shows what this record needs.
void WildTable::ShowFlowerGameEnd() {
    const FlowerGameEnd& e = m_GameEnd;
    Show(m_endPanel, true);
    gx::Node* yaozhang = Child(m_endPanel, "Panel_Yaozhang");
    for (int k = 0; k < 3; ++k)
        SetCardValueImageData(Child(ChildN(yaozhang, "Y%d", k + 1), "card"), nullptr, YaozhangCards()[k]);
    const uint16_t me = GetMeChairID();
    const long long cell = m_lCellScore;
    // The cell score and the points both come from the server: their product stops at the limits.
    auto points = [cell](int32_t p) { return Format("%lld", qm::mulSaturated<long long>(p, cell)); };
    for (uint16_t c = 0; c < kChairs; ++c) {
        gx::Node* row = m_endRow[c];
        if (!row) continue;
        gx::Node* cards = Child(row, "Panel_Card");
        gx::Node* sanpai = Child(cards, "Panel_Sanpai");
        gx::Node* c21 = Child(cards, "C21");
        // Reset of the ten group panels with three cards each. Without it a hand with fewer groups
        // would still show those of the hand before.
        for (int j = 1; j <= 10; ++j) {
            gx::Node* group = ChildN(cards, "Panel_Zuhe%d", j);
            Show(group, false);
            for (int k = 1; k <= 3; ++k)
                Show(ChildN(group, "C%d", k), false);
        }
        for (int k = 1; k <= 20; ++k)
            Show(ChildN(sanpai, "C%d", k), false);
        for (gx::Node* n : {Child(row, "Image_Back"), c21, Child(c21, "Text_Dao"), Child(row, "Text_Dao4"),
                            Child(row, "Text_8"), Child(row, "Panel_34"), Child(row, "Image_Yapo"),
                            Child(row, "Image_Hu"), Child(row, "Image_Liuju"), Child(row, "Image_Taohua")})
            Show(n, false);
        const bool seated = ShowEndRowUser(row, c);
        Show(Child(row, "Text_Me"), c == me);
        const std::string res = std::string(m_settings.folder) + "/res/";
        // Chairs are counted upwards from the banker: with banker 2, chair 1 gives (1 - 2 + 4) % 4
        // = 3, so di2.png. Adding 4 keeps the remainder from going negative for a banker chair of
        // 0..3.
        const int offset = (c - m_wBankerChair + 4) % 4;
        static const char* kLabels[4] = {"tian1.png", "zhang1.png", "yin1.png", "di2.png"};
        SetPicture(Child(row, "Image_Menfeng"), res + kLabels[offset]);
        const bool winner = e.winner == c;
        Show(Child(row, "Panel_34"), e.mark[c] != 0);
        Show(Child(row, "Image_Yapo"), e.yapo == c);
        Show(Child(row, "Image_Back"), winner);
        Show(Child(row, "Image_Hu"), winner);
        Show(Child(row, "Image_Taohua"), e.taohua[c] != 0);
        Show(Child(row, "Image_Liuju"), e.endKind == 0);
        SetLabel(Child(row, "Text_4"), Format("X%d", e.count[c]));
        // The yapo chair shows a plain 0 here, whatever the record holds for it.
        SetLabel(Child(row, "Text_Dao1"), e.yapo == c ? std::string("0") : points(e.dao1[c]));
        SetLabel(Child(row, "Text_Dao2"), points(e.dao2[c]));
        gx::Node* dao2 = Child(row, "Text_Dao2");
        gx::Node* text6 = Child(row, "Text_6");
        gx::Node* dao4 = Child(row, "Text_Dao4");
        gx::Node* text8 = Child(row, "Text_8");
        // The dao4 column is optional. When shown, it pushes dao2 and Text_6 200 to the right;
        // otherwise they take its place. Both branches set the positions because those of the last
        // hand are still in the nodes.
        if (e.dao4[c] > 0) {
            Show(dao4, true);
            Show(text8, true);
            SetLabel(dao4, points(e.dao4[c]));
            if (dao2 && dao4) dao2->setPositionX(dao4->getPositionX() + 200.f);
            if (text6 && text8) text6->setPositionX(text8->getPositionX() + 200.f);
        } else {
            if (dao2 && dao4) dao2->setPositionX(dao4->getPositionX());
            if (text6 && text8) text6->setPositionX(text8->getPositionX());
        }
        // The score is printed as the record holds it, without the cell factor that points()
        // applies.
        const std::string score = seated ? Format("%lld", static_cast<long long>(e.score[c])) : std::string();
        gx::Node* scoreText = Child(row, "Text_Score");
        SetLabel(scoreText, score);
        // Placed from dao2, so this has to follow the branch above. With dao4 at 300, dao2 goes to
        // 500 and the score to 680; without dao4 they stand at 300 and 480.
        if (scoreText && dao2) scoreText->setPositionX(dao2->getPositionX() + 180.f);
        if (gx::Node* image7 = Child(row, "Image_7"); image7 && text6) image7->setPositionX(text6->getPositionX() + 220.f);
        SetLabel(Child(row, "Text_FriendJifen3"), score);
        // The panel has ten group places, so further groups are not drawn.
        const int groups = std::min(e.groupCount[c], 10);
        for (int j = 0; j < groups; ++j) {
            const FlowerEndGroup& g = e.groups[c][j];
            gx::Node* group = ChildN(cards, "Panel_Zuhe%d", j + 1);
            Show(group, true);
            gx::Node* dao = Child(group, "Text_Dao");
            Show(dao, true);
            SetLabel(dao, points(g.points));
            // A group is white when the record asks for it or when its points don't exceed the
            // reference; otherwise it is red. With another colour value, 8 points against a
            // reference of 4 are red, and 4 against 4 are white.
            const bool white = g.colour == 0xFFFFFFFFu || g.points <= g.reference;
            if (auto* t = dynamic_cast<gx::ui::Text*>(dao))
                t->setTextColor(white ? gx::Color4B{255, 255, 255, 255} : gx::Color4B{255, 0, 0, 255});
            for (int k = 0; k < g.count && k < 3; ++k)
                SetCardValueImageData(Child(ChildN(group, "C%d", k + 1), "Image"), nullptr, g.cards[k]);
            for (int k = 0; k < g.count && k < 3; ++k)
                Show(ChildN(group, "C%d", k + 1), true);
        }
        // The winner's last loose card is held back for the separate place C21. With 6 loose cards
        // the winner's row shows 5 and C21 shows loose[5]; anyone else's row shows all 6. A count
        // of 0 holds nothing back.
        int loose = e.looseCount[c] - (winner && e.looseCount[c] > 0 ? 1 : 0);
        loose = std::min(loose, 20);
        for (int k = 0; k < loose; ++k) {
            gx::Node* place = ChildN(sanpai, "C%d", k + 1);
            Show(place, true);
            SetCardValueImageData(Child(place, "Image"), nullptr, e.loose[c][k]);
        }
        // The loose cards start where the next group would have stood: the x of that unused panel
        // plus the x of its label inside it. After 3 groups the place comes from Panel_Zuhe4,
        // which is hidden but still has a position.
        if (gx::Node* nextDao = Child(ChildN(cards, "Panel_Zuhe%d", groups + 1), "Text_Dao"); nextDao && sanpai)
            sanpai->setPositionX(ChildN(cards, "Panel_Zuhe%d", groups + 1)->getPositionX() + nextDao->getPositionX());
        if (winner && e.looseCount[c] > 0) {
            Show(c21, true);
            SetCardValueImageData(Child(c21, "Image"), nullptr, e.loose[c][e.looseCount[c] - 1]);
            if (e.winPoints > 0) {
                gx::Node* dao = Child(c21, "Text_Dao");
                Show(dao, true);
                SetLabel(dao, points(e.winPoints));
                // Here white is marked by -1, and every other value gives red; there is no
                // reference to compare with.
                if (auto* t = dynamic_cast<gx::ui::Text*>(dao))
                    t->setTextColor(e.winColour == -1 ? gx::Color4B{255, 255, 255, 255}
                                                      : gx::Color4B{255, 0, 0, 255});
            }
        }
        if (IsFriendRoom()) AddFriendEndScore(row, c, e.score[c], seated);
    }
}

// Draws m_MJGameEnd into the rows. Hands, scores and scoring flags come from the record, while the
// laid-out groups and the flower tiles come from the table's own m_MJZuheCard and m_nHuaCard,
// which must still hold this hand when the wait ends.
void WildTable::ShowTileGameEnd() {
    const TileGameEnd& e = m_MJGameEnd;
    // The caishen setting selects the second set of text keys, the menfeng rule and the longer
    // list of scoring flags.
    const bool reredo = m_settings.caishen;
    const gx::ValueMap texts = gx::getValueMapFromFile(std::string(m_settings.folder) + "/qlttestString.plist");
    // A key missing from the plist gives an empty string, so that text is left out without an
    // error. In withNumber the number still appears.
    auto text = [&texts](const char* key) {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second.asString();
    };
    auto withNumber = [&text](const char* key, long long n) { return text(key) + Format("%lld", n) + "  "; };
    Show(m_endPanel, true);
    // All rows are hidden first because the loop below covers just m_wPlayerCount chairs; rows
    // beyond that stay hidden.
    for (gx::Node* row : m_endRow)
        Show(row, false);
    const uint16_t me = GetMeChairID();
    const int n = m_wPlayerCount;
    // The last place is kept for the winning tile: with handSlots 14, the hand uses C1 to C13 and
    // the winning tile C14.
    const int handTiles = m_settings.handSlots - 1;
    for (uint16_t c = 0; c < m_wPlayerCount; ++c) {
        gx::Node* row = m_endRow[c];
        if (!row) continue;
        Show(row, true);
        const bool winner = e.winner == c;
        Show(Child(row, "Image_Back"), winner);
        const tagUserInfo& user = m_EndUserInfo[c];
        const bool seated = ShowEndRowUser(row, c);
        Show(Child(row, "Text_Me"), c == me);
        gx::Node* menfeng = Child(row, "Image_Menfeng");
        const int b = m_wBankerChair;
        if (reredo) {
            // Steps one chair down from the banker each time, since adding n - 1 modulo n is the
            // same as subtracting 1. With four chairs and banker 1, k = 1 gives (1 + 3) % 4 = 0,
            // so chair 0 gets face_dir10. With three chairs k = 3 comes back to the banker, who
            // has already matched at k = 0.
            for (int k = 0; k < 4; ++k)
                if ((b + k * (n - 1)) % n == c) {
                    static const char* kLabels[4] = {"majiang/face_dir00.png", "majiang/face_dir10.png",
                                                     "majiang/face_dir20.png", "majiang/face_dir30.png"};
                    SetPicture(menfeng, kLabels[k]);
                    break;
                }
        } else if (n == 4) {
            SetPicture(menfeng, MenfengOf((c - b + 4) % 4));
        } else if (n == 2) {
            SetPicture(menfeng, c == b ? "majiang/face_dir00.png" : "majiang/face_dir20.png");
        }
        gx::Node* cards = Child(row, "Panel_Card");
        gx::Node* zuhePanel = Child(cards, "Panel_Zuhe");
        const int combos = std::min<int>(m_nZuheCount[c], m_settings.zuheSlots);
        for (int j = 0; j < m_settings.zuheSlots; ++j)
            Show(ChildN(zuhePanel, "E%d", j + 1), false);
        const uint16_t cv = SwitchViewChairID(c);
        for (int j = 0; j < combos; ++j) {
            const tagWildMJZuheLayout& z = m_MJZuheCard[c][j];
            gx::Node* group = ChildN(zuhePanel, "E%d", j + 1);
            Show(group, true);
            for (int k = 0; k < 6; ++k)
                Show(ChildN(group, "E1-%d", k + 1), false);
            // The count is clamped to the four entries read from cbCardData, although a group has
            // six places; the rest stay hidden.
            for (int k = 0; k < std::clamp(int32_t{z.nCardCount}, 0, 4); ++k) {
                gx::Node* place = ChildN(group, "E1-%d", k + 1);
                Show(place, true);
                SetPicture(place, "card_mj/card11.png");
                SetCardValueImageData(Child(place, "Card"), nullptr, z.cbCardData[k]);
            }
            gx::Node* places[6];
            for (int k = 0; k < 6; ++k)
                places[k] = ChildN(group, "E1-%d", k + 1);
            // Gets all six places, the hidden ones too, and runs after the upright pictures have
            // been set above.
            TurnTakenTile(places, z, cv);
            // A gang whose provider is the chair itself shows its first three tiles without their
            // faces; the fourth place keeps its value. This must come after the fill loop, which
            // has put a face on all of them.
            if (z.nKind == WILDMJ_OP_GANG && z.wProvideUser == c)
                for (int k = 0; k < 3; ++k) {
                    gx::Node* place = ChildN(group, "E1-%d", k + 1);
                    SetPicture(place, "card_mj/card13.png");
                    Show(Child(place, "Card"), false);
                }
        }
        gx::Node* hand = Child(cards, "Panel_Hand");
        // The hand begins to the right of the groups: 2 groups with a step of 150 put it at 300.
        const float handX = static_cast<float>(combos * m_settings.endHandStep);
        if (hand) hand->setPositionX(handX);
        // The winner's last tile is the winning one and is drawn apart, so it doesn't count here.
        // A winner with 5 tiles shows 4 in the hand and hand[4] in the winning place.
        const int tiles = e.handCount[c] - (winner && e.handCount[c] > 0 ? 1 : 0);
        for (int k = 0; k < handTiles; ++k) {
            gx::Node* place = ChildN(hand, "C%d", k + 1);
            Show(place, k < tiles);
            if (k < tiles) SetCardValueImageData(Child(place, "Card"), nullptr, e.hand[c][k]);
        }
        gx::Node* winTile = ChildN(cards, "C%d", m_settings.handSlots);
        Show(winTile, winner && e.handCount[c] > 0);
        if (winner && e.handCount[c] > 0 && winTile) {
            SetCardValueImageData(Child(winTile, "Card"), nullptr, e.hand[c][e.handCount[c] - 1]);
            // 50 for each tile of the hand and a gap of 20: with the hand at 300 and 4 tiles, the
            // winning tile stands at 300 + 200 + 20 = 520.
            winTile->setPositionX(handX + static_cast<float>(std::max(tiles, 0)) * 50.f + 20.f);
        }
        gx::Node* huapai = Child(cards, "Panel_Huapai");
        for (int j = 0; j < m_settings.flowerSlots; ++j) {
            gx::Node* place = ChildN(huapai, "C%d", j + 1);
            // Zero is an empty slot. Each slot is judged by itself, so a gap between flowers stays
            // a gap.
            Show(place, m_nHuaCard[c][j] != 0);
            if (m_nHuaCard[c][j] != 0)
                SetCardValueImageData(Child(place, "Card"), nullptr, static_cast<uint8_t>(m_nHuaCard[c][j]));
        }
        gx::Node* textPanel = Child(row, "Panel_Text");
        const std::string score = seated ? Format("%lld", static_cast<long long>(e.score[c])) : std::string();
        gx::Node* scoreText = Child(textPanel, "Text_3_1");
        SetLabel(scoreText, score);
        if (auto* t = dynamic_cast<gx::ui::Text*>(scoreText))
            t->setTextColor(e.score[c] < 0 ? gx::Color4B{104, 203, 240, 255} : gx::Color4B{227, 240, 128, 255});
        SetLabel(Child(row, "Text_FriendJifen3"), score);
        const TileEndBlock& blk = e.block[c];
        SetLabel(Child(textPanel, "Text_2_1"), Format("%d", blk.text21));

        // The scoring texts.
        std::string hu, fan;
        // The prefix completes the keys that both sets share: key("gang") is yhmjgang or nhmjgang.
        // Keys that differ in more than the prefix are written out in full.
        const char* p = reredo ? "yhmj" : "nhmj";
        auto key = [p](const char* rest) { return std::string(p) + rest; };
        if (winner) {
            hu += text(reredo ? "vodoBasehu" : "nhmjdihu");
            if (blk.zimo) hu += text(reredo ? "yhmjzimo" : "nhmjzimo");
        }
        // Each flower counts four here, so 3 flowers show 12.
        if (blk.flowers > 0) hu += withNumber(key("huapai").c_str(), 4LL * blk.flowers);
        for (const TileEndGroup& g : blk.groups) {
            // Groups without points add no text, and this also passes over unused entries.
            if (g.points <= 0) continue;
            std::string k;
            // The order of the tests decides: kind comes first, and a count of 2 is read as a pair
            // when no kind has matched. A group that fits none leaves the key empty and is not
            // listed.
            if (g.kind == 4 || g.kind == 8)
                k = key(g.provider == c ? "angang" : "gang");
            else if (g.kind == 2)
                k = key(g.concealed ? "anpeng" : "peng");
            else if (g.kind == 1)
                k = reredo ? (g.extra == 2 ? "yhmjqianzhang" : "yhmjkaobing") : "nhmjchi";
            else if (g.count == 2)
                k = reredo ? (winner ? "yhmjduizi" : "yhmjduizi2") : "nhmjduizi";
            if (!k.empty()) hu += withNumber(k.c_str(), g.points);
        }
        if (reredo) {
            if (blk.caishen == 3) hu += text("vodo3caishen");
            // One text for the four conditions together, so a hand that meets several of them
            // shows it once.
            if (blk.dihu || blk.tianhu || blk.fenghuiqi || blk.caishen == 3) hu += text("yhmjlazihu");
            // The order of this table is the order of the texts in the label.
            const std::pair<uint8_t, const char*> flags[] = {
                {blk.tianhu, "yhmjtianhu"},           {blk.dihu, "yhmjdihu"},
                {blk.haidilaoyue, "yhmjhaidilaoyue"}, {blk.fenghuiqi, "vodo4fenghuiqi"},
                {blk.gangshangkaihua, "yhmjgangshangkaihua"}, {blk.qiangganghu, "yhmjqiangganghu"},
                {blk.pinghu, "yhmjpinghu"},           {blk.duiduihu, "yhmjduiduihu"},
                {blk.hunyise, "yhmjhunyise"},         {blk.qingyise, "yhmjqingyise"},
                {blk.ziyise, "yhmjziyise"},           {blk.fengweiPG, "yhmjfengweiPG"}};
            for (const auto& [on, k] : flags)
                if (on) fan += text(k);
            if (blk.zfbpg > 0) fan += withNumber("vodoZFBPG", blk.zfbpg);
            if (blk.selfHua > 0) fan += withNumber("vodoSelfHua", blk.selfHua);
            if (blk.hua4) fan += text("vodo4hua");
            if (blk.hua8) fan += text("vodo8hua");
            // The caishen number has a text for three of its values: 0 and 2 add one here, and 3
            // has added its own to the hu text above. A value of 1 adds none.
            if (blk.caishen == 2) fan += withNumber("yhmjhascaishen", 1);
            if (blk.caishen == 0) fan += text("vodoNocaishen");
            if (blk.flowers > 0) fan += withNumber("yhmjfanhuapai", blk.flowers);
            // The voices are started while the row is being filled, so showing the panel again
            // would play them again. They take the user copied at the end of the hand.
            if (blk.caishen == 3) PlayVoice(&user, "op", "threecaishen.mp3");
            if (blk.gangshangkaihua) PlayVoice(&user, "op", "gangshangkaihua.mp3");
            if (blk.qiangganghu) PlayVoice(&user, "op", "qiangganghu.mp3");
        } else {
            const std::pair<uint8_t, const char*> flags[] = {{blk.duiduihu, "nhmjduiduihu"},
                                                             {blk.hunyise, "nhmjhunyise"},
                                                             {blk.qingyise, "nhmjqingyise"},
                                                             {blk.ziyise, "nhmjziyise"},
                                                             {blk.fengweiPG, "nhmjfengweiPG"}};
            for (const auto& [on, k] : flags)
                if (on) fan += text(k);
            if (blk.zfbpg > 0) fan += withNumber("davoZFBPG", blk.zfbpg);
            if (blk.selfHua > 0) fan += withNumber("davoSelfHua", blk.selfHua);
            if (blk.hua4) fan += text("davo4hua");
            if (blk.hua8) fan += text("davo8hua");
        }
        gx::Node* huText = Child(textPanel, "Text_Hu");
        SetLabel(huText, hu);
        SetLabel(Child(textPanel, "Text_Fan"), fan);
        // The hu count is shown rounded up to a multiple of ten; 64-bit so that no server value wraps.
        const long long huShu = e.huShu[c];
        // 41 becomes 50, while 40 stays 40. Zero and negative values need no addition, as integer
        // division cuts towards zero: -15 becomes -10.
        const long long rounded = huShu > 0 ? (huShu + 9) / 10 * 10 : huShu / 10 * 10;
        gx::Node* line = Child(textPanel, "Text_1_1");
        SetLabel(line, text(reredo ? "yhmjtext1" : "nhmjtext1") + Format(" %lld ", rounded) +
                          text(reredo ? "yhmjtext2" : "nhmjtext2"));
        // Placed 15 behind the end of the hu text, whose width depends on what was written into
        // it. The label must therefore be set before its size is read.
        if (line && huText)
            line->setPositionX(huText->getPositionX() + huText->getContentSize().width + 15.f);

        gx::Node* marks = Child(row, "Panel_Image");
        // All marks are cleared first, since the tests below only switch marks on, and one row can
        // carry several, such as Image_Fangpao together with Image_Pochan.
        for (const char* name :
             {"Image_ZimoHu", "Image_FangpaoHu", "Image_Liuju", "Image_Fangpao", "Image_Chengbao", "Image_Pochan"})
            Show(Child(marks, name), false);
        if (winner) Show(Child(marks, blk.zimo ? "Image_ZimoHu" : "Image_FangpaoHu"), true);
        if (e.payer == c) Show(Child(marks, e.chengbao ? "Image_Chengbao" : "Image_Fangpao"), true);
        if (e.endKind == 0) Show(Child(marks, "Image_Liuju"), true);
        if (e.bankrupt[c]) Show(Child(marks, "Image_Pochan"), true);
        if (IsFriendRoom()) AddFriendEndScore(row, c, e.score[c], seated);
    }
}

} // namespace wildcard
