// The end of an SK game and the table's effects: the result panels, the win and lose animations, the
// points and 5-10-K counters, the first-out team board, the bomb animation, the bonus labels and the
// voice of every kind of play.
#include <algorithm>
#include <cstring>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/sk/sk_scene.h"

namespace {
// Colours of the bonus labels. Only a value below zero takes kNegative, so a zero bonus flashes in
// kPositive; the cai label uses kPositive whatever its value.
const gx::Color3B kPositive(234, 77, 62);
const gx::Color3B kNegative(23, 192, 159);
} // namespace

// Looks up both panels and wires the buttons of the second. The lookups have to come before
// ResetBalancePanel at the end, which works through m_pResult.
void SKScene::InitBalancePanel() {
    m_pResult[0] = Seek("Panel_Result1");
    m_pResult[1] = Seek("Panel_Result2");
    // The first panel is only a short display over the table and lets touches through. The second
    // carries buttons and keeps touches from reaching what lies under it.
    SetSwallow(m_pResult[0], false);
    Show(m_pResult[0], false);
    SetSwallow(m_pResult[1], true);
    Show(m_pResult[1], false);
    OnTouchEnd(Seek(m_pResult[1], "btn_continue"), [this] { OnContinueBtnClick(); });
    OnTouchEnd(Seek(m_pResult[1], "btn_quit"), [this] { OnQuitBtnClick(); });
    OnTouchEnd(Seek(m_pResult[1], "btn_change"), [this] { OnChangeBtnClick(); });
    ResetBalancePanel();
}

// Puts both panels back to their state before a result. OnSubBalance shows a rank mark, order
// picture or figure only for the chairs it has data for, so whatever is not cleared here would
// still show from the game before.
void SKScene::ResetBalancePanel() {
    gx::Node* r2 = m_pResult[1];
    Show(m_pResult[0], false);
    Show(r2, false);
    SetText(Seek(r2, "count_down"), "15");
    Show(Seek(r2, "icon_restype"), false);
    for (const char* name : {"word_oursscore", "word_othersscore", "num_oursscore", "num_othersscore"})
        Show(Seek(r2, name), false);
    SetText(Seek(r2, "num_oursscore"), "0");
    SetText(Seek(r2, "num_othersscore"), "0");
    Show(Seek(r2, "word_basescore"), true);
    Show(Seek(r2, "num_basescore"), true);
    SetText(Seek(r2, "num_basescore"), "1");
    for (int s = 0; s < kSeats; ++s) {
        // The two panels count differently: order_nocard is numbered by seat, player by the row
        // order that OnSubBalance builds, with the partner in row 1.
        Show(Seek(m_pResult[0], Format("order_nocard%d", s)), false);
        gx::Node* row = Seek(r2, Format("player%d", s));
        Show(Seek(row, "img_order"), false);
        Show(Seek(row, "icon_bankrupt"), false);
        SetText(Seek(row, "text_nick"), "");
        for (const char* name : {"num_score", "num_bonus", "num_total"})
            SetText(Seek(row, name), "0");
    }
}

