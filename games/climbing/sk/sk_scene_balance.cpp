// The end of an SK game and the table's effects: the result panels, the win and lose animations, the
// points and 5-10-K counters, the first-out team board, the bomb animation, the bonus labels and the
// voice of every kind of play.
#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/sk/sk_scene.h"

namespace {
CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }
const char* const k510kNames[6] = {"num_5", "icon_5", "num_10", "icon_10", "num_k", "icon_k"};
const gx::Color3B kPositive(234, 77, 62);
const gx::Color3B kNegative(23, 192, 159);
// A sprite of the picture, made even when the picture is not shipped, so the animation still runs.
gx::Sprite* Picture(const std::string& file) {
    auto* sprite = gx::Sprite::create();
    sprite->setTexture(file);
    return sprite;
}
std::string Signed(long long v) { return (v > 0 ? "+" : "") + std::to_string(v); }
} // namespace

void SKScene::InitBalancePanel() {
    m_pResult[0] = Seek("Panel_Result1");
    m_pResult[1] = Seek("Panel_Result2");
    SetSwallow(m_pResult[0], false);
    Show(m_pResult[0], false);
    SetSwallow(m_pResult[1], true);
    Show(m_pResult[1], false);
    OnTouchEnd(Seek(m_pResult[1], "btn_continue"), [](SKScene* s) { s->OnContinueBtnClick(); });
    OnTouchEnd(Seek(m_pResult[1], "btn_quit"), [](SKScene* s) { s->OnQuitBtnClick(); });
    OnTouchEnd(Seek(m_pResult[1], "btn_change"), [](SKScene* s) { s->OnChangeBtnClick(); });
    ResetBalancePanel();
}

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
        Show(Seek(m_pResult[0], Fmt("order_nocard%d", s)), false);
        gx::Node* row = Seek(r2, Fmt("player%d", s));
        Show(Seek(row, "img_order"), false);
        Show(Seek(row, "icon_bankrupt"), false);
        SetText(Seek(row, "text_nick"), "");
        for (const char* name : {"num_score", "num_bonus", "num_total"})
            SetText(Seek(row, name), "0");
    }
}

