// The comparison display: a recorded comparison played back dun by dun, then the shots, the
// whole-table shot and the game scores. Every delayed step runs as an action on the scene, so stopping
// the scene's actions (the round reset) drops what has not happened yet; the steps also do nothing once
// the status has left comparing.
#include <cstdio>
#include <cstring>
#include <functional>

#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/safe_math.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/widget.h"
#include "games/shisanshui/shisanshui_scene.h"

using namespace shisanshui;

namespace {

constexpr const char* kGunSound = "Game/COM_Shisanshui/Common/jiqiang.mp3";
constexpr const char* kLandSound = "Game/COM_Shisanshui/Common/down_1.mp3";
constexpr const char* kHole = "Game/COM_Shisanshui/res/qiangyan_1.png";
constexpr float kRevealPause = 1.2f;
// Reveals come at 0, 1.2 and 2.4 seconds, so 3.6 leaves the last dun its full pause before the
// first shot.
constexpr float kShotsStart = 3.6f;
constexpr float kShotPause = 2.f;
constexpr float kAllShotPause = 3.f;

// These tables are indexed by view, where 0 is the own seat, and not by chair.
const gx::Vec2 kTypeBase[4] = {{670, 200}, {294, 449}, {665, 635}, {1030, 449}};
const gx::Vec2 kTotalLabel[4] = {{845, 250}, {470, 499}, {835, 685}, {1185, 499}};
const gx::Vec2 kShotCentre[4] = {{670, 160}, {294, 409}, {665, 595}, {1030, 409}};

// A negative value brings its own minus sign from to_string. Without plusAtZero, 5 gives "+5", 0
// gives "0" and -3 gives "-3".
std::string Signed(long long v, bool plusAtZero) {
    return (v > 0 || (plusAtZero && v == 0) ? "+" : "") + std::to_string(v);
}

gx::ParticleSystemQuad* Particles(gx::Node* parent, const char* file, gx::Vec2 at) {
    gx::ParticleSystemQuad* p = gx::ParticleSystemQuad::create(file);
    if (p && parent) {
        p->setPosition(at);
        parent->addChild(p);
    }
    return p;
}

} // namespace

namespace {
// Runs fn after `seconds` as an action of node (at once for no delay).
void After(gx::Node* node, float seconds, std::function<void()> fn) {
    // A step without delay runs inside the caller and is no action, so stopping the node's actions
    // cannot drop it. The first shot of daqiang starts this way.
    if (seconds <= 0.f) {
        fn();
        return;
    }
    node->runAction(
        gx::Sequence::create(gx::DelayTime::create(seconds), gx::CallFunc::create(std::move(fn))));
}
} // namespace

// A chair can still be in the round after its user has gone from the table; its cards are then
// shown without type names or scores.
bool ShisanshuiScene::ShowsFigures(uint16_t chair) const {
    return Plays(chair) && Global().GetTableUser(chair) != nullptr;
}

// Searches the chairs for the one that sits at this view; a view without a chair shows no figures.
bool ShisanshuiScene::ViewShowsFigures(int view) {
    for (uint16_t c = 0; c < kChairs; ++c)
        if (ViewOf(c) == view) return ShowsFigures(c);
    return false;
}