// Takes the server's result and plays the end of the game in two stages: the first panel shows the
// ranks and the win or lose animation, and 1.5 seconds later the second panel replaces it with the
// figures. A message that can't be read returns false before any state or node is touched.
bool SKScene::OnSubBalance(const void* data, uint16_t size) {
    sk::CMD_S_Balance b;
    if (!sk::ReadBalance(data, size, b)) return false;
    // The game is over: no seat's turn clock stays on the table.
    CloseReadyClock();
    CloseOutCardClock();
    m_nGameStatus = sk::kStatusFree;
    Show(m_pTrustee, false);
    m_nGamePhase = sk::kPhaseResult;
    gx::Node* r1 = m_pResult[0];
    gx::Node* r2 = m_pResult[1];
    for (int rank = 1; rank <= 4; ++rank) {
        // The order array is indexed by rank from 0 and holds server chairs; a negative entry
        // means nobody holds that rank. Chair 2 in order[0], for instance, gets hint_rank1.png on
        // the mark of the seat where chair 2 is seen.
        const int chair = b.order[rank - 1];
        if (chair < 0) continue;
        gx::Node* order = Seek(r1, Format("order_nocard%d", ViewOf(chair)));
        if (ViewOf(chair) < 0) continue;
        LoadPicture(order, Picture(Format("hint_rank%d.png", rank)));
        Show(order, true);
    }
    Show(r1, true);
    const int me = MyChair();
    // Without an own chair the total counts as 0. That leads to the last branch below, which plays
    // the PlayLoseAni(false) animation and starts no sound here.
    const int64_t myTotal = me >= 0 ? b.total[me] : 0;
    if (myTotal > 0) {
        PlaySound(CommonFolder() + "gamewin.mp3");
        PlayWinAni();
    } else if (myTotal < 0) {
        PlaySound(CommonFolder() + "gamefail.mp3");
        PlayLoseAni(true);
    } else {
        PlayLoseAni(false);
    }
    // This delay equals the one before the second panel's Show further down. Change both together,
    // or the panels overlap or leave a gap.
    if (r1) r1->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));

    // Row order of the second panel: own chair, partner, then the two opponents. With own chair 1
    // the rows are chairs 1, 3, 2, 0. Without an own chair all four are -1, so both team sums stay
    // 0 and no row is filled.
    const int rows[4] = {me, me >= 0 ? (me + 2) % 4 : -1, me >= 0 ? (me + 1) % 4 : -1,
                         me >= 0 ? (me + 3) % 4 : -1};
    // Two 32-bit server counts: their sum needs 64 bits.
    const int64_t ours = rows[0] >= 0 ? int64_t{b.points[rows[0]]} + b.points[rows[1]] : 0;
    const int64_t theirs = rows[2] >= 0 ? int64_t{b.points[rows[2]]} + b.points[rows[3]] : 0;
    if (gx::Node* w = Seek(r2, "word_oursscore")) Show(w, true);
    if (gx::Node* n = Seek(r2, "num_oursscore")) {
        SetText(n, std::to_string(ours));
        Show(n, true);
    }
    if (gx::Node* w = Seek(r2, "word_othersscore")) Show(w, true);
    if (gx::Node* n = Seek(r2, "num_othersscore")) {
        SetText(n, std::to_string(theirs));
        Show(n, true);
    }
    SetText(Seek(r2, "num_basescore"), std::to_string(b.baseScore));
    // Friend rooms hide the base score. ResetBalancePanel turns both nodes on again, so this has
    // to be set for each result.
    Show(Seek(r2, "word_basescore"), !FriendRoom());
    Show(Seek(r2, "num_basescore"), !FriendRoom());

    const std::string voice = VoiceFolder(SexOf(me));
    const int town = m_pTown->town;
    // The result voice depends on the town. LiShui and LongYou have two takes for kinds 1 to 3,
    // stay silent for kind 4 and fall back to shuangkou.mp3 for unknown kinds. ShengZhou speaks
    // only for kind 3, and the other towns not at all.
    if (town == kSKTownLiShui || town == kSKTownLongYou) {
        switch (b.kind) {
        case 2:
            PlaySound(voice + ((Random(2) != 0) ? "dankou_1.mp3" : "dankou.mp3"));
            break;
        case 1:
            PlaySound(voice + ((Random(2) != 0) ? "pingkou_1.mp3" : "pingkou.mp3"));
            break;
        case 3:
            PlaySound(voice + ((Random(2) != 0) ? "shuangkou_1.mp3" : "shuangkou.mp3"));
            break;
        case 4:
            break;
        default:
            PlaySound(voice + "shuangkou.mp3");
            break;
        }
    } else if (town == kSKTownShengZhou && b.kind == 3) {
        PlaySound(voice + "shuangkou.mp3");
    }
    if (gx::Node* type = Seek(r2, "icon_restype")) {
        // The file name joins the own outcome and the result kind: a total of -20 with kind 2
        // loads lose_type2.png. A total of 0 takes the win_type picture.
        LoadPicture(type, Picture(std::string(myTotal < 0 ? "lose_type" : "win_type") + std::to_string(b.kind) +
                                  ".png"));
        Show(type, true);
    }
    for (int row = 0; row < 4; ++row) {
        const int chair = rows[row];
        if (chair < 0) continue;
        gx::Node* r = Seek(r2, Format("player%d", row));
        const tagUserInfo* user = TableUser(chair);
        // A chair whose user is gone has its figures cleared, and the order loop below skips it
        // too, so its row gets no rank picture.
        if (!user) {
            ClearResultLine(r, {"text_leiji", "num_score", "num_bonus", "num_total"});
            continue;
        }
        Show(Seek(r, "icon_bankrupt"), b.bankrupt[chair]);
        if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(r, "text_nick"))) {
            nick->setString(user->szNickName);
            // The own row is row 0 and has its name in red, the others in white.
            nick->setTextColor(row == 0 ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(255, 255, 255, 255));
        }
        ShowResultHead(r, user);
        // The plus is put in front by hand from zero up; a negative total goes to TransformToWan
        // without a prefix.
        SetText(Seek(r, "text_leiji"),
                (b.roomTotal[chair] >= 0 ? "+" : "") + TransformToWan(b.roomTotal[chair]));
        // A zero score is replaced by the points the player collected, written without a sign:
        // score 0 with 120 points reads 120.
        SetText(Seek(r, "num_score"),
                b.score[chair] == 0 ? std::to_string(b.points[chair]) : SignedFigure(b.score[chair]));
        // Towns with the first-out team board show the bonus as a plain number, the others through
        // SignedFigure.
        SetText(Seek(r, "num_bonus"),
                m_pTown->firstScoreBoard ? std::to_string(b.bonus[chair]) : SignedFigure(b.bonus[chair]));
        SetText(Seek(r, "num_total"), SignedFigure(b.total[chair]));
    }
    for (int j = 1; j <= 4; ++j) {
        const int chair = b.order[j - 1];
        if (chair < 0) continue;
        // Turns the chair back into its panel row. With own chair 1 the rows are 1, 3, 2, 0, so
        // chair 2 finishing first puts icon_order1.png on row 2. A chair not in rows gives 4 and
        // is skipped, which is what happens when there is no own chair.
        const int row = static_cast<int>(std::find(rows, rows + 4, chair) - rows);
        if (row >= 4 || !TableUser(chair)) continue;
        gx::Node* img = Seek(Seek(r2, Format("player%d", row)), "img_order");
        LoadPicture(img, Picture(Format("icon_order%d.png", j)));
        Show(img, true);
    }
    // The running room total is shown only in friend rooms. Elsewhere its title and column are
    // hidden, although the loop above has already filled the texts.
    if (!FriendRoom()) {
        Show(Seek(r2, "leiji_title"), false);
        for (int row = 0; row < 4; ++row)
            Show(Seek(Seek(r2, Format("player%d", row)), "text_leiji"), false);
    } else {
        // In a friend room the seats on the table show the new room totals as well, written the
        // same way as in the result rows.
        for (int chair = 0; chair < sk::kPlayers; ++chair)
            if (TableUser(chair))
                SetText(SeatNode(ViewOf(chair), "num_coin"),
                        (b.roomTotal[chair] >= 0 ? "+" : "") + TransformToWan(b.roomTotal[chair]));
        if (auto* change = dynamic_cast<gx::ui::Button*>(Seek(r2, "btn_change")))
            change->loadTextureNormal(Picture("xuanyixia.png"));
    }
    if (r2) {
        // Only a seated player outside a friend room gets the countdown. Lookers and friend rooms
        // see the same panel with the count_down text hidden and no clock started.
        if (!FriendRoom() && !IsLooker()) {
            // The callback runs 1.5 seconds later, when the scene may already have been destroyed,
            // so it holds a weak reference and does nothing if the scene is gone. Starting the
            // clock after Show means no seconds run while the panel is still hidden.
            gx::WeakRef<SKScene> self(this);
            r2->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create(),
                                               gx::CallFunc::create([self] {
                                                   if (SKScene* s = self.get()) s->SetBalanceClock();
                                               })));
        } else {
            Show(Seek(r2, "count_down"), false);
            r2->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Show::create()));
        }
    }
    if (m_pFrame) m_pFrame->updateGameEnd();
    return true;
}