bool SKScene::OnSubBalance(const void* data, uint16_t size) {
    sk::CMD_S_Balance b;
    if (!sk::ReadBalance(data, size, b)) return false;
    m_nGameStatus = sk::kStatusFree;
    Show(m_pTrustee, false);
    m_nGamePhase = sk::kPhaseResult;
    gx::Node* r1 = m_pResult[0];
    gx::Node* r2 = m_pResult[1];
    for (int rank = 1; rank <= 4; ++rank) {
        const int chair = b.order[rank - 1];
        if (chair < 0) continue;
        gx::Node* order = Seek(r1, Fmt("order_nocard%d", SeatOf(chair)));
        if (SeatOf(chair) < 0) continue;
        LoadPicture(order, m_strFolder + Fmt("res/hint_rank%d.png", rank));
        Show(order, true);
    }
    Show(r1, true);
    const int me = MyChair();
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
    if (r1) r1->runAction(gx::Sequence::create(gx::DelayTime::create(1.5f), gx::Hide::create()));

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
    SetText(Seek(r2, "num_basescore"), Fmt("%lld", b.baseScore));
    Show(Seek(r2, "word_basescore"), !IsPrivateRoom());
    Show(Seek(r2, "num_basescore"), !IsPrivateRoom());

    const std::string voice = VoiceFolder(SexOf(me));
    const int town = m_pTown->town;
    if (town == kSKTownLiShui || town == kSKTownLongYou) {
        switch (b.kind) {
        case 2:
            PlaySound(voice + (Half() ? "dankou_1.mp3" : "dankou.mp3"));
            break;
        case 1:
            PlaySound(voice + (Half() ? "pingkou_1.mp3" : "pingkou.mp3"));
            break;
        case 3:
            PlaySound(voice + (Half() ? "shuangkou_1.mp3" : "shuangkou.mp3"));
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
        LoadPicture(type, m_strFolder + (myTotal < 0 ? "res/lose_type" : "res/win_type") +
                              std::to_string(b.kind) + ".png");
        Show(type, true);
    }
    for (int row = 0; row < 4; ++row) {
        const int chair = rows[row];
        if (chair < 0) continue;
        gx::Node* r = Seek(r2, Fmt("player%d", row));
        Show(Seek(r, "icon_bankrupt"), b.bankrupt[chair]);
        if (const tagUserInfo* user = TableUser(chair)) {
            if (auto* nick = dynamic_cast<gx::ui::Text*>(Seek(r, "text_nick"))) {
                nick->setString(user->szNickName);
                nick->setTextColor(row == 0 ? gx::Color4B(255, 0, 0, 255) : gx::Color4B(255, 255, 255, 255));
            }
            Global().loadFaceImage(Seek(r, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                                   false);
        }
        SetText(Seek(r, "text_leiji"),
                (b.roomTotal[chair] >= 0 ? "+" : "") + TransformToWan(b.roomTotal[chair]));
        SetText(Seek(r, "num_score"),
                b.score[chair] == 0 ? std::to_string(b.points[chair]) : Signed(b.score[chair]));
        SetText(Seek(r, "num_bonus"),
                m_pTown->firstScoreBoard ? Fmt("%lld", b.bonus[chair]) : Signed(b.bonus[chair]));
        SetText(Seek(r, "num_total"), Signed(b.total[chair]));
    }
    for (int j = 1; j <= 4; ++j) {
        const int chair = b.order[j - 1];
        if (chair < 0) continue;
        const int row = static_cast<int>(std::find(rows, rows + 4, chair) - rows);
        if (row >= 4) continue;
        gx::Node* img = Seek(Seek(r2, Fmt("player%d", row)), "img_order");
        LoadPicture(img, m_strFolder + Fmt("res/icon_order%d.png", j));
        Show(img, true);
    }
    if (!IsPrivateRoom()) {
        Show(Seek(r2, "leiji_title"), false);
        for (int row = 0; row < 4; ++row)
            Show(Seek(Seek(r2, Fmt("player%d", row)), "text_leiji"), false);
    } else {
        for (int chair = 0; chair < sk::kPlayers; ++chair)
            if (TableUser(chair))
                SetText(SeatNode(SeatOf(chair), "num_coin"),
                        (b.roomTotal[chair] >= 0 ? "+" : "") + TransformToWan(b.roomTotal[chair]));
        if (auto* change = dynamic_cast<gx::ui::Button*>(Seek(r2, "btn_change")))
            change->loadTextureNormal(m_strFolder + "res/xuanyixia.png");
    }
    if (r2) {
        if (!IsPrivateRoom() && !m_bLooker) {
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

void SKScene::PlayWinAni() {
    gx::Node* panel = m_pResult[0];
    if (!panel) return;
    const gx::Vec2 centre(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    for (auto [picture, z] : {std::pair{"res/board_win.png", 2}, std::pair{"res/word_win.png", 3}}) {
        gx::Sprite* s = Picture(m_strFolder + picture);
        s->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        s->setPosition(centre);
        panel->addChild(s, z);
        s->runAction(gx::Sequence::create(gx::ScaleTo::create(0.5f, 1.2f), gx::DelayTime::create(1.0f),
                                          gx::RemoveSelf::create()));
    }
    if (gx::Sprite* ray = Picture(m_strFolder + "res/rayrotate_win.png")) {
        ray->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        ray->setPosition(centre);
        panel->addChild(ray, 1);
        ray->runAction(gx::Sequence::create(gx::RotateBy::create(0.8f, 360.f), gx::FadeOut::create(0.7f)));
    }
}

void SKScene::PlayLoseAni(bool lost) {
    gx::Node* panel = m_pResult[0];
    if (!panel) return;
    const gx::Vec2 centre(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    for (auto [picture, z] : {std::pair{"res/board_nowin.png", 2},
                              std::pair{lost ? "res/word_lose.png" : "res/word_nowin.png", 3}}) {
        gx::Sprite* s = Picture(m_strFolder + picture);
        s->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        s->setPosition(centre);
        panel->addChild(s, z);
        s->runAction(gx::Sequence::create(gx::ScaleTo::create(0.5f, 1.2f), gx::DelayTime::create(1.0f),
                                          gx::RemoveSelf::create()));
    }
    if (gx::Sprite* ray = Picture(m_strFolder + "res/ray_nowin.png")) {
        ray->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        ray->setPosition(centre);
        panel->addChild(ray, 1);
        ray->runAction(gx::Sequence::create(gx::DelayTime::create(0.8f), gx::FadeOut::create(0.7f)));
    }
}

// ---------------------------------------------------------------------------------------------------
// Points and counters

void SKScene::UpdatePlayerScoreGet(int seat, const uint32_t (&counts)[3]) {
    gx::Node* p = PlayerPanel(seat);
    if (!p) return;
    if (gx::Node* get = Seek(p, "score_get")) {
        SetAtlas(get, std::to_string(m_nPoints[seat]), m_strFolder + "res/num_getscore.png", 22, 29, "+");
        Show(get, true);
    }
    if (m_pTown->firstScoreBoard) return;
    gx::Node* pack = Seek(p, "node_510k");
    if (!pack) return;
    for (int g = 0; g < 3; ++g)
        SetText(Seek(pack, k510kNames[g * 2]), std::to_string(counts[g]));
    for (int k = 0; k < 6; ++k)
        if (gx::Node* n = Seek(pack, k510kNames[k])) n->setPositionX(m_f510kX[seat][k]);
    const int visible =
        static_cast<int>(std::count_if(counts, counts + 3, [](uint32_t c) { return c != 0; }));
    if (seat <= 1)
        Set510kPosL(seat, visible, counts);
    else
        Set510kPosR(seat, visible, counts);
    for (int g = 0; g < 3; ++g) {
        if (counts[g] == 0) continue;
        Show(pack, true);
        Show(Seek(pack, k510kNames[g * 2]), true);
        Show(Seek(pack, k510kNames[g * 2 + 1]), true);
    }
}

// Slots are the laid-out positions of the groups 5, 10, K (number and icon each). The visible groups fill
// the slots from the left; a two-digit count pushes every later visible group 12 to the right.
void SKScene::Set510kPosL(int seat, int, const uint32_t (&counts)[3]) {
    gx::Node* pack = SeatNode(seat, "node_510k");
    if (!pack) return;
    int slot = 0;
    float shift = 0.f;
    for (int g = 0; g < 3; ++g) {
        if (counts[g] == 0) continue;
        for (int part = 0; part < 2; ++part)
            if (gx::Node* n = Seek(pack, k510kNames[g * 2 + part]))
                n->setPositionX(m_f510kX[seat][slot * 2 + part] + shift);
        if (counts[g] >= 10) shift += 12.f;
        ++slot;
    }
}

// The mirror image: the visible groups fill the slots from the right; a two-digit count moves its own icon
// and every visible group to its left 12 to the left.
void SKScene::Set510kPosR(int seat, int, const uint32_t (&counts)[3]) {
    gx::Node* pack = SeatNode(seat, "node_510k");
    if (!pack) return;
    int slot = 2;
    float shift = 0.f;
    for (int g = 2; g >= 0; --g) {
        if (counts[g] == 0) continue;
        const bool wide = counts[g] >= 10;
        if (gx::Node* num = Seek(pack, k510kNames[g * 2]))
            num->setPositionX(m_f510kX[seat][slot * 2] - shift);
        if (wide) shift += 12.f;
        if (gx::Node* icon = Seek(pack, k510kNames[g * 2 + 1]))
            icon->setPositionX(m_f510kX[seat][slot * 2 + 1] - shift);
        --slot;
    }
}

void SKScene::UpdateFirstScore() {
    const int seat = SeatOf(m_nFirstChair);
    if (m_nFirstChair < 0 || seat < 0) return;
    const unsigned s = static_cast<unsigned>(int64_t{m_nPoints[seat]} + m_nPoints[(seat + 2) % 4]);
    if (m_pTown->firstScoreBoard) Show(m_pFirstScore, true);
    SetText(Seek(m_pFirstScore, "num_firstscore2"), std::to_string((s / 100) % 100));
    SetText(Seek(m_pFirstScore, "num_firstscore1"), std::to_string((s / 10) % 10));
    SetText(Seek(m_pFirstScore, "num_firstscore0"), std::to_string(s % 10));
}

// ---------------------------------------------------------------------------------------------------
// Bombs and bonuses

void SKScene::PlayBombAni(int chair) {
    gx::Node* area = OutArea(SeatOf(chair));
    if (!area) return;
    const std::string folder = m_strFolder + "animations/bombAni/";
    const gx::ValueMap info = gx::getValueMapFromFile(folder + "bombAni.plist");
    const auto frames = info.find("Frames");
    const int count = frames != info.end() ? std::clamp(frames->second.asInt(), 0, 200) : 0;
    gx::Animation* animation = gx::Animation::create();
    for (int k = 1; k <= count; ++k)
        animation->addSpriteFrameWithFile(folder + "bombAni" + std::to_string(k) + ".png");
    animation->setDelayPerUnit(0.1f);
    auto* sprite = gx::Sprite::create();
    sprite->setName("bombAni");
    if (count > 0) sprite->setTexture(folder + "bombAni1.png");
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.2f));
    sprite->setPosition(gx::Vec2(area->getContentSize().width / 2, 40.f));
    sprite->setVisible(false);
    area->addChild(sprite, 2);
    std::vector<gx::FiniteTimeAction*> actions{gx::DelayTime::create(0.5f), gx::Show::create()};
    if (!animation->getFrames().empty()) actions.push_back(gx::Animate::create(animation));
    actions.push_back(gx::RemoveSelf::create());
    sprite->runAction(gx::Sequence::create(actions));
}

namespace {
void FlashLabel(gx::Node* node, const std::string& text, const gx::Color3B& colour) {
    auto* label = dynamic_cast<gx::ui::Text*>(node);
    if (!label) return;
    label->setString(text);
    label->setTextColor(gx::Color4B(colour.r, colour.g, colour.b, 255));
    label->stopAllActions();
    label->setScale(1.f);
    label->runAction(gx::Sequence::create(gx::Show::create(), gx::ScaleTo::create(0.2f, 3.0f),
                                          gx::DelayTime::create(0.3f), gx::ScaleTo::create(0.8f, 1.0f),
                                          gx::Hide::create()));
}
} // namespace

void SKScene::PlayBombBonusAni(int seat, long value) {
    if (!LogicTown()) return;
    for (int s = 0; s < kSeats; ++s) {
        gx::Node* label = SeatNode(s, "bomb_bonus");
        if (!label) break;
        if (s == seat)
            FlashLabel(label, "+" + std::to_string(value * 3), kPositive);
        else
            FlashLabel(label, "-" + std::to_string(value), kNegative);
    }
}

void SKScene::PlayBombBonusAni(const int64_t* values, int64_t value, int mode) {
    auto text = [](int64_t v) { return v < 0 ? std::to_string(v) : "+" + std::to_string(v); };
    if (mode == 0 && values && LogicTown()) {
        for (int chair = 0; chair < sk::kPlayers; ++chair)
            FlashLabel(SeatNode(SeatOf(chair), "bomb_bonus"), text(values[chair]),
                       values[chair] < 0 ? kNegative : kPositive);
    } else if (mode == 1) {
        gx::Node* boards = Seek("Panel_CardBoards");
        FlashLabel(boards ? boards->getChildByName("bomb_bonus") : nullptr, text(value),
                   value < 0 ? kNegative : kPositive);
    }
}

void SKScene::PlayBombCaiAni(int, long value) {
    FlashLabel(Seek(Seek("Panel_Players"), "bomb_cai"), "X " + std::to_string(value), kPositive);
}

// ---------------------------------------------------------------------------------------------------
// Play voices

namespace {
std::string Numbered(const char* base, int n, const char* tail = ".mp3") {
    return base + std::to_string(n) + tail;
}
} // namespace

void SKScene::PlayOutCardEffect_Single(int value, uint8_t sex) {
    const std::string v = VoiceFolder(sex);
    const int town = m_pTown->town;
    if (town == kSKTownXinChang) {
        if (Answering() && value < 15)
            PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        else
            PlaySound(v + (value < 15 ? "single.mp3" : Numbered("single", value)));
        return;
    }
    if (Answering() && Tenth() >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        return;
    }
    if (town == kSKTownLiShui || town == kSKTownLongYou)
        PlaySound(v + Numbered("single", value, Half() ? "_1.mp3" : ".mp3"));
    else
        PlaySound(v + Numbered("single", value));
}

void SKScene::PlayOutCardEffect_Couple(int value, uint8_t sex) {
    if (Answering() && Tenth() >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + Numbered("pair", value, Half() ? "_1.mp3" : ".mp3"));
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
    if (Answering() && Tenth() >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownShengZhou:
        PlaySound(v + Numbered("triple", value));
        break;
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + Numbered("triple", value, Half() ? "_1.mp3" : ".mp3"));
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
const KindVoice kTriplePair{"link3", "sandaier", "feiji", "link3"};
const KindVoice kSingleLink{"link1", "link1", "link1", "link1"};
const KindVoice kPairLink{"link2", "liandui", "link2", "liandui"};
const KindVoice kTripleLink{"link3", "santiaosanlian", "link3", "santiaosanlian"};
} // namespace

void SKScene::PlayKindVoice(const void* table, uint8_t sex) {
    const auto& voice = *static_cast<const KindVoice*>(table);
    if (Answering() && Tenth() >= 4) {
        PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        return;
    }
    const std::string v = VoiceFolder(sex);
    switch (m_pTown->town) {
    case kSKTownShengZhou:
        PlaySound(v + voice.shengZhou + ".mp3");
        break;
    case kSKTownLiShui:
    case kSKTownLongYou:
        PlaySound(v + voice.liShui + (Half() ? "_1.mp3" : ".mp3"));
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

void SKScene::PlayOutCardEffect_Link(int kind, uint8_t sex) {
    if (Answering() && Tenth() >= 3) {
        PlaySound(CommonFolder() + Numbered("outCard", Take(2)));
        return;
    }
    PlaySound(VoiceFolder(sex) + (kind == 2 ? Numbered("link2_", Take(3)) : Numbered("link", kind)));
}

void SKScene::PlayOutCardEffect_Bomb(uint8_t sex, int count) {
    const std::string v = VoiceFolder(sex);
    const std::string common = CommonFolder() + "bomb.mp3";
    const bool plain = !Answering() || m_nRoundBombs == 0;
    switch (m_pTown->town) {
    case kSKTownQuZhou:
        if (plain || Tenth() >= 4) PlaySound(common);
        break;
    case kSKTownShengZhou:
        if (plain || Tenth() < 3)
            PlaySound(v + Numbered("bomb", count));
        else
            PlaySound(common);
        break;
    case kSKTownLiShui:
        if (plain) {
            PlaySound(v + Numbered("bomb", Take(3), Half() ? "_1.mp3" : ".mp3"));
        } else if (Tenth() >= 3) {
            PlaySound(common);
        } else if (Half()) {
            PlaySound(v + Numbered("zha", count, Half() ? "_1.mp3" : ".mp3"));
        } else {
            PlaySound(v + Numbered("bomb", Take(3), Half() ? "_1.mp3" : ".mp3"));
        }
        break;
    case kSKTownXinChang:
        if (plain)
            PlaySound(common);
        else if (Tenth() >= 4)
            PlaySound(v + Numbered("bomb", Take(3)));
        break;
    case kSKTownLongYou:
        if (plain) {
            PlaySound(v + Numbered("bomb", Take(3), Half() ? "_1.mp3" : ".mp3"));
        } else if (Tenth() >= 3) {
            PlaySound(common);
        } else if (count == 4 || Half()) {
            PlaySound(v + Numbered("bomb", Take(3), Half() ? "_1.mp3" : ".mp3"));
        } else {
            PlaySound(v + Numbered("bomb", count, Half() ? "_1.mp3" : ".mp3"));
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
    if (Half())
        PlaySound(v + "lianzha.mp3");
    else
        PlaySound(v + Numbered("zha", level, Half() ? "_1.mp3" : ".mp3"));
}

void SKScene::PlayOutCardEffect_BombLink(uint8_t sex) {
    const int town = m_pTown->town;
    if (town != kSKTownLiShui && town != kSKTownLongYou) {
        PlaySound(CommonFolder() + "bomb.mp3");
        return;
    }
    if (Answering() && m_nRoundBombs != 0 && Tenth() >= 4) {
        PlaySound(CommonFolder() + "bomb.mp3");
        return;
    }
    const std::string v = VoiceFolder(sex);
    PlaySound(v + (town == kSKTownLongYou && Half() ? "lianzha_1.mp3" : "lianzha.mp3"));
}