// Sets the table up for the playback and queues all of its steps. The status and the stored record
// must be in place before the first RevealStep, which checks the one and reads the other. The
// cards themselves come from m_cbShowCard, filled earlier by OnSubShowCard.
bool ShisanshuiScene::OnSubCompareCard(void* data, unsigned short size) {
    CMD_S_SSS_CompareCard record;
    if (!ReadCompareCard(data, size, record)) return true;
    KillBaipaiTime();
    m_cbGameStatus = kStatusComparing;
    // Steps left from an earlier comparison would advance the same dun counter and mix with the
    // new ones.
    stopAllActions();
    m_CompareRecord = record;

    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!Plays(c) || v == kNoView) continue;
        Show(m_pDunPanel[v], true);
        // The own seat and any seat with a special hand lie face up from the start. The other
        // seats begin with backs, which RevealStep turns over dun by dun.
        const uint8_t* shown = m_cbShowCard[c];
        static const uint8_t kBacks[5] = {};
        if (record.cbSpecialType[c] != 0) {
            if (m_pTextSpecialType[v] && ShowsFigures(c)) {
                Show(m_pTextSpecialType[v]->getParent(), true);
                m_pTextSpecialType[v]->setString(getcardtypestring(record.cbSpecialType[c]));
            }
        } else if (v != 0) {
            shown = nullptr;
        }
        // An arrangement takes 15 slots, five for each dun, at offsets 0, 5 and 10. The first dun
        // uses three of its five.
        for (int d = 0; d < 3; ++d)
            m_OutCardCtrl[v][d].SetCardDate(shown ? shown + 5 * d : kBacks, d == 0 ? 3 : 5);
    }
    for (gx::ui::Widget* finish : m_pImageFinish)
        Show(finish, false);

    // RevealStep takes its dun from this counter, so the three identical calls below show duns 0,
    // 1 and 2.
    m_nCompareDun = 0;
    RevealStep();
    After(this, kRevealPause, [this] { RevealStep(); });
    After(this, 2 * kRevealPause, [this] { RevealStep(); });
    const bool allShot = record.wAllShooter != kNoChair;
    if (record.ShotCount() != 0 || allShot) After(this, kShotsStart, [this] { daqiang(); });
    // When the whole-table shooter's own shots are not to be played, three entries are taken off,
    // matching the ones daqiang skips. With four shots one is left: it starts at 3.6 s, the
    // whole-table shot at 5.6 s and the final scores at 8.6 s. The sum must follow the pauses used
    // in daqiang, or the scores would cut into the shots.
    int animated = record.ShotCount() - (allShot && !record.bShooterShots ? 3 : 0);
    if (animated < 0) animated = 0;
    const float final = kShotsStart + kShotPause * animated + (allShot ? kAllShotPause : 0.f);
    After(this, final, [this] { FinalStep(); });
    return true;
}

void ShisanshuiScene::RevealStep() {
    if (m_cbGameStatus != kStatusComparing || m_nCompareDun < 0 || m_nCompareDun > 2) return;
    const int d = m_nCompareDun;
    const uint8_t n = d == 0 ? 3 : 5;
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!Plays(c) || v == kNoView) continue;
        m_OutCardCtrl[v][d].SetCardDate(m_cbShowCard[c] + 5 * d, n);
        if (m_CompareRecord.cbSpecialType[c] == 0 && m_pTextCardType[v] && ShowsFigures(c)) {
            gx::Node* label = m_pTextCardType[v]->getParent();
            uint8_t cards[5] = {};
            // The type is worked out on a copy, so the stored arrangement keeps its order whatever
            // GetCardType does with the buffer.
            std::memcpy(cards, m_cbShowCard[c] + 5 * d, n);
            m_pTextCardType[v]->setString(getcardtypestring(m_GameLogic.GetCardType(cards, n, nullptr)));
            if (label) {
                // The type label drops 65 units with each dun; for view 0 it stands at y 200, 135
                // and 70.
                label->setPosition(kTypeBase[v].x, kTypeBase[v].y - 65.f * d);
                // A Hide left from the previous dun would otherwise blank the new text too soon.
                label->stopAllActions();
                label->runAction(gx::Sequence::create(gx::Show::create(), gx::DelayTime::create(0.7f),
                                                      gx::Hide::create()));
            }
        }
        showDao(v, m_CompareRecord.nDunScore[c][d], 0.f);
    }
    ++m_nCompareDun;
}

// Gives each played shot a slot of 2 seconds and puts the whole-table shot after the last one. The
// queued steps carry just the entry's index and read m_CompareRecord when they run, so the record
// must stay unchanged until then.
void ShisanshuiScene::daqiang() {
    if (m_cbGameStatus != kStatusComparing) return;
    const CMD_S_SSS_CompareCard& r = m_CompareRecord;
    float t = 0.f;
    for (int i = 0; i < r.ShotCount(); ++i) {
        if (r.wAllShooter != kNoChair && r.dwShooter[i] == r.wAllShooter && !r.bShooterShots) continue;
        After(this, t, [this, i] { ShotStep(i); });
        t += kShotPause;
    }
    if (r.wAllShooter != kNoChair) After(this, t, [this] { AllShotStep(); });
}

// Scatters 15 holes over a square of 150 by 150 around the seat. Hole j appears after 0.1 * j
// seconds and stays for 0.1 * (20 - j), so they come one by one but all go together after 2
// seconds, the length of a shot's slot.
void ShisanshuiScene::BulletHoles(uint16_t view) {
    if (view >= kViews) return;
    const gx::Vec2 centre = kShotCentre[view];
    for (int j = 0; j < 15; ++j) {
        gx::Sprite* hole = gx::Sprite::create();
        if (!hole) continue;
        hole->setName("ssz_hole");
        hole->setTexture(kHole);
        const long r1 = gx::lrand48(), r2 = gx::lrand48();
        hole->setPosition(centre.x - 75.f + static_cast<float>(r1 % 150),
                          centre.y - 75.f + static_cast<float>(r2 % 150));
        hole->setVisible(false);
        addChild(hole);
        hole->runAction(gx::Sequence::create(gx::DelayTime::create(0.1f * j), gx::Show::create(),
                                             gx::DelayTime::create(0.1f * (20 - j)),
                                             gx::RemoveSelf::create()));
    }
}