void SKScene::PlayWinAni() { PlayWinAniOn(m_pResult[0]); }
void SKScene::PlayLoseAni(bool lost) { PlayLoseAniOn(m_pResult[0], lost); }

// ---------------------------------------------------------------------------------------------------
// Points and counters

void SKScene::UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3]) {
    // The points figure comes from m_nPoints, not from the arguments, so the caller has to update
    // m_nPoints[seat] first. The counts feed only the 5-10-K counters.
    gx::Node* p = PlayerPanel(seat);
    if (!p) return;
    if (gx::Node* get = Seek(p, "score_get")) {
        SetAtlas(get, std::to_string(m_nPoints[seat]), "num_getscore.png", 22, 29, "+");
        Show(get, true);
    }
    if (m_pTown->firstScoreBoard) return;
    gx::Node* pack = Seek(p, "node_510k");
    if (!pack) return;
    // Widened to 64 bits, the type in which the counters are handed to PackCounters.
    const int64_t shown[3] = {counts[0], counts[1], counts[2]};
    HideCounters(seat, true);
    PackCounters(seat, shown, true);
    // Three zero counts leave the pack out of this Show, so a seat that has taken nothing does not
    // get an empty pack.
    if (shown[0] != 0 || shown[1] != 0 || shown[2] != 0) Show(pack, true);
}