void ShisanshuiScene::ShotStep(int entry) {
    // The index is checked before the record's arrays are read. A chair that maps to no view
    // passes through here, since showDao and BulletHoles turn away views outside the table.
    if (m_cbGameStatus != kStatusComparing || entry < 0 || entry >= CMD_S_SSS_CompareCard::kMaxShots) return;
    const CMD_S_SSS_CompareCard& r = m_CompareRecord;
    const uint16_t s = ViewOfWire(r.dwShooter[entry]);
    const uint16_t g = ViewOfWire(r.dwTarget[entry]);
    // The number sets off after 1.5 seconds and falls for half a second. The gun is finished after
    // 1.2, and the score lands at 2.0, just as the next shot begins.
    if (r.nShooterScore[entry] != 0) showDao(s, r.nShooterScore[entry], 1.5f);
    if (r.nTargetScore[entry] != 0) showDao(g, r.nTargetScore[entry], 1.5f);
    Global().PlayGameSound(kGunSound);
    if (s < kViews) {
        gx::Animation* animation = gx::Animation::create();
        char frame[64];
        for (int f = 1; f <= 6; ++f) {
            // The folder is picked by view, so each side of the table has its own pictures of the
            // gun.
            std::snprintf(frame, sizeof frame, "Game/COM_Shisanshui/anim/Shoot%d/%d.png", s, f);
            animation->addSpriteFrameWithFile(frame);
        }
        animation->setDelayPerUnit(0.1f);
        // Six frames of 0.1 s played twice last 1.2 seconds.
        animation->setLoops(2);
        gx::Sprite* gun = gx::Sprite::create();
        if (gun) {
            gun->setName("ssz_gun");
            gun->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
            gun->setPosition(kShotCentre[s]);
            addChild(gun);
            // With no frame to play, the empty sprite is still removed after the same 1.2 seconds.
            if (!animation->getFrames().empty())
                gun->runAction(
                    gx::Sequence::create(gx::Animate::create(animation), gx::RemoveSelf::create()));
            else
                gun->runAction(gx::Sequence::create(gx::DelayTime::create(1.2f), gx::RemoveSelf::create()));
        }
    }
    BulletHoles(g);
}

void ShisanshuiScene::AllShotStep() {
    if (m_cbGameStatus != kStatusComparing) return;
    const CMD_S_SSS_CompareCard& r = m_CompareRecord;
    const uint16_t s = ViewOfWire(r.wAllShooter);
    // The shooter's score is looked up only after its chair has mapped to a view on the table.
    if (s < kViews) {
        RunAtionIn(this, "Game/COM_Shisanshui/anim/allShoot", kShotCentre[s], 1.f, 0.f, 0.1f, false,
                   gx::Vec2(-1.f, -1.f));
        if (r.nAllShotScore[r.wAllShooter] != 0) showDao(s, r.nAllShotScore[r.wAllShooter], 1.5f);
    }
    Global().PlayGameSound(kGunSound);
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        // The shooter is passed over here, having had its score above; the others in the round are
        // all hit at the same moment.
        if (c == r.wAllShooter || !Plays(c) || v == kNoView) continue;
        BulletHoles(v);
        if (r.nAllShotScore[c] != 0) showDao(v, r.nAllShotScore[c], 1.5f);
    }
}

// Drops a number onto the seat's running total and adds it there when it lands. The total is thus
// behind the record while a number is in flight, and several numbers may be on their way to one
// seat.
void ShisanshuiScene::showDao(int view, int score, float delay) {
    if (m_cbGameStatus != kStatusComparing || view < 0 || view >= kViews || !ViewShowsFigures(view)) return;
    gx::ui::TextAtlas* total = m_pAtlasDao[view];
    if (!total) return;
    const std::string text = Signed(score, false);
    const char* picture =
        score >= 1 ? "Game/COM_Shisanshui/res/winscore.png" : "Game/COM_Shisanshui/res/losescore.png";
    // The falling number is a child of the total label, so the label has to be visible before
    // there is any total to show; it starts out empty.
    if (!total->isVisible()) {
        total->setVisible(true);
        total->setString("");
    }
    total->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    // The label sits 200 below its table position and the number starts 200 above the label, so
    // the fall of 200 ends on it. For view 0 the label is at y 50.
    total->setPosition(kTotalLabel[view].x, kTotalLabel[view].y - 200.f);

    // The picture's characters begin at "+", which comes before "-" and the digits in ASCII, so
    // one strip holds both signs and numbers.
    gx::ui::TextAtlas* number = gx::ui::TextAtlas::create(text, picture, 18, 28, "+");
    if (!number) return;
    number->setName("ssz_dao_number");
    number->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    number->setPosition(15.f, 200.f);
    number->setVisible(false);
    total->addChild(number);
    if (gx::ParticleSystemQuad* trail =
            Particles(number, "Game/COM_Shisanshui/plist/bw.plist", {15.f, 0.f})) {
        trail->setEmissionRate(50.f);
        trail->setDuration(gx::ParticleSystemQuad::DURATION_INFINITY);
    }
    number->runAction(gx::Sequence::create(
        gx::DelayTime::create(delay), gx::Show::create(),
        gx::CallFunc::create([] { Global().PlayGameSound(kLandSound); }),
        gx::MoveBy::create(0.5f, gx::Vec2(0.f, -200.f)), gx::CallFunc::create([this, view, score] {
            // This action belongs to the number and not to the scene, so stopping the scene's
            // actions does not reach it. The check keeps a late landing from adding to the total
            // once the comparison is over.
            if (m_cbGameStatus != kStatusComparing) return;
            // The sum stops at the limit of its type instead of wrapping round.
            m_nDunTotal[view] = qm::addSaturated<int64_t>(m_nDunTotal[view], score);
            gx::ui::TextAtlas* label = m_pAtlasDao[view];
            if (!label) return;
            label->setString(Signed(m_nDunTotal[view], false));
            label->runAction(gx::Sequence::create(gx::Show::create(), gx::ScaleTo::create(0.1f, 1.5f),
                                                  gx::ScaleTo::create(0.08f, 1.0f)));
            Particles(label, "Game/COM_Shisanshui/plist/w2.plist", {12.f, 0.f});
        }),
        gx::RemoveSelf::create()));
}

void ShisanshuiScene::FinalStep() {
    showGameScore();
    if (!IsFriendRoom()) return;
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!ShowsFigures(c) || v == kNoView) continue;
        gx::Node* coin = SeatNode(v, "num_coin");
        if (!coin) continue;
        const long long value = m_CompareRecord.lFriendScore[c];
        // Zero gets a plus sign here, unlike in the totals and score plates written through
        // Signed.
        SetText(coin, (value >= 0 ? "+" : "") + TransformToWan(value));
    }
}

void ShisanshuiScene::showGameScore() {
    if (m_cbGameStatus != kStatusComparing) return;
    gx::Vec2 start[kViews];
    // The plates rise from where the special-type labels stand, so these positions are taken
    // before anything moves.
    for (int v = 0; v < kViews; ++v)
        if (m_pTextSpecialType[v] && m_pTextSpecialType[v]->getParent())
            start[v] = m_pTextSpecialType[v]->getParent()->getPosition();
    for (uint16_t c = 0; c < kChairs; ++c) {
        const uint16_t v = ViewOf(c);
        if (!ShowsFigures(c) || v == kNoView || !m_pImageScore[v]) continue;
        const long long score = m_CompareRecord.lGameScore[c];
        // A score of 0 uses the winner's plate and digits, but without a sign.
        const bool lose = score < 0;
        if (auto* plate = dynamic_cast<gx::ui::ImageView*>(m_pImageScore[v]))
            plate->loadTexture(lose ? "Game/COM_Shisanshui/res/losescorebg.png"
                                    : "Game/COM_Shisanshui/res/winscorebg.png");
        if (auto* digits =
                dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(m_pImageScore[v], "AtlasLabel_23")))
            digits->setProperty(Signed(score, false),
                                lose ? "Game/COM_Shisanshui/res/losescore.png"
                                     : "Game/COM_Shisanshui/res/winscore.png",
                                18, 28, "+");
        gx::ui::Widget* plate = m_pImageScore[v];
        plate->stopAllActions();
        // The last run left the plate 50 units higher; without the reset it would climb further on
        // each showing.
        plate->setPosition(start[v]);
        // The move of 2 seconds outlasts the fade-in beside it, so the plate is gone after 2.2
        // seconds.
        plate->runAction(gx::Sequence::create(
            gx::Show::create(),
            gx::Spawn::create(gx::MoveTo::create(2.f, gx::Vec2(start[v].x, start[v].y + 50.f)),
                              gx::FadeIn::create(0.2f)),
            gx::FadeOut::create(0.2f), gx::Hide::create()));
    }
}