// Shows the points of the team whose player went out first. Points are kept by seat and partners
// sit opposite, so the chair is turned into a seat and seat 3, for instance, is added to seat 1.
// Until a first chair is known nothing changes.
void SKScene::UpdateFirstScore() {
    const int seat = ViewOf(m_nFirstChair);
    if (m_nFirstChair < 0 || seat < 0) return;
    // The sum is made in 64 bits so that adding two ints cannot overflow before the cast.
    const unsigned s = static_cast<unsigned>(int64_t{m_nPoints[seat]} + m_nPoints[(seat + 2) % 4]);
    if (m_pTown->firstScoreBoard) Show(m_pFirstScore, true);
    ShowFirstScore(m_pFirstScore, s);
}

// ---------------------------------------------------------------------------------------------------
// Bombs and bonuses

void SKScene::PlayBombAni(int chair) { PlayBombAniIn(OutArea(ViewOf(chair)), "animations/bombAni/", 40.f); }

namespace {
void FlashLabel(gx::Node* node, const std::string& text, const gx::Color3B& colour) {
    auto* label = dynamic_cast<gx::ui::Text*>(node);
    if (!label) return;
    label->setString(text);
    label->setTextColor(gx::Color4B(colour.r, colour.g, colour.b, 255));
    // A second flash may arrive while the first still runs. Without the stop, the Hide of the old
    // sequence would cut the new one short; the scale is reset because the old one may have
    // stopped halfway through growing.
    label->stopAllActions();
    label->setScale(1.f);
    label->runAction(gx::Sequence::create(gx::Show::create(), gx::ScaleTo::create(0.2f, 3.0f),
                                          gx::DelayTime::create(0.3f), gx::ScaleTo::create(0.8f, 1.0f),
                                          gx::Hide::create()));
}
} // namespace

// One seat's bonus, shown only when the town code is 1 to 5.
void SKScene::PlayBombBonusAni(int seat, long value) {
    if (LogicTown()) FlashBombBonus(seat, value);
}

// Mode 0 flashes one value per player on the seats: values must then hold kPlayers entries by
// server chair, and a null pointer shows nothing. Mode 1 ignores values and flashes the single
// value on the card boards. Other modes do nothing.
void SKScene::PlayBombBonusAni(const int64_t* values, int64_t value, int mode) {
    // The minus comes with the number, the plus is added: 5 gives +5, 0 gives +0, -5 gives -5.
    auto text = [](int64_t v) { return v < 0 ? std::to_string(v) : "+" + std::to_string(v); };
    if (mode == 0 && values && LogicTown()) {
        for (int chair = 0; chair < sk::kPlayers; ++chair)
            FlashLabel(SeatNode(ViewOf(chair), "bomb_bonus"), text(values[chair]),
                       values[chair] < 0 ? kNegative : kPositive);
    } else if (mode == 1) {
        gx::Node* boards = Seek("Panel_CardBoards");
        FlashLabel(boards ? boards->getChildByName("bomb_bonus") : nullptr, text(value),
                   value < 0 ? kNegative : kPositive);
    }
}

// The seat is not used: there is one cai label for the whole table. A value of 3 reads X 3.
void SKScene::PlayBombCaiAni(int, long value) {
    FlashLabel(Seek(Seek("Panel_Players"), "bomb_cai"), "X " + std::to_string(value), kPositive);
}

// ---------------------------------------------------------------------------------------------------
// Play voices

namespace {
// Builds a sound file name: base pair, number 7 and tail _1.mp3 give pair7_1.mp3.
std::string Numbered(const char* base, int n, const char* tail = ".mp3") {
    return base + std::to_string(n) + tail;
}
} // namespace

// Picks between the town's voice and a neutral card sound. Answering() reads the table count at
// the moment of the call, so it matters whether the caller plays the voice before or after storing
// the new play on the table.
void SKScene::PlayOutCardEffect_Single(int value, uint8_t sex) {
    const std::string v = VoiceFolder(sex);
    const int town = m_pTown->town;
    // XinChang leaves before the random draw below. Under 15 an answer always gets the card sound
    // and an opening play the common single.mp3; from 15 up the value is always spoken, so 16
    // plays single16.mp3.
    if (town == kSKTownXinChang) {
        if (Answering() && value < 15)
            PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        else
            PlaySound(v + (value < 15 ? "single.mp3" : Numbered("single", value)));
        return;
    }
    // An answer is voiced only on a draw below 4, otherwise it gets the card sound. An opening
    // play skips the draw and is always voiced.
    if (Answering() && Random(10) >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        return;
    }
    if (town == kSKTownLiShui || town == kSKTownLongYou)
        PlaySound(v + Numbered("single", value, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
    else
        PlaySound(v + Numbered("single", value));
}

// Pairs follow the same draw as singles, but here XinChang takes part in it too, so even a pair of
// 15 or more may get just the card sound when it answers.
void SKScene::PlayOutCardEffect_Couple(int value, uint8_t sex) {
    if (Answering() && Random(10) >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + Numbered("pair", value, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        break;
    case kSKTownXinChang:
        PlaySound(v + (value < 15 ? "pair.mp3" : Numbered("pair", value)));
        break;
    default:
        PlaySound(v + Numbered("pair", value));
        break;
    }
}

void SKScene::PlayOutCardEffect_Triple(int value, uint8_t sex) {
    if (Answering() && Random(10) >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownShengZhou:
        PlaySound(v + Numbered("triple", value));
        break;
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + Numbered("triple", value, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        break;
    default:
        PlaySound(v + "triple.mp3");
        break;
    }
}

namespace {
// The voices of the kinds without a value, by town: QuZhou, ShengZhou, LiShui and LongYou (with a second
// take), XinChang.
struct KindVoice {
    const char* quZhou;
    const char* shengZhou;
    const char* liShui; // "<base>.mp3" or "<base>_1.mp3"
    const char* xinChang;
};
// QuZhou has the same file here and in kTripleLink, so the two kinds sound alike there.
const KindVoice kTriplePair{"link3", "sandaier", "feiji", "link3"};
const KindVoice kSingleLink{"link1", "link1", "link1", "link1"};
const KindVoice kPairLink{"link2", "liandui", "link2", "liandui"};
const KindVoice kTripleLink{"link3", "santiaosanlian", "link3", "santiaosanlian"};
} // namespace

// The table comes as a void pointer because KindVoice is local to this file and the header cannot
// name it. The cast is unchecked: pass only the address of a KindVoice row. Towns without a case
// of their own use the QuZhou column.
void SKScene::PlayKindVoice(const void* table, uint8_t sex) {
    const auto& voice = *static_cast<const KindVoice*>(table);
    if (Answering() && Random(10) >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownShengZhou:
        PlaySound(v + voice.shengZhou + ".mp3");
        break;
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + voice.liShui + ((Random(2) != 0) ? "_1.mp3" : ".mp3"));
        break;
    case kSKTownXinChang:
        PlaySound(v + voice.xinChang + ".mp3");
        break;
    default:
        PlaySound(v + voice.quZhou + ".mp3");
        break;
    }
}

void SKScene::PlayOutCardEffect_TriplePair(uint8_t sex) { PlayKindVoice(&kTriplePair, sex); }
void SKScene::PlayOutCardEffect_SingleLink(uint8_t sex) { PlayKindVoice(&kSingleLink, sex); }
void SKScene::PlayOutCardEffect_PairLink(uint8_t sex) { PlayKindVoice(&kPairLink, sex); }
void SKScene::PlayOutCardEffect_TripleLink(uint8_t sex) { PlayKindVoice(&kTripleLink, sex); }

// The same choice in every town, only the voice folder differs. Kind 2 has several takes, link2_
// plus a drawn number; another kind, say 3, plays link3.mp3. The card sound starts at a draw of 3
// here, not 4 as for the other kinds.
void SKScene::PlayOutCardEffect_Link(int kind, uint8_t sex) {
    if (Answering() && Random(10) >= 3) {
        PlaySound(CommonFolder() + Numbered("outCard", Random(2)));
        return;
    }
    PlaySound(VoiceFolder(sex) + (kind == 2 ? Numbered("link2_", Random(3)) : Numbered("link", kind)));
}

void SKScene::PlayOutCardEffect_Bomb(uint8_t sex, int count) {
    const std::string v = VoiceFolder(sex);
    const std::string common = CommonFolder() + "bomb.mp3";
    // True for a bomb that opens, or that answers while no bomb is counted in the round.
    // m_nRoundBombs is read as it stands, so counting the current bomb before this call would turn
    // an answering first bomb into a later one.
    const bool plain = !Answering() || m_nRoundBombs == 0;
    switch (m_pTown->town) {
    case kSKTownQuZhou:
        // A later bomb with a draw below 4 makes no sound from here; XinChang does the same below.
        if (plain || Random(10) >= 4) PlaySound(common);
        break;
    case kSKTownShengZhou:
        if (plain || Random(10) < 3)
            PlaySound(v + Numbered("bomb", count));
        else
            PlaySound(common);
        break;
    case kSKTownLiShui:
        if (plain) {
            PlaySound(v + Numbered("bomb", Random(3), (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        } else if (Random(10) >= 3) {
            PlaySound(common);
        } else if ((Random(2) != 0)) {
            // LiShui is the town with zha files for counted bombs: a count of 6 plays zha6.mp3 or
            // zha6_1.mp3.
            PlaySound(v + Numbered("zha", count, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        } else {
            PlaySound(v + Numbered("bomb", Random(3), (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        }
        break;
    case kSKTownXinChang:
        if (plain)
            PlaySound(common);
        else if (Random(10) >= 4)
            PlaySound(v + Numbered("bomb", Random(3)));
        break;
    case kSKTownLongYou:
        if (plain) {
            PlaySound(v + Numbered("bomb", Random(3), (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        } else if (Random(10) >= 3) {
            PlaySound(common);
        } else if (count == 4 || (Random(2) != 0)) {
            PlaySound(v + Numbered("bomb", Random(3), (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        } else {
            PlaySound(v + Numbered("bomb", count, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
        }
        break;
    default:
        break;
    }
}

void SKScene::PlayOutCardEffect_BombLink(uint8_t sex, int, int level) {
    if (m_pTown->town != kSKTownLiShui) {
        PlaySound(CommonFolder() + "bomb.mp3");
        return;
    }
    const std::string v = VoiceFolder(sex);
    if ((Random(2) != 0))
        PlaySound(v + "lianzha.mp3");
    else
        PlaySound(v + Numbered("zha", level, (Random(2) != 0) ? "_1.mp3" : ".mp3"));
}

// The form without a level. Unlike the one above, LongYou speaks here as well as LiShui.
void SKScene::PlayOutCardEffect_BombLink(uint8_t sex) {
    const int town = m_pTown->town;
    if (town != kSKTownLiShui && town != kSKTownLongYou) {
        PlaySound(CommonFolder() + "bomb.mp3");
        return;
    }
    // The opening play and the first bomb of a round are always voiced; a later one falls back to
    // the common bomb sound on a draw of 4 or more.
    if (Answering() && m_nRoundBombs != 0 && Random(10) >= 4) {
        PlaySound(CommonFolder() + "bomb.mp3");
        return;
    }
    const std::string v = VoiceFolder(sex);
    // Only LongYou picks between two takes; for LiShui the town test fails first and the answer is
    // always lianzha.mp3.
    PlaySound(v + (town == kSKTownLongYou && (Random(2) != 0) ? "lianzha_1.mp3" : "lianzha.mp3"));
}
